#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"
#include "platform/assets/texture_data.h"

/// The attic's cell: its barred door, the door's two bolts, and the camera and alarm lamp that watch over it.
namespace art::cell {

/// The door's leaf hangs from its hinges at the origin and reaches 2.35 along +x; it is 4.05 high and 0.1 thick.
inline constexpr Vec3 leafSize{2.35f, 4.05f, 0.1f};
/// A bolt's body, in the staple on the latch post; "Bar", its rod, slides back along +x by `boltThrow`.
inline constexpr std::string_view boltBar = "Bar";
inline constexpr float boltThrow = 0.24f;

platform::MeshRecipe cellDoor();
/// The staple and its handle-less body, and the bar that is its child.
platform::MeshRecipe boltBody();
platform::MeshRecipe boltRod();
/// It hangs on a bracket from a wall at its origin, leaning down toward +z, and reaches 0.85 from the wall.
platform::MeshRecipe securityCamera();
/// The same, smashed: the housing split, the lens gone, the wires out.
platform::MeshRecipe smashedCamera();
/// A round warning lamp on a wall plate; its dome is the first material.
platform::MeshRecipe alarmLamp();
platform::TextureRecipe alarmDome(bool lit);

/// The bar is worked back out of its staple. It grates from the event `boltGrates` on.
inline constexpr std::string_view boltGrates = "Grates";
platform::ClipRecipe boltDrawn();

}  // namespace art::cell
