/*
 * Opens the real house for a test and offers short cuts through it. The constructor stores the
 * settings, opens the scene, which fills parts_, and sits through the first morning before it
 * returns. The other methods place a figure directly or hand the work to the driving helpers, and
 * those that place one let 0.1 s pass.
 */
#include "playing/game.h"

#include "driving/ways.h"
#include "platform/core/files.h"
#include "player/items/pick_up.h"
#include "scenes/days/day_cycle.h"

using namespace scenes;

Game::Game(const std::vector<std::pair<std::string_view, int>>& stored, std::uint64_t seed)
    : Stage({.seed = seed, .bakedFolder = bakedFolderBesideProgram()}) {
    for (const auto& [key, value] : stored) settings().set(key, value);
    // Opening the scene runs this builder, so the definition has to come first; parts() has
    // nothing to return until then.
    defineScene(std::string(common::sceneNames::house), [this](Scene& scene) { parts_.emplace(buildGame(scene)); });
    openScene(common::sceneNames::house);
    sitThroughFirstMorning(*this);
    run(0.1_s);
}

std::optional<RoomId> Game::room() {
    return driving::roomAt(pilot.feet());
}

void Game::standAt(Vec3 floor) {
    parts().player.body->setPosition(scenes::standingOn({floor}).position);
    run(0.1_s);
}

void Game::putVormaAt(Vec3 floor) {
    SceneObject& root = *parts().vorma.root;
    root.setActive(false);
    root.setPosition(floor);
    root.setActive(true);
    run(0.1_s);
}

bool Game::crawlThrough(Way hole, RoomId from) {
    return driving::crawlThrough(pilot, hole, from);
}

bool Game::climbWindowFrom(RoomId side) {
    return driving::climbWindowFrom(pilot, side);
}

void Game::give(player::Item item) {
    parts().player.body->get<player::PickUp>().takeInHand(item);
}

int timesSounding(Application& app, const SoundRecipe& sound) {
    return int(
        std::ranges::count(app.audio().voices(), sound.name, [](const Voice& voice) { return voice.clip.name(); }));
}
