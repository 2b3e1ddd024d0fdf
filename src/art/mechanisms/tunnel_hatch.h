#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The hatch over the drain tunnel's niche: grey planks on iron straps, hung from a rail at the top of the opening.
namespace art::tunnelHatch {

inline constexpr Vec3 leafSize{2.55f, 3.1f, 0.14f};

/// Hangs down from its origin, on the hinge line, and its face looks toward +z.
platform::MeshRecipe leaf();
/// The rail and the hinge knuckles, with the same origin. Solid to nothing.
Prop rail();

/// Pushed, it swings in and up about its hinges, and sags back a little. 1.4 s.
platform::ClipRecipe swingsIn();

}  // namespace art::tunnelHatch
