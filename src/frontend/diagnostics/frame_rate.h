#pragma once

#include "common/script.h"

namespace frontend {

/// Frames counted against real time, at the top right.
class TestFPS : public ScriptComponent {
public:
    float frequency = 1;  ///< seconds of game time between measurements
    std::string fps;

    void onStart() override { startRoutine(FPS()); }
    void onGui(Gui& gui) override;

private:
    TimedRoutine FPS();
};

/// The mean of each frame's own rate, in the Text of its object. Frames of a paused game do not count.
class FPS : public ScriptComponent {
public:
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    void onStart() override;
    void onFrame() override;
};

/// The smoothed frame time and its rate, at the top left.
class FPSDisplay : public ScriptComponent {
public:
    float deltaTime = 0;

    void onFrame() override { deltaTime += (app().clock().unscaledFrameTime() - deltaTime) * 0.1f; }
    void onGui(Gui& gui) override;
};

}  // namespace frontend
