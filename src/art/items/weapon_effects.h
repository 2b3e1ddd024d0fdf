#pragma once

#include "art/items/weapons.h"

/// What the weapons do as they are used. The weapons themselves are in weapons.h, in the same coordinates.
namespace art::items {

inline constexpr std::string_view muzzleFlashName = "MuzzleFlash";
/// Where the flash lies under the barrels, whose origin is the hinge.
inline constexpr Vec3 muzzleOnBarrels = shotgunMuzzle - shotgunHinge;
/// Fire out of both barrels along +z, from the muzzle at the origin. It is never lit, and lights nothing.
platform::MeshRecipe muzzleFlash();
/// The gun kicks up and back from `rest`, the place of its own origin, as fire leaps from the muzzle and dies. It ends
/// at rest and shut, with the flash shrunk to nothing.
platform::ClipRecipe shotgunShoots(Vec3 rest);

/// Where a bolt leaves the crossbow: at the point of the one that lies on the stock.
inline constexpr Vec3 boltTip = boltSeat + Vec3(0, 0.04f, 0.42f);

}  // namespace art::items
