#include "scenes/house/traps/bear_traps.h"

#include <fmt/format.h>

#include "art/interface/icons.h"
#include "art/sounds/mechanisms.h"
#include "art/sounds/traps.h"
#include "art/traps/bear_trap.h"
#include "daycycle/capture.h"
#include "daycycle/day_end.h"
#include "house/exit/exit_door.h"
#include "house/traps/bear_trap.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "platform/ui/control.h"
#include "player/body/look.h"
#include "scenes/days/day_cycle.h"
#include "scenes/game_scene.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace common;
using art::bearTrap::Kind;
using namespace house;

/// The iron trap and the nightmare's, which differ in looks and sound only.
struct TrapLook {
    Kind kind;
    std::string_view name;
    SoundRecipe (*snap)();
    SoundRecipe (*onFloor)();
};
constexpr TrapLook ironLook{Kind::iron, "BearTrap", art::sounds::bearTrapSnap, art::sounds::bearTrapOnFloor};
constexpr TrapLook livingLook{Kind::living, "BearTrapOrganic", art::sounds::livingTrapSnap,
                              art::sounds::livingTrapOnFloor};

/// What stops him, rays and what lands on it: the frame and the open jaws, low on the floor.
constexpr Vec3 solidSize{1.5f, 0.16f, 0.8f};
/// What he steps into, reaching down through the boards so that it touches the floor it lies on.
constexpr Vec3 jawsSize{0.7f, 0.45f, 0.7f};
constexpr float jawsCentre = 0.1f;
/// Wider than the solid by more than his girth, so that he is in it before he could bump into the trap.
constexpr Vec3 walkThroughSize{2.8f, 1.4f, 2.1f};

void addFigure(SceneObject& trap, Kind kind) {
    Scene& scene = trap.scene();
    SceneObject& body = trap.addChild(art::bearTrap::bodyPart);
    body.add<MeshRenderer>(scene.load(art::bearTrap::base(kind))).contactShadow = 0.55f;
    for (const auto& [name, yaw] : {std::pair{art::bearTrap::nearJaw, 0.0f}, {art::bearTrap::farJaw, 180.0f}}) {
        body.addChild(name, {art::bearTrap::hinge, fromEuler({0, yaw, 0})})
            .add<MeshRenderer>(scene.load(art::bearTrap::jaw(kind)));
    }
}

/// The living trap breathes as long as it writhes, softly enough that he hears it only close by.
void addBreath(SceneObject& trap) {
    auto& mouth = trap.addChild("Breath", {{0, 0.1f, 0}}).add<AudioPlayer>();
    mouth.carry = {.near = 1.5f, .far = 9};
    trap.get<ClipAnimation>().onEvent(
        std::string(art::bearTrap::breathEvent),
        [mouth = Ref(mouth), breath = trap.scene().load(art::sounds::livingTrapBreath())] {
            mouth->playOneShot(breath);
        });
}

void buildTrap(SceneObject& trap, const TrapLook& look, const ObjectTemplate& marker) {
    Scene& scene = trap.scene();
    trap.setTag(armedTrap);
    trap.setLayer(layers::trap);
    // The solid collider comes first: it is the one that he is let through.
    trap.add<BoxCollider>(solidSize, axis::up * (solidSize.y / 2));
    trap.add<BoxCollider>(jawsSize, axis::up * jawsCentre).setTrigger();
    trap.add<PhysicsBody>(4).setAngularDrag(6).setDrag(0.5f);
    trap.add<AudioPlayer>().carry = {.near = 4, .far = 40};
    auto& clips = trap.add<ClipAnimation>();
    clips.addClip(std::string(snapClip), scene.load(art::bearTrap::snapShut()));
    addFigure(trap, look.kind);

    auto& script = trap.add<BearTrap>();
    script.spawnObject = marker;
    script.ObjectLjud = scene.load(look.snap());
    script.BeartrapOnFloor = scene.load(look.onFloor());
    if (look.kind == Kind::living) {
        clips.addClip(std::string(livingClip), scene.load(art::bearTrap::writhing()));
        trap.add<organicBeartrap>();
        addBreath(trap);
    }

    // A body of its own keeps what enters the zone from being told to the trap, as though it had stepped into the jaws.
    SceneObject& zone = trap.addChild("WalkThrough");
    zone.setLayer(layers::meetsPlayerOnly);
    zone.add<BoxCollider>(walkThroughSize, axis::up * (walkThroughSize.y / 2)).setTrigger();
    zone.add<PhysicsBody>().setKinematic(true);
    zone.add<ignoreCollider>().trap = trap;
}

ObjectTemplate trapTemplate(Scene& scene, const TrapLook& look, const ObjectTemplate& marker) {
    return scene.makeTemplate(std::string(look.name),
                              [&look, marker](SceneObject& trap) { buildTrap(trap, look, marker); });
}

/// Over the hold slot, where the thumb that holds the button does not cover it.
constexpr Placement barPlace{
    .anchor = anchor::bottomRight, .offset = {-380, 292}, .size = {112, 12}, .pivot = anchor::centre};

