#pragma once

#include "platform/animation/clip_data.h"

namespace art::clips {

/// The shotgun's kick, felt in the eyes: a jolt up and back, a shudder, and rest again under the head.
platform::ClipRecipe gunKick();

}  // namespace art::clips
