#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Fills in `parts.layouts` and lays their items, switched off until the first morning picks a layout. Also lays what
/// is in the same place in every run, and the painting's pieces in their three ways, switched off until the first
/// morning draws one. Call it once every mechanism that hands back a spot has been built.
void layOutItems(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
