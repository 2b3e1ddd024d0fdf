#pragma once

#include "platform/animation/clip_data.h"

/// How the locks move. Each clip moves the children that its comment names, from rest at their parents' origins.
namespace art::locks {

/// "Shackle" springs up and swings aside.
platform::ClipRecipe shackleSprings();
/// "Bolt" is drawn back along -x, and "Pilot", a lamp, swells over the one that it lay hidden in.
platform::ClipRecipe batteryBoltDrawn();
inline constexpr float boltThrow = 0.5f, hiddenPilotScale = 0.5f;
/// "Handle" is hauled from up to down, about x.
platform::ClipRecipe handleThrown();
/// "Handle" is pulled half way and snaps back.
platform::ClipRecipe handleSpringsBack();
inline constexpr float handleUpDegrees = 28;
/// "Wheel" turns notch by notch, and winds "Bar" along +x.
platform::ClipRecipe wheelWindsBar();

}  // namespace art::locks
