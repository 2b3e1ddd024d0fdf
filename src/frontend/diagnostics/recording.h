#pragma once

#include "common/script.h"

/// Aids for filming the game.
namespace frontend {

class SlowMotion : public ScriptComponent {
public:
    void onStart() override { app().clock().setTimeScale(0.4f); }
};

/// A long, slow opening shot, and then a cut to the second camera at full speed.
class StartTrailer : public ScriptComponent {
public:
    Ref<SceneObject> Cam1, Cam2;

    void onStart() override { startRoutine(film()); }

private:
    TimedRoutine film() {
        app().clock().setTimeScale(0.13f);
        co_await seconds(5);
        app().clock().setTimeScale(1);
        Cam2->setActive(true);
        Cam1->setActive(false);
    }
};

}  // namespace frontend
