#include "scenes/house/wiring/rats.h"

#include <fmt/format.h>

#include "antagonist/creatures/rats.h"
#include "art/figures/rat.h"
#include "art/sounds/rats.h"
#include "daycycle/morning.h"
#include "platform/render/viewpoint.h"
#include "player/weapons/shotgun.h"
#include "scenes/figures/rat.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

using namespace common;
using antagonist::ratBite;
using antagonist::ratController;

/// Its squeaks carry across a room; the bite and its fright a little further.
constexpr Carry squeakCarry{.near = 1.5f, .far = 16}, biteCarry{.near = 2, .far = 22};

/// What the shotgun hits while it sits: its body, a little larger than it is.
constexpr Vec3 bodySize{0.34f, 0.28f, 0.76f}, bodyMiddle{0, 0.14f, 0.03f};
/// The teeth reach about it on every side, so that he is bitten as he steps on it or it runs into his feet.
constexpr Vec3 biteSize{0.9f, 0.6f, 1.2f}, biteMiddle{0, 0.3f, 0.05f};

constexpr float clawsVolume = 0.5f;

void addLegs(SceneObject& rat) {
    auto& agent = rat.add<NavAgent>();
    agent.speed = ratController::runSpeed;
    agent.acceleration = 40;
    agent.angularSpeed = 900;
    agent.stoppingDistance = 0.2f;
}

ratController& addMind(SceneObject& rat, const RatHome& home) {
    Scene& scene = rat.scene();
    rat.add<AudioPlayer>().carry = squeakCarry;
    auto& mind = rat.add<ratController>();
    mind.wanderRadius = home.wanderRadius;
    mind.waitingTimer = home.waitingTimer;
    mind.wanderTimer = 1;  // its first count, which its first stop cuts short anyway
    mind.ratNoise = scene.load(art::sounds::ratSqueaks().at(std::size_t(home.number - 1)));
    mind.boxCol = rat.add<BoxCollider>(bodySize, bodyMiddle);
    return mind;
}

/// It squeaks now and then as it sniffs, and its claws patter as it runs.
void addFigure(SceneObject& rat, ratController& mind) {
    const Figure figure = addRat(rat);
    auto& clips = figure.bones->get<ClipAnimation>();
    mind.ratAnim = figure.bones->add<StateAnimator>("Idle");
    clips.onEvent(std::string(art::figures::squeakEvent), [mind = Ref(mind)] { mind->getShoot(); });
    const SoundClip claws = rat.scene().load(art::sounds::ratClaws());
    clips.onEvent(std::string(art::figures::clawsEvent),
                  [source = Ref(rat.get<AudioPlayer>()), claws] { source->playOneShot(claws, clawsVolume); });
}

void addTeeth(SceneObject& rat) {
    Scene& scene = rat.scene();
    SceneObject& teeth = rat.addChild("RatTeeth");
    teeth.add<BoxCollider>(biteSize, biteMiddle).setTrigger();
    teeth.add<AudioPlayer>().carry = biteCarry;
    auto& bite = teeth.add<ratBite>();
    bite.ratController = rat;
    bite.noiseDropPoint = rat;
    bite.ratNoise = scene.load(art::sounds::ratBites());
    bite.ratNoise2 = scene.load(art::sounds::ratShrieks());
}

/// Shows the rat where it lives, held in one of its states, for the tour.
void addView(SceneObject& rat, const RatHome& home, RoomId room, std::string_view state) {
    const Pose eye = home.floor * Pose{{1.2f, 1.0f, 1.5f}, lookRotation(Vec3(-1.2f, -0.9f, -1.5f))};
    auto& view = rat.scene().create("RatView", eye).add<Viewpoint>(fmt::format("room-{}-rat", planOf(room).name), 50);
    view.prepare = [rat = Ref(rat), state = std::string(state)](Application& app) {
        rat->parent()->setActive(true);
        rat->get<ratController>().setEnabled(false);
        rat->findDescendant("RatBone")->get<StateAnimator>().play(state);
        app.advance(0.7f);
    };
}

}  // namespace

SceneObject& buildRat(SceneObject& group, const RatHome& home) {
    SceneObject& rat = group.addChild(fmt::format("Rat{}", home.number), home.floor);
    rat.setTag(antagonist::ratTags.at(std::size_t(home.number - 1)));
    rat.setLayer(layers::shotOnly);
    addLegs(rat);
    ratController& mind = addMind(rat, home);
    addFigure(rat, mind);
    addTeeth(rat);
    return rat;
}

void wireRatBite(SceneObject& rat, const PlayerParts& player, const NoiseParts& noises, SceneObject& gameController) {
    auto& bite = rat.findDescendant("RatTeeth")->get<ratBite>();
    bite.playerAnim = player.camera;
    bite.noiseobject = noises.source;
    bite.gameController = gameController;
}

RatParts addRats(Scene& scene, GameParts& parts) {
    // Each by the west wall of its room, clear of the furniture. Within a radius of 3 of it the floor above, 6 up, is
    // hardly ever nearer than its own; the stairs take it there in time all the same.
    const struct {
        RoomId room;
        float x, z, yaw, waitingTimer;
    } places[] = {{RoomId::store, 16.5f, 27, 150, 3}, {RoomId::workshop, 15.5f, 10.5f, 60, 4.5f}};

    RatParts rats{.group = scene.create("Rats")};
    rats.group->setActive(false);
    for (std::size_t i = 0; i < rats.rats.size(); ++i) {
        const auto& [room, x, z, yaw, waitingTimer] = places[i];
        const RatHome home{int(i) + 1, {{x, planOf(room).floor(), z}, fromEuler({0, yaw, 0})}, 3, waitingTimer};
        rats.rats[i] = buildRat(*rats.group, home);
        wireRatBite(*rats.rats[i], parts.player, parts.noises, *parts.gameController);
        addView(*rats.rats[i], home, room, i == 0 ? "Idle" : "Run");
    }
    SceneObject& spare = rats.group->addChild("SpareRatScript");
    spare.setActive(false);
    spare.add<antagonist::playerRatBite>();

    parts.gameController->get<daycycle::startNewDay>().rats = rats.group;
    auto& gun = parts.player.camera->findDescendant("ShootRay")->get<player::shootGun>();
    gun.rat1 = rats.rats[0];
    gun.rat2 = rats.rats[1];
    return rats;
}

}  // namespace scenes
