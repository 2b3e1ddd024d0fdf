/*
 * Describes each clip as functions of time that give a named child's pose, place, turn or size.
 * `clip` wraps them in a recipe that fills the data when it is run, and `during` times the
 * movements.
 */
#include "art/locks/lock_clips.h"

namespace art::locks {
namespace {

using namespace platform;

// `animate` is a plain function pointer, so the lambdas passed here can't capture.
ClipRecipe clip(const std::string& name, float seconds, void (*animate)(ClipData&)) {
    return {"locks/" + name, [seconds, animate] {
                ClipData data;
                data.length = seconds;
                animate(data);
                return data;
            }};
}

// Eases from 0 to 1 and stays at either value outside the span. `from` must be less than `to`.
float during(float from, float to, float time) {
    return glm::smoothstep(from, to, time);
}

Quat handleAt(float share) {
    // Share 0 is 28 degrees, 0.5 is 90 and 1 is 152.
    return aroundAxis(axis::right, glm::mix(handleUpDegrees, 180 - handleUpDegrees, share));
}

}  // namespace

ClipRecipe shackleSprings() {
    return clip("shackle", 0.3f, [](ClipData& data) {
        data.pose("Shackle", [](float time) {
            return Pose{{0, 0.08f * during(0, 0.1f, time), 0}, fromEuler({0, 0, 25 * during(0.08f, 0.3f, time)})};
        });
    });
}

ClipRecipe batteryBoltDrawn() {
    return clip("battery_bolt", 1.2f, [](ClipData& data) {
        data.move("Bolt", [](float time) { return Vec3(-boltThrow * during(0.5f, 1.1f, time), 0, 0); });
        // The lamp changes before the bolt starts to move.
        data.resize("Pilot",
                    [](float time) { return Vec3(glm::mix(hiddenPilotScale, 1.15f, during(0.4f, 0.5f, time))); });
    });
}

ClipRecipe handleThrown() {
    return clip("handle_thrown", 0.6f, [](ClipData& data) {
        data.turn("Handle", [](float time) { return handleAt(during(0, 0.55f, time)); });
    });
}

ClipRecipe handleSpringsBack() {
    return clip("handle_springs_back", 0.6f, [](ClipData& data) {
        // The second term cancels the first, so the handle ends where it began. It peaks at 102.4
        // degrees.
        data.turn("Handle",
                  [](float time) { return handleAt(0.6f * (during(0, 0.3f, time) - during(0.4f, 0.5f, time))); });
    });
}

ClipRecipe wheelWindsBar() {
    return clip("wheel_winds_bar", 1.2f, [](ClipData& data) {
        const auto wound = [](float time) {
            // Each pull adds a third: 90 degrees of the wheel and 0.35 of the bar, which share
            // this function to keep in step.
            return (during(0, 0.3f, time) + during(0.4f, 0.7f, time) + during(0.8f, 1.1f, time)) / 3;
        };
        data.turn("Wheel", [=](float time) { return aroundAxis(axis::forward, 270 * wound(time)); });
        data.move("Bar", [=](float time) { return Vec3(1.05f * wound(time), 0, 0); });
    });
}

}  // namespace art::locks
