#pragma once

#include "platform/scene/scene.h"

namespace scenes {

/// A picture of each item for the tour: lying on the ground at the scene's origin, and in the hand.
void addItemPictures(platform::Scene& scene);

}  // namespace scenes
