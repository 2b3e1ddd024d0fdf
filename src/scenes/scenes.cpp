#include "scenes/scenes.h"

#include "scenes/front/menu_scene.h"
#include "scenes/front/splash_scene.h"
#include "scenes/films/end_scene.h"
#include "scenes/game_scene.h"

namespace scenes {

void defineScenes(platform::Application& app) {
    app.defineScene(std::string(common::sceneNames::splash), front::buildSplash);
    app.defineScene(std::string(common::sceneNames::menu), front::buildMenu);
    app.defineScene("Scene", [](platform::Scene& scene) { buildGame(scene); });
    app.defineScene(std::string(common::sceneNames::ending), buildEndScene);
}

}  // namespace scenes
