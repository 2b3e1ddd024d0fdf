#pragma once

#include <functional>

#include "driving/thumbs.h"

namespace driving {

/// Thrown out of whatever the pilot was doing when his alarm rings.
struct Alarm {};

/// Plays the house as a person would: it may look at the scene, but acts only by touches. Each call runs the game until
/// it is done, and returns false if it had to give up.
class Pilot {
public:
    explicit Pilot(Application& app, float secondsAFrame = 1.0f / 60)
        : frameLength(secondsAFrame), app_(app), thumbs_(app) {}

    const float frameLength;

    /// Called after every frame, for whoever wants to watch.
    std::function<void()> afterFrame;
    /// Asked after every frame, and after `afterFrame`. When it rings and he is not calmed, he takes his fingers off
    /// the screen and throws Alarm, so that whoever set it can deal with what he perceived.
    std::function<bool()> alarm;

    /// Spots on the floor that he steps round, a little to one side of them, wherever his way passes close by.
    std::vector<Vec3> hazards;

    /// While one lives, the alarm is still asked but throws nothing: for what must not be broken off.
    class Calm {
    public:
        explicit Calm(Pilot& pilot) : pilot_(pilot) { ++pilot_.calm_; }
        ~Calm() { --pilot_.calm_; }
        Calm(const Calm&) = delete;
        Calm& operator=(const Calm&) = delete;

    private:
        Pilot& pilot_;
    };

    SceneObject& body() const { return app_.scene().named("Player"); }
    Vec3 feet() const;
    Vec3 eye() const;
    bool isCrouching() const;

    void wait(float seconds);
    bool waitUntil(const std::function<bool()>& condition, float atMost);

    /// By the navigation mesh, to its nearest point to `goal`, opening the doors that are in the way. It knows
    /// nothing of locks: to go round a locked door, lead it by way of another room.
    bool walkTo(Vec3 goal);
    /// In a straight line, for where the mesh does not lead. The height of `goal` is ignored.
    bool stepTo(Vec3 goal);
    bool lookAt(Vec3 point);

    /// Taps the button of that name, if it is showing.
    bool press(std::string_view button) { return hold(button, 0); }
    bool hold(std::string_view button, float seconds);
    /// Looks at the point and presses the use button.
    bool use(Vec3 point) { return lookAt(point) && press("UseButton"); }
    bool setCrouching(bool crouching);
    /// Taps the screen at the crosshair.
    bool tap();

    /// Takes his thumbs off the stick and the look pad, and lets a few frames pass.
    void letGo();

private:
    void frame();
    /// Degrees still to turn, to the right and upward.
    Vec2 turnToward(Vec3 direction) const;
    /// Leaves the thumbs where they are. False once he has stopped getting nearer.
    bool approach(Vec3 goal);
    /// The first point that he did not get to, if any.
    std::optional<Vec3> follow(const std::vector<Vec3>& way);
    /// A step aside from `from` toward `to` that keeps clear of the hazards, if one is needed and can be had.
    std::optional<Vec3> sidestep(Vec3 from, Vec3 to) const;
    bool isHazardous(Vec3 point) const;
    bool openDoorToward(Vec3 goal);

    Application& app_;
    Thumbs thumbs_;
    int calm_ = 0;
};

}  // namespace driving
