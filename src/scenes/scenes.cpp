#include "scenes/scenes.h"

#include "scenes/game_scene.h"

namespace scenes {

void defineScenes(platform::Application& app) {
    app.defineScene("Scene", [](platform::Scene& scene) { buildGame(scene); });
}

}  // namespace scenes
