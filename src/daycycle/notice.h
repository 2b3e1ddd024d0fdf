#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace daycycle {

/// A text that fades in when it is switched on, and after a while fades out and switches itself off.
class PassingNotice : public ScriptComponent {
public:
    explicit PassingNotice(float secondsShown) : secondsShown_(secondsShown) {}

    void onStart() override { startRoutine(pass()); }

private:
    TimedRoutine pass() {
        constexpr float fadeSeconds = 0.6f;
        get<Graphic>().setOpacity(0);
        get<Graphic>().crossFadeOpacity(1, fadeSeconds);
        co_await seconds(secondsShown_);
        get<Graphic>().crossFadeOpacity(0, fadeSeconds);
        co_await seconds(fadeSeconds);
        self().setActive(false);
    }

    float secondsShown_;
};

}  // namespace daycycle
