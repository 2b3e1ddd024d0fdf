#pragma once

#include "platform/animation/clip_data.h"

/// How the car and its surroundings move. The drives run along z from where it is parked.
namespace art::car::clips {

/// Where its boot meets the workbench, and its nose the port.
inline constexpr float backStop = -4.1f, frontStop = 11.05f;

/// To the back stop, from its parking place and from the front stop.
platform::ClipRecipe firstReverse();
platform::ClipRecipe reverse();
/// From the back stop to the front one, which it reaches in under a second and a half.
platform::ClipRecipe forward();
/// The same run, and on through the wall and down the driveway.
platform::ClipRecipe escape();

/// The driver's head is thrown toward +z by a `direction` of 1, or back by -1, and settles.
platform::ClipRecipe jolt(float direction);
/// A lid turns about x by `degrees` within a second, or comes back from there.
platform::ClipRecipe lid(float degrees, bool opening);
/// The filler cap is twisted off and left to hang, or put back.
platform::ClipRecipe fillerCap(bool opening);
platform::ClipRecipe shutterRising();

/// The children "Lump0", "Lump1" … burst out of the wall toward -z, and come to rest on the ground.
platform::ClipRecipe bricksFlying();
inline constexpr int lumpCount = 28;
/// In the wall's coordinates: the camera gives way to the car, and creeps back toward the hole.
platform::ClipRecipe escapeShot();
/// In the wall's coordinates: she comes after it through the hole, and fires `haltEvent` where she gives up.
platform::ClipRecipe pursuit(float pace);
inline constexpr std::string_view haltEvent = "halt";

/// The view of someone who comes round on the floor, lifts his head, and struggles.
platform::ClipRecipe comingRound();

}  // namespace art::car::clips
