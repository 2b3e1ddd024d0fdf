#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The crow's cage on its stand, its door and its feeding bowl. The cage's origin is on the floor under its middle,
/// and its door is in the face toward +z.
namespace art::crowCage {

inline constexpr float standHeight = 1.0f;
/// The top of the cage's floor tray, in the cage's coordinates.
inline constexpr float floorHeight = standHeight + 0.06f;
inline constexpr Vec3 size{1.9f, 2.3f, 1.9f};  ///< of the bars, from the tray up
/// Close enough to the front for a lunge to reach the bars.
inline constexpr Vec3 perch{0, floorHeight + 0.55f, 0.1f};
/// The door's hinge, at the foot of its left edge, and its size.
inline constexpr Vec3 hinge{-0.42f, floorHeight + 0.2f, size.z / 2};
inline constexpr Vec2 doorSize{0.84f, 1.15f};

/// The stand, the tray and the bars, without the door. It is solid up to the tray.
Prop cage();
/// Its origin is at the hinge; it reaches toward +x.
platform::MeshRecipe door();
/// It swings out, away from the cage, about its hinge.
platform::ClipRecipe doorSwingsOpen();

/// A dented tin bowl on the floor, 0.6 across.
Prop bowl();
/// Seed heaped in the bowl.
platform::MeshRecipe seedHeap();

}  // namespace art::crowCage
