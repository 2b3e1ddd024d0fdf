#pragma once

#include <functional>
#include <vector>

#include "art/figures/anatomy.h"
#include "art/figures/keyframes.h"
#include "art/sculpt/rig.h"

namespace art::figures {

/// One moment of a clip, as an animator would set it. Angles are Euler angles; places and directions are in the
/// figure's coordinates. It holds only floats, so that stances blend number by number.
struct Stance {
    struct Arm {
        Vec3 reach{0, -1, 0};  ///< from the shoulder to the wrist; an arm is 1.08 long
        Vec3 elbow{0, 0, -1};  ///< the way it points
        Vec3 wrist{0};
    };
    struct Foot {
        Vec3 at{0};      ///< the floor under the ankle when the foot lies flat
        float heel = 0;  ///< degrees that it rises about the toe; below 0 the toe rises about the heel
        float turn = 0;
    };

    Vec3 hips{0};  ///< moved from rest
    Vec3 pelvis{0}, back{0}, neck{0};
    Vec3 gaze{0};  ///< of the head, whatever the body does
    float jaw = 0;
    Arm left, right;
    Vec3 weapon{0, -1, 0};  ///< the way it points
    float clench = 0;       ///< of the left hand: -0.4 splayed, 1 a fist
    Foot leftFoot{{-0.16f, 0, 0}}, rightFoot{{0.16f, 0, 0}};
};

/// A stance for each moment, in seconds.
using Motion = std::function<Stance(float)>;

using Key = Keyframe<Stance>;

inline Stance blend(const Stance& from, const Stance& to, float share) {
    return blendNumbers(from, to, share);
}

/// Passes smoothly through the keys without overshooting them, and holds the first and the last.
inline Motion through(std::vector<Key> keys) {
    return passThrough(std::move(keys));
}

/// The right arm on its way up to strike, with the weapon upright. Without this key the elbow would flip over.
inline Stance lifting(Stance stance) {
    stance.right = {{0.25f, -0.05f, 0.68f}, {0.35f, -1, 0}};
    stance.weapon = {0.1f, 1, 0.25f};
    return stance;
}

/// The point of the sole about which a foot rolls off, from the floor under its ankle.
inline constexpr Vec3 toe{0, 0, 0.33f};

/// The clip of a motion, with hems and hair swinging after it.
platform::ClipData perform(const Build& build, float length, bool loops, const Motion& motion);

/// A sine that takes `period` seconds, and starts `delay` of a period late.
inline float wave(float seconds, float period, float delay = 0) {
    return std::sin(2 * platform::pi * (seconds / period - delay));
}

/// Three unrelated tremors from -1 to 1.
inline Vec3 tremor(float seconds, float hertz) {
    return {noise({seconds * hertz, 0, 0}), noise({seconds * hertz, 5, 0}), noise({seconds * hertz, 9, 0})};
}

}  // namespace art::figures
