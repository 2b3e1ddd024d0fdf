#pragma once

#include "art/figures/skeleton.h"
#include "art/sculpt/sculpture.h"

/// What the two women's sculptures and clips have in common.
namespace art::figures {

using namespace sculpt;

/// Heads and hands are modelled in centimetres, and a little larger than life.
inline constexpr float centimetre = 0.0182f;

/// The origin is in the middle of the skull, level with the eyes.
Placement headPlacement(const Build& build);
/// The origin is at the wrist; the fingers point down and the thumb forward.
Placement handPlacement(const Build& build, bone::Index hand);
/// The origin is inside the right fist, and the weapon points along +z.
Placement weaponPlacement(const Build& build);

/// The left hand's two finger joints, in its own coordinates.
inline constexpr Vec3 knuckles{0, -9.6f, 0}, middleKnuckles{1, -14.4f, 0};

struct Complexion {
    std::uint32_t skin, flush, vein, nail;
};

/// The left hand, long and half open.
Piece claw(const Build& build, const Complexion& complexion);
/// The right hand, closed about a handle.
Piece fist(const Build& build, const Complexion& complexion);

/// Binds a long dress with sleeves, modelled in the figure's coordinates.
Binding dressBinding(const Build& build);

/// The angle about the figure's upright axis in radians: 0 in front, positive to her right.
inline float bearing(Vec3 point) {
    return std::atan2(point.x, point.z);
}
/// Hanging folds around a skirt, about `count` of them: 1 on a round crest and -1 in a sharp crease.
float folds(Vec3 point, float count);

}  // namespace art::figures
