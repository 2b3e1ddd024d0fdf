#include "scenes/scenes.h"

#include "scenes/house/house_scene.h"

namespace scenes {

void defineScenes(platform::Application& app) {
    app.defineScene("Scene", [](platform::Scene& scene) { buildHouse(scene); });
}

}  // namespace scenes
