#pragma once

#include "platform/animation/clip_data.h"

/// The climb through the sash window.
namespace art::clips {

inline constexpr std::string_view sashName = "Sash";
/// The event of the sash being taken hold of.
inline constexpr std::string_view sashGripped = "gripped";

/// The object named `sashName` is pushed up, and drops again.
platform::ClipRecipe sashUpAndDown();
/// The eyes, from `reach` before the window to as far beyond it. Their parent stands on the floor under the middle of
/// the window, with the room toward +z. `sill` is the height of the sill.
platform::ClipRecipe climbOut(float sill, float reach);
platform::ClipRecipe climbIn(float sill, float reach);

}  // namespace art::clips
