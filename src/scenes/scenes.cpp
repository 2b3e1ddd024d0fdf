#include "scenes/scenes.h"

namespace scenes {

void defineScenes(platform::Application& /*app*/) {}

}  // namespace scenes
