#pragma once

#include <vector>

#include "art/kit/prop.h"

/// Furniture that takes a key.
namespace art::locks {

struct Strongbox {
    Prop carcass;  ///< its origin is on the floor under the middle of its back
    /// Its origin is at the foot of its hinges, and it reaches toward +x.
    platform::MeshRecipe door;
    Vec3 hinge, doorSize;
    /// The middle of each, the handiest first. The floor's lies across the box, which is wider than it is deep, so that
    /// a long thing lies inside it.
    std::vector<platform::Pose> shelves;
};

/// Cast iron, in bottle green with gold lines.
Strongbox safe();
/// Oak and green baize, behind a door of bars through which the weapon shows.
Strongbox weaponCabinet();

/// The lock of the spider's door: a brass wheel like a web, on an iron case. Its bar runs toward -x.
Prop specialLockCase();
platform::MeshRecipe specialLockWheel();
platform::MeshRecipe specialLockBar();
inline constexpr float specialLockFace = 0.3f;

}  // namespace art::locks
