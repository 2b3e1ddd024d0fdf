#pragma once

#include "common/script.h"

/// The time scale and the listener outlive a scene. These undo a pause or a mute that the last one left behind.
namespace frontend {

inline void unmute(Audio& audio) {
    audio.setPaused(false);
    audio.setListenerVolume(1);
}

inline void resumeTimeAndSound(Application& app) {
    app.clock().setTimeScale(1);
    unmute(app.audio());
}

class backToMenu : public ScriptComponent {
public:
    void onStart() override {
        app().clock().setTimeScale(1);
        app().audio().setListenerVolume(1);
    }
};

class LoadVideos : public ScriptComponent {
public:
    void onStart() override { unmute(app().audio()); }
};

class PlayVideoAds : public ScriptComponent {
public:
    void onSceneLoaded(int sceneIndex) override {
        if (sceneIndex == 0) resumeTimeAndSound(app());
    }
};

}  // namespace frontend
