#pragma once

#include "platform/animation/clip_data.h"

/// How leaves and drawers move. Each is shut at its local origin, unturned, so hang it under a parent that stands
/// where it rests. A clip ends a little before `seconds`, when its watcher takes it to be at rest.
namespace art::clips {

/// Where it is when open: turned by `yaw` degrees and drawn `slide` along +z.
struct Travel {
    float yaw = 0, slide = 0;
    float seconds = 1;
};

/// Sets off briskly and runs out gently.
platform::ClipRecipe opening(const Travel& travel);
/// Gathers speed, strikes home after 85 % of the time and shivers.
platform::ClipRecipe closing(const Travel& travel);
/// A leaf that opens toward the sign of `yaw` is shaken against its bolt.
platform::ClipRecipe rattling(float yaw);
/// Torn off its hinges, a leaf falls flat toward +z.
platform::ClipRecipe toppling();
/// Moves nothing, for a second: a clip that is only a command.
platform::ClipRecipe stillness();

}  // namespace art::clips
