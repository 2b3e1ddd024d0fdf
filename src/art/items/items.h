#pragma once

#include "art/kit/prop.h"

/// What the player can pick up. Each is modelled as it lies, a little larger than life, within its `size`; long things
/// point along +z. The weapons are in weapons.h.
namespace art::items {

/// The mesh of an item or of a part of one. It is shaded from above, so that its form shows in the flattest light.
platform::MeshRecipe itemMesh(std::string_view name, const Prop& prop);

Prop houseKey();
Prop safeKey();
Prop padlockKey();
Prop weaponKey();
Prop playhouseKey();
Prop specialKey();
Prop carKey();

Prop wireCutters();
Prop hammer();
Prop screwdriver();
Prop wrench();
/// Lies about the house, but is not picked up.
Prop crowbar();
Prop plank();
Prop wellCrank();
Prop largeCogwheel();
Prop smallCogwheel();

Prop lanternBattery();
Prop carBattery();
Prop cylinderHead();
Prop sparkPlug();
Prop petrolCan();
Prop remoteControl();

Prop blueVase();
Prop clayJug();
Prop melon();
Prop meat();
Prop teddy();
Prop book();
Prop birdSeed();

Prop codeNote();
Prop warningNote();
/// The picture that was cut up, 3 wide by 4 high.
Material cutPicture();
inline constexpr Vec2 paintingPieceSize{0.75f, 1};
/// A quarter of it, face up with its top toward -z: 0 and 1 are the upper left and right, 2 and 3 the lower.
Prop paintingPiece(int quarter);

}  // namespace art::items