void addButton(const GameParts& parts, TrapParts& traps) {
    SceneObject& button =
        hud::addHoldButton(*parts.hud.actionGroup, "BeartrapButton", art::Icon::freeTrap, hud::slot::hold, Key::e);
    button.setActive(true);
    button.get<Image>().setEnabled(false);
    button.get<HoldButton>().setEnabled(false);

    SceneObject& bar = parts.hud.actionGroup->addChild("BeartrapBar");
    bar.add<UiRect>(barPlace);
    traps.fill = bar.add<Image>(Sprite(), rgb(art::interfaceInk));
    traps.fill->setFillAmount(0);

    auto& release = button.add<removeBeartrap>();
    release.removeBar = traps.fill;
    release.rayHolder = parts.player.seeRay;
    traps.button = button;
    traps.bar = bar;
}

void addFreeingRay(Scene& scene, const GameParts& parts, const TrapParts& traps) {
    SceneObject& eyes = *parts.player.seeRay;
    if (!eyes.tryGet<AudioPlayer>()) eyes.add<AudioPlayer>();
    auto& ray = eyes.add<seeBearTrap>();
    ray.button = traps.button->get<Image>();
    ray.removeBar = traps.fill;
    ray.SeeRay = eyes;
    ray.player = parts.player.body;
    ray.joystick = parts.hud.joystickParent;
    ray.crawlButton = parts.hud.crouchButtonParent;
    ray.allBedButtons = parts.hud.allBedButtons;
    ray.removeBeartrapSound = scene.load(art::sounds::bearTrapPriedOpen());
    ray.removeBeartrapOrganicSound = scene.load(art::sounds::livingTrapPriedOpen());
}

/// Everything that takes his controls away takes these too, and the day's end gives them back.
void handOver(const GameParts& parts, const TrapParts& traps) {
    auto& capture = parts.player.body->get<daycycle::playerCaught>();
    capture.trapButton = traps.button;
    capture.trapBar = traps.bar;
    capture.removeBar = traps.fill;

    auto& end = parts.gameController->get<daycycle::endDay>();
    end.trapButton = traps.button;
    end.trapBar = traps.bar;
    end.trapButtonUI = traps.button->get<Image>();

    auto& door = parts.gameController->get<CheckExitDoor>();
    door.trapButton = traps.button;
    door.trapBar = traps.bar;
    door.removeBar = traps.fill;
}

/// Both traps open and shut on the boards of the hall, and the free button half held by a player in one.
void addViews(Scene& scene, const GameParts& parts, const TrapParts& traps) {
    const Pose floor{parts.house.waypoints[0]->position()};
    const Pose lying = floor * Pose{{0.6f, 0.3f, 0.4f}, fromEuler({0, 24, 0})};
    const Pose eye = floor * Pose{{-0.4f, 1.5f, -1.6f}};
    const Ref brain = parts.vorma.brain;
    // Open, as it springs, and shut: seconds after the snap.
    constexpr std::pair<std::string_view, float> moments[] = {{"open", -1}, {"snapping", 0.06f}, {"shut", 0.7f}};
    for (const auto& [kind, trap] : {std::pair{"iron", traps.ironTrap}, {"living", traps.livingTrap}}) {
        for (const auto& [moment, after] : moments) {
            auto& view = scene.create("TrapView", {eye.position, lookRotation(lying.position - eye.position)})
                             .add<Viewpoint>(fmt::format("trap-{}-{}", kind, moment), 50);
            view.prepare = [trap, lying, after, brain](Application& app) {
                sitThroughFirstMorning(app);
                brain->setEnabled(false);
                SceneObject& made = app.scene().instantiate(trap, lying);
                pass(app, 3.2f);
                if (after < 0) return;
                made.get<BearTrap>().beartrapShot = true;
                app.advance(0);
                pass(app, after);
            };
        }
    }

    auto& view = parts.hud.root->addChild("TrapView").add<Viewpoint>("screen-bear-trap");
    view.showsInterface = view.usesGameCamera = true;
    view.prepare = [trap = traps.ironTrap, brain, body = parts.player.body, camera = parts.player.camera,
                    button = traps.button, floor](Application& app) {
        sitThroughFirstMorning(app);
        brain->setEnabled(false);
        body->setPosition(standingOn(floor).position);
        app.scene().instantiate(trap, {body->position() + body->forward() * 0.6f + axis::down * 1.2f});
        pass(app, 1);
        camera->get<player::CameraFollowExample>().rotationx = -62;
        pass(app, 0.1f);
        auto& release = button->get<removeBeartrap>();
        release.PressButton = release.ray().destroyTrap = true;
        pass(app, 1);
    };
}

}  // namespace

TrapParts addBearTraps(Scene& scene, const GameParts& parts) {
    TrapParts traps;
    traps.ironTrap = trapTemplate(scene, ironLook, parts.noises.marker);
    traps.livingTrap = trapTemplate(scene, livingLook, parts.noises.marker);
    parts.vorma.brain->bearTrap = traps.ironTrap;
    parts.vorma.brain->bearTrapOrganic = traps.livingTrap;

    addButton(parts, traps);
    addFreeingRay(scene, parts, traps);
    handOver(parts, traps);
    addViews(scene, parts, traps);
    return traps;
}

}  // namespace scenes
