#pragma once

#include "common/script.h"
#include "platform/input/input.h"
#include "platform/ui/interface.h"
#include "platform/ui/screen_texture.h"

namespace frontend {

/// Whether `touch` is on the screen texture of `button`. A finger that belongs to another object's control is not, so
/// a panel keeps fingers from the buttons under it.
inline bool hits(const Touch& touch, const SceneObject& button) {
    const Widget* owner = button.scene().app().ui().ownerOf(touch);
    return (!owner || &owner->self() == &button) && button.get<ScreenTexture>().hitTest(touch.position);
}

/// A button that is only a screen texture, and looks through the touches itself. It acts once for each finger.
class TextureButton : public ScriptComponent {
public:
    void onFrame() override {
        for (const Touch& touch : app().input().touches()) {
            if (touch.phase == trigger_ && hits(touch, self())) act();
        }
    }

protected:
    explicit TextureButton(TouchPhase trigger = TouchPhase::ended) : trigger_(trigger) {}

private:
    virtual void act() = 0;

    TouchPhase trigger_;
};

}  // namespace frontend
