#pragma once

#include "art/kit/prop.h"

/// The front door, and what is nailed and laid across it. The door's origin is on the wall, at the middle of the
/// threshold. It is hinged on the +x side.
namespace art::locks {

inline constexpr Vec2 leafSize{3, 4.4f};
inline constexpr float leafFace = -0.12f;  ///< the z of the leaf's boards
inline constexpr float postFace = 0.24f;   ///< the z of the posts' fronts; all that is fixed lies behind it
inline constexpr Vec3 keyhole{-0.62f, 2.12f, leafFace};
inline constexpr Vec3 lampSocket{0.85f, 4.72f, postFace + 0.04f};  ///< and its mirror image

/// The leaf with its ironwork, between its posts. Only the posts are solid.
Prop exitDoor();

/// The glass of a lamp over the door, red until its material is given another colour.
platform::MeshRecipe doorLampGlass();

/// Each of these lies along x, about its origin.
inline constexpr Vec3 plankSize{4.3f, 0.36f, 0.08f}, barSize{2.86f, 0.24f, 0.12f};
platform::MeshRecipe doorPlank(int number);
platform::MeshRecipe doorBar();
inline constexpr Vec3 barRest{0, 1.58f, leafFace + 0.11f};

}  // namespace art::locks
