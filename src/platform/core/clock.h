#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// The two clocks: frames of any length, and the fixed physics steps that they pay for. All in seconds.
class Clock {
public:
    static constexpr float physicsStep = 0.02f;
    /// A longer stall counts as this long and is never caught up.
    static constexpr float longestFrame = 0.1f;

    /// The scaled length of this frame, or physicsStep inside a physics step.
    float frameTime() const { return inPhysicsStep_ ? physicsStep : frameTime_; }
    float unscaledFrameTime() const { return unscaledFrameTime_; }
    /// Scaled time since the application started.
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    /// How far this frame lies between the last physics step and the next, 0 to 1.
    float stepFraction() const { return std::clamp(float(unspent_) / physicsStep, 0.0f, 1.0f); }

    float timeScale() const { return timeScale_; }
    /// Holds from the next frame on. At 0 there are no physics steps and the frame time is 0.
    void setTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

    void beginFrame(float realSeconds) {
        unscaledFrameTime_ = std::clamp(realSeconds, 0.0f, longestFrame);
        frameTime_ = unscaledFrameTime_ * timeScale_;
        realTime_ += unscaledFrameTime_;
        gameTime_ += frameTime_;
        unspent_ += frameTime_;
        ++frameCount_;
    }

    /// Ends the physics step that was running and begins another if the frame has paid for it.
    bool nextPhysicsStep() {
        constexpr double rounding = 1e-7;
        inPhysicsStep_ = timeScale_ > 0 && unspent_ + rounding >= physicsStep;
        if (inPhysicsStep_) unspent_ -= physicsStep;
        return inPhysicsStep_;
    }

private:
    float timeScale_ = 1, frameTime_ = 0, unscaledFrameTime_ = 0;
    double gameTime_ = 0, realTime_ = 0, unspent_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace platform
