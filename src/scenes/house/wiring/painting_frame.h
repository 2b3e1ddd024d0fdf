#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Hangs the empty frame in the parlour, with a place for each of the four pieces of its painting. Needs the hands
/// wired.
void addPaintingFrame(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
