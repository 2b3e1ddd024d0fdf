#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The lock beside the steel door: a steel case on the wall, a plate that closes its slot, and the bolt that it holds
/// across the door's frame. The origin is on the wall; +z comes out of it and +x points to the door.
namespace art::slidePlate {

inline constexpr Vec3 caseSize{1.1f, 0.9f, 0.24f};
/// Where the plate and the bolt sit while the door is locked.
inline constexpr Vec3 plateHome{0, 0, caseSize.z + 0.02f}, boltHome{caseSize.x / 2 + 0.55f, 0, 0.14f};

/// The case, bolted to the wall, with the rails in which the plate runs. Solid.
Prop lockCase();
/// A round-shouldered plate with a painted target on it. Its origin is at its middle, on its back.
platform::MeshRecipe plate();
/// A square bar that reaches from the case toward +x into the door's frame.
platform::MeshRecipe bolt();

/// Struck, the plate jumps in its rails, then slides down out of the slot. 0.9 s.
platform::ClipRecipe plateSlides();
/// The bolt is drawn back into the case with a jerk. 0.9 s.
platform::ClipRecipe boltDrawn();

}  // namespace art::slidePlate
