#include "playing/game.h"

#include "platform/core/files.h"
#include "player/items/pick_up.h"
#include "scenes/days/day_cycle.h"

using namespace scenes;

Game::Game(const std::vector<std::pair<std::string_view, int>>& stored, std::uint64_t seed)
    : Stage({.seed = seed, .bakedFolder = bakedFolderBesideProgram()}) {
    for (const auto& [key, value] : stored) settings().set(key, value);
    defineScene(std::string(common::sceneNames::house), [this](Scene& scene) { parts_.emplace(buildGame(scene)); });
    openScene(common::sceneNames::house);
    sitThroughFirstMorning(*this);
    if (common::difficultyOf(settings()) == common::Difficulty::practice) parts_->vorma.brain->setEnabled(false);
    run(0.1_s);
}

std::optional<RoomId> Game::room() {
    const Vec3 knees = pilot.feet() + axis::up * 0.7f;
    for (const RoomPlan& plan : roomPlans()) {
        const auto holds = [&](const Area& area) {
            return area.between(plan.floor(), plan.floor() + plan.height).contains(knees);
        };
        if (std::ranges::any_of(plan.areas, holds) && std::ranges::none_of(plan.blocks, holds)) return plan.id;
    }
    return std::nullopt;
}

void Game::standAt(Vec3 floor) {
    parts().player.body->setPosition(scenes::standingOn({floor}).position);
    run(0.1_s);
}

bool Game::crawlThrough(Way hole, RoomId from) {
    const Opening& way = opening(hole);
    const RoomId to = way.from == from ? way.to : way.from;
    const auto before = [&](RoomId side) { return way.faceIn(side).apply({0, 0, 0.9f}); };
    const auto isTall = [](RoomId side) { return planOf(side).height > crawlHeight; };
    if (isTall(from) && !pilot.walkTo(before(from))) return false;
    return pilot.setCrouching(true) && pilot.stepTo(before(from)) && pilot.stepTo(before(to)) &&
           pilot.setCrouching(!isTall(to));
}

bool Game::climbWindowFrom(RoomId side) {
    const Opening& window = opening(Way::yardWindow);
    Vec3 spot = window.faceIn(side).apply({0, 0, 1.3f});
    spot.y = planOf(side).floor();
    if (!pilot.walkTo(spot) || !pilot.use(window.pose().apply({0, 0.8f, 0}))) return false;
    const SceneObject& body = *parts().player.body;
    return !body.isActive() && pilot.waitUntil([&] { return body.isActive(); }, 3);
}

void Game::give(player::Item item) {
    parts().player.body->get<player::PickUp>().takeInHand(item);
}

int timesSounding(Application& app, const SoundRecipe& sound) {
    return int(
        std::ranges::count(app.audio().voices(), sound.name, [](const Voice& voice) { return voice.clip.name(); }));
}
