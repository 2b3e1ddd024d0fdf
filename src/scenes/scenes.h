#pragma once

#include "platform/application.h"

namespace scenes {

struct GameParts;

/// Tells the application of every scene of the game. The first is the one that the game opens with.
/// `houseBuilt` is handed the parts of the house each time that it has been loaded.
void defineScenes(platform::Application& app, std::function<void(GameParts&&)> houseBuilt = {});

}  // namespace scenes
