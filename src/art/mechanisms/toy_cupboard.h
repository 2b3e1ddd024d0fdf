#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The playhouse's toy cupboard. A painted hatch in its lower half is held shut by a toothed bolt; above it stand two
/// bare axles, one for a large cogwheel and one for a small one. With both wheels on, the clockwork behind the board
/// turns them, the bolt climbs out of its staple, and the hatch swings open.
///
/// The origin is on the floor at the wall, under the middle of the cupboard; its front looks toward +z.
namespace art::toyCupboard {

inline constexpr float width = 2, height = 2.8f;
/// The plane of the front, and of the gear board above the hatch.
inline constexpr float front = 0.96f;
/// The opening that the hatch closes, and the floor of the space behind it.
inline constexpr float openingWidth = 1.6f, openingBottom = 0.25f, openingTop = 1.55f;
inline constexpr Vec3 leafSize{openingWidth, openingTop - openingBottom, 0.12f};
/// The hatch hangs from hinges on its left as one faces it.
inline constexpr Vec3 hinge{-openingWidth / 2, openingBottom, front};

/// Where each wheel sits on its axle, its back to the board. Their teeth mesh, the large wheel's 12 with the small
/// one's 9, and the small one's drive the bolt.
inline constexpr Vec3 largeAxle{-0.35f, 2.15f, front + 0.05f}, smallAxle{0.195f, 2.15f, front + 0.05f};
/// Where the bolt's teeth meet the small wheel's, right of its axle.
inline constexpr float smallPitch = 0.2336f;
inline constexpr Vec3 boltRest{smallAxle.x + smallPitch, 1.3f, smallAxle.z};

/// The names of the moving parts, as the clip finds them under the cupboard's object.
inline constexpr std::string_view largeWheelName = "LargeCogwheel", smallWheelName = "SmallCogwheel", boltName = "Bolt",
                                  leafName = "Hatch";
/// Fired as the clockwork starts.
inline constexpr std::string_view clockworkStarts = "clockworkStarts";

/// The body, the gear board and its axles, without the hatch and the bolt.
Prop cupboard();
/// From its hinge line toward +x, its back in the plane of the opening.
platform::MeshRecipe leaf();
/// A wooden bar toothed on its left, from its lowest end up.
platform::MeshRecipe bolt();

/// How a wheel that lies flat, as an item does, stands on its axle, turned by `degrees` about it.
platform::Quat onAxle(float degrees);
/// The small wheel starts half a tooth on, so that the teeth mesh.
inline constexpr float smallWheelPhase = 10;

/// The wheels turn, the bolt climbs clear at 1.4 s, and the hatch swings open and settles. 2.6 s.
platform::ClipRecipe opens();

}  // namespace art::toyCupboard
