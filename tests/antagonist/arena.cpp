/*
 * Sets up the small world in which her behaviour is tested and offers the tests a few ways to act
 * on it. The constructor stores the difficulty and arranges the layers before the scene is built,
 * then runs one frame. build lays the ground first, then adds the player and her, and wires them
 * before her brain is switched on.
 */
#include "arena.h"

#include <fmt/format.h>

#include "daycycle/capture.h"
#include "daycycle/furniture_reset.h"
#include "daycycle/game_over.h"
#include "platform/navigation/nav_surface.h"
#include "scenes/house/fittings/doors.h"

using namespace antagonist;

namespace {

// Empty: a noise marker is placed on behalf of a script, and this gives makeNoise one to name.
struct Prop : ScriptComponent {};

void addBlock(Scene& scene, std::string_view name, Vec3 centre, Vec3 size) {
    SceneObject& block = scene.create(name, {Arena::doorway + centre});
    block.setStatic(true);
    block.add<BoxCollider>(size);
}

}  // namespace

Arena::Arena(Difficulty difficulty) {
    settings().set(keys::difficulty, int(difficulty));
    layers::arrange(physics());
    add([&](Scene& scene) { build(scene); });
    frame();
}

void Arena::build(Scene& scene) {
    addBlock(scene, names::floor, {0, -0.5f, 20}, {60, 1, 100});
    // Each half is 28.8 wide and centred 15.6 from the doorway, so it runs from 1.2 to 30 and
    // leaves a gap of 2.4 for the door.
    for (float side : {-1.0f, 1.0f}) addBlock(scene, "Wall", {side * 15.6f, 3, 0}, {28.8f, 6, 0.5f});
    door = scenes::addDoor(scene, scenes::Way::diningDoor);
    scene.create("Navigation").add<NavSurface>("arena");
    for (int i = 1; i <= EnemyAIVorma::waypointCount; ++i) {
        // Nav1 is 41 beyond her start and each next one 1 further, so whichever she draws leads
        // her the same way.
        scene.create(fmt::format("Nav{}", i), {herStart + Vec3(0, 0, 40 + float(i))});
    }

    gameController = scene.create(names::gameController);
    // Present for the scripts that refer to them, but switched off, as are playerDead and
    // playerCaught.
    gameController->add<daycycle::furnitureControlls>().setEnabled(false);
    gameController->add<daycycle::playerDead>().setEnabled(false);
    hud = scenes::buildHud(scene);
    player = scenes::buildPlayer(scene, hud, {hideout});
    player.body->get<daycycle::playerCaught>().setEnabled(false);
    vorma = scenes::buildVorma(scene, {herStart});
    scenes::wireVorma(vorma, player, hud, *gameController);
    noises = scenes::buildNoises(scene, *vorma.root);
    brain().setEnabled(true);
}

void Arena::putPlayer(Vec3 floor) {
    player.body->setPose(scenes::standingOn({floor}));
}

PlacedMarker Arena::makeNoise(Vec3 where, MarkerPlacement placement) {
    alertVorma(*vorma.root, {.restartsSearch = true, .renewsPatience = true});
    return placeNoiseMarker(scene().create("Prop", {where}).add<Prop>(), noises.marker, placement);
}

int Arena::count(std::string_view name) {
    return int(std::ranges::count_if(scene().objects(), [&](const auto& object) { return object->name() == name; }));
}

float Arena::timeUntil(const std::function<bool()>& condition, float atMost) {
    float waited = 0;
    // The condition is tested before each frame, so one that already holds gives 0.
    for (; waited < atMost && !condition(); waited += frameLength) frame();
    return waited;
}
