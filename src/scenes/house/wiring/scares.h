#pragma once

#include "platform/scene/scene.h"

/// The frights that are set for him along the ways he has to go: the mannequin that turns and the bats of the lumber
/// loft, the skull in the drain tunnel, her face at the gallery's window and her head that flies at him in the old
/// hall.
namespace scenes {

struct GameParts;

void addScares(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
