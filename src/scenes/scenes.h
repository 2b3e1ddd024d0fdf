#pragma once

#include "platform/application.h"

namespace scenes {

/// Tells the application of every scene of the game. The first is the one that the game opens with.
void defineScenes(platform::Application& app);

}  // namespace scenes
