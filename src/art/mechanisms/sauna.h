#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The heater's switch and the bar of the sauna's door, both on the wall outside. Each hangs on the wall by its
/// origin, with its front toward +z; someone who faces it has +x on the left.
namespace art::sauna {

/// A cast switch box, 0.56 wide and 0.78 high about its origin, with a lever on its right-hand side.
inline constexpr std::string_view leverName = "Lever";
inline constexpr Vec3 leverAxle{-0.33f, 0, 0.14f};
inline constexpr float leverOff = -50, leverOn = 50;  ///< degrees of pitch: up, and down
platform::MeshRecipe switchBox();
/// It reaches from its axle toward +z.
platform::MeshRecipe switchLever();
/// The lens on the box's face, lit.
platform::MeshRecipe pilotLamp();
/// The conduit from the box's top into the wall, `rise` higher.
Prop switchConduit(float rise);
/// The lever is thrown down, or up, with a snap at the end.
platform::ClipRecipe switchThrown(bool on);

/// An oak beam that turns on a bolt at its origin and, lowered, lies toward +x across the door and into a catch.
inline constexpr float barLength = 3.4f, barTail = 0.25f;
inline constexpr Vec3 barSection{0, 0.28f, 0.22f};  ///< its height and its depth
inline constexpr float barOffWall = 0.2f;           ///< clear of the door's casing
inline constexpr float barRaised = 93;              ///< degrees that it is swung up, a little past upright
platform::MeshRecipe bar();
/// The bolt's plate at the origin, the catch at `span` along +x, and the hook that the raised bar rests against.
Prop barIrons(float span);
/// Swung down into the catch, with a bounce; or lifted back up against its hook.
platform::ClipRecipe barSwung(bool down);

/// What the heater shows when it is on: the stones aglow between their gaps and a fierce grate. It fits over
/// `saunaHeater` at the same origin.
platform::MeshRecipe heaterAglow();

}  // namespace art::sauna
