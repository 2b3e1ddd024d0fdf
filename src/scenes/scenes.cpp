/*
 * Registers the splash, menu, house and ending scenes by name, each with the function that builds
 * it.
 */
#include "scenes/scenes.h"

#include "scenes/films/end_scene.h"
#include "scenes/front/menu_scene.h"
#include "scenes/front/splash_scene.h"
#include "scenes/game_scene.h"

namespace scenes {

void defineScenes(platform::Application& app, std::function<void(GameParts&&)> houseBuilt) {
    app.defineScene(std::string(common::sceneNames::splash), front::buildSplash);
    app.defineScene(std::string(common::sceneNames::menu), front::buildMenu);
    app.defineScene(std::string(common::sceneNames::house), [houseBuilt](platform::Scene& scene) {
        GameParts parts = buildGame(scene);
        // An empty std::function throws when called, and the default argument is empty, so it is
        // tested first.
        if (houseBuilt) houseBuilt(std::move(parts));
    });
    app.defineScene(std::string(common::sceneNames::ending), buildEndScene);
}

}  // namespace scenes
