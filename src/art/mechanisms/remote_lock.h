#pragma once

#include "art/kit/prop.h"

/// The lock that the remote control opens: a receiver in a grey case on the wall beside the door, with a lamp on top
/// and a bolt that it shoots across the door's frame. The origin is on the wall; +z comes out of it and +x points to
/// the door.
namespace art::remoteLock {

inline constexpr Vec3 caseSize{0.6f, 0.8f, 0.22f};
inline constexpr Vec3 lampAt{0, caseSize.y / 2 + 0.02f, caseSize.z / 2};
/// The bolt's middle, shot and drawn.
inline constexpr Vec3 boltShot{caseSize.x / 2 + 0.2f, -0.15f, 0.11f}, boltDrawn{caseSize.x / 2 - 0.1f, -0.15f, 0.11f};

/// The case, with its grille, its wire up the wall and the housing that the bolt runs in. Solid.
Prop receiverCase();
/// A square bolt, 0.6 long along x.
platform::MeshRecipe bolt();
/// A small white dome on a base, to be tinted by its material.
platform::MeshRecipe lamp();

}  // namespace art::remoteLock
