#pragma once

#include "player/items/hand_parts.h"

namespace scenes {

/// Makes every hint and label under `parent`, switched off, and enters them in `parts`.
void addItemTexts(platform::SceneObject& parent, player::HandParts& parts);

}  // namespace scenes
