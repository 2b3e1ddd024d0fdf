/*
 * Builds the three weapons on top of a finished player, HUD and house, and hands out references to
 * what they are made of. Each builder returns the objects that others have to switch: the fire
 * button and the aim, or for the spray its button, cloud and hiss. enterInHands copies these into
 * both holders of hand parts, and wireSprayStops passes the spray's to the hiding places and the
 * day's end. The models in the hands, the scripts on the game controller and the hiding buttons
 * must exist beforehand, since they are looked up and used directly.
 */
#include "scenes/weapons/weapons.h"

#include "art/clips/recoil.h"
#include "art/items/weapon_effects.h"
#include "art/sounds/weapons.h"
#include "daycycle/capture_under_bed.h"
#include "daycycle/day_end.h"
#include "house/props/falling_props.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/viewpoint.h"
#include "player/body/footsteps.h"
#include "player/hiding/hide_button.h"
#include "player/items/item_table.h"
#include "player/items/pick_up.h"
#include "player/weapons/crossbow.h"
#include "player/weapons/pepper_spray.h"
#include "player/weapons/shotgun.h"
#include "scenes/game_scene.h"
#include "scenes/hud/widgets.h"
#include "scenes/items/catalogue.h"

namespace scenes {
namespace {

using namespace player;
namespace items = art::items;

/// Sinks this far into her: about a third of its length.
constexpr float boltDepth = 0.22f;
// The collider is centred at this radius less half the model's height, so its underside is level
// with the bottom of the model. For a model 0.06 high the centre is at 0.09 - 0.03 = 0.06, and the
// underside at -0.03.
constexpr float boltRadius = 0.09f;
/// Where the spray is aimed, on his line of sight: it crosses the crosshair there.
constexpr float sprayAimAhead = 4;

/// What shows and hides with one weapon.
struct Weapon {
    Ref<SceneObject> button, aim;
};

// A child of the camera, so it points wherever he looks. It starts switched off, and the
// references entered in the hands let them switch it on.
SceneObject& addAim(const PlayerParts& player, std::string_view name) {
    SceneObject& aim = player.camera->addChild(name);
    aim.setActive(false);
    return aim;
}

Weapon addShotgun(Scene& scene, const GameParts& parts, PickUp& hands) {
    SceneObject& button =
        hud::addButton(*parts.hud.fireButtonHolder, "ShootButton", art::Icon::fire, hud::slot::fire, Key::leftMouse);
    SceneObject& aim = addAim(parts.player, "ShootRay");

    // The firing script sits on the aim, not on the button: the button gets a small script of its
    // own that points back at the aim.
    auto& gun = aim.add<shootGun>();
    gun.SeeRay1 = aim;
    gun.Vorma = parts.vorma.root;
    gun.playerShootAnim = parts.player.camera;
    gun.shootButton = button;
    gun.ammoCheckHolder = parts.player.body;
    gun.shotgunAnim = hands.oldShotgunAnim;
    gun.soundHolder = parts.player.soundBank;
    gun.vormaHearSound = parts.noises.source;
    gun.noiceDP = parts.player.body;

    auto& press = button.add<shootGunButton>();
    press.shootHolder = aim;
    press.btn1 = button.get<Button>();

    SceneObject& model = *hands.oldShotgunAnim;
    // The clip is made around the model's present local position, so the model must already be in
    // its held place when this runs.
    model.get<ClipAnimation>().addClip("Shoot", scene.load(items::shotgunShoots(model.localPosition())));
    SceneObject& flash =
        model.findDescendant(items::barrelsName)->addChild(items::muzzleFlashName, {items::muzzleOnBarrels});
    flash.add<MeshRenderer>(scene.load(items::muzzleFlash())).heldInHand = true;
    // The flash object stays switched on, but a thousandth of its size is too small to be seen at
    // rest.
    flash.setLocalScale(Vec3(0.001f));
    // Joins the head-bobs in the ClipAnimation that buildPlayer put on the camera, so the player
    // has to be built first.
    parts.player.camera->get<ClipAnimation>().addClip(std::string(shootClip), scene.load(art::clips::gunKick()));
    return {button, aim};
}

/// In flight it passes into her body, and its point, a trigger, tells it that it has met her.
ObjectTemplate boltInFlight(Scene& scene, const ObjectTemplate& lying, const ObjectTemplate& marker) {
    // The two templates are captured by value, so the recipe does not depend on this function's
    // arguments.
    return scene.makeTemplate("ArrowInFlight", [lying, marker](SceneObject& bolt) {
        const Vec3 size = itemProp(Item::arrow).size;
        const std::string_view tag = kindOf(Item::arrow).tag;
        bolt.setTag(tag);
        // The bolt's solid body and its point are on different layers, because they meet different
        // things: the body must be able to pass into her while the point still reports the touch.
        bolt.setLayer(layers::bolt);
        bolt.addChild("Model", {axis::down * (size.y / 2)})
            .add<MeshRenderer>(bolt.scene().load(itemModel(Item::arrow)));
        // Round, so that a bolt that misses comes to lie on its side; and thick enough to be picked up again.
        bolt.add<CapsuleCollider>(boltRadius, size.z, Vec3(0, boltRadius - size.y / 2, 0), axis::forward);
        bolt.add<PhysicsBody>(0.2f).setAngularDrag(4);

        SceneObject& point = bolt.addChild("Point");
        // A tag belongs to one object, so the point needs its own for a script that looks at the
        // tag of what touched it.
        point.setTag(tag);
        point.setLayer(layers::item);
        // Moved 0.1 forward and made 0.2 longer than the bolt, the trigger ends level with the
        // tail and reaches 0.2 past the tip. For a length of 0.66 it runs from -0.33 to 0.53, so
        // it touches before the bolt's own end does.
        point.add<BoxCollider>(Vec3(0.4f, 0.3f, size.z + 0.2f), Vec3(0, 0, 0.1f)).setTrigger();

        auto& hit = bolt.add<arrowHit>();
        hit.depth = boltDepth;
        // The template of the lying arrow, distinct from the one in flight that is being described
        // here.
        hit.arrow = lying;

        bolt.add<AudioPlayer>();
        auto& landing = bolt.add<house::arrowFalls>();
        landing.ParentObject = bolt;
        landing.spawnObject = marker;
        landing.ObjectLjud = bolt.scene().load(lookOf(Item::arrow).landing());
    });
}

Weapon addCrossbow(Scene& scene, const GameParts& parts, PickUp& hands) {
    SceneObject& button =
        hud::addButton(*parts.hud.fireButtonHolder, "ArrowButton", art::Icon::fire, hud::slot::fire, Key::leftMouse);
    SceneObject& aim = addAim(parts.player, "ShootArrowRay");

    auto& bow = aim.add<ShootArrow>();
    bow.SeeRay = aim;
    bow.arrow = boltInFlight(scene, hands.newArrow, parts.noises.marker);
    // Hung on the bow's own model, so the place where bolts appear moves with the bow in his
    // hands.
    bow.bulletSpawn = hands.armborst->findDescendant("Model")->addChild("BoltSpawn", {items::boltTip});
    bow.shootButton = button;
    bow.gameController = parts.gameController;
    bow.laddad = hands.Armborstladdad;
    bow.Oladdad = hands.ArmborstOladdad;
    bow.Arrow = hands.arrowArmborst;
    bow.soundHolder = parts.player.soundBank;

    auto& press = button.add<shootArrowButton>();
    press.shootHolder = aim;
    press.btn1 = button.get<Button>();
    return {button, aim};
}

/// A fine orange mist that carries a few strides and dies on whatever it meets.
ParticleStyle pepperMist() {
    // At 220 a second, each living 0.8 s, about 176 particles are in the air at once. Without drag
    // they would go 14 * 0.8 = 11.2; the drag keeps them well short of that. They swell from 0.1
    // to 1.3 while their opacity falls to 0, so they fade rather than vanish. The player's layer
    // is not among those hit, so the mist is not stopped by the man who holds the can.
    return {.perSecond = 220,
            .lifeSeconds = 0.8f,
            .speed = 14,
            .coneDegrees = 11,
            .birthBox = Vec3(0.03f),
            .acceleration = {0, -1.2f, 0},
            .drag = 2,
            .startSize = 0.1f,
            .endSize = 1.3f,
            .startColor = {1, 0.62f, 0.32f, 0.6f},
            .endColor = {1, 0.78f, 0.6f, 0},
            .variation = 0.35f,
            .hitLayers = layerBit(layers::world) | layerBit(layers::vormaBody) | layerBit(layers::item)};
}

// Has no aim, unlike Weapon, but a cloud and a hiss that must be stopped separately.
struct Spray {
    Ref<SceneObject> button, cloud, hiss;
};

Spray addSpray(Scene& scene, const GameParts& parts, const PickUp& hands) {
    SceneObject& button = hud::addButton(*parts.hud.remoteAndSprayButtonParent, "SprayButton", art::Icon::spray,
                                         hud::slot::fire, Key::leftMouse);

    // Aimed from the nozzle at the crosshair, a few strides on.
    SceneObject& can = *hands.pepperspray->findDescendant("Model");
    SceneObject& cloud = can.addChild("PepperCloud", {{0, 0.41f, 0.1f}});
    const SceneObject& eye = *parts.player.camera;
    // The nozzle is off his line of sight, so the direction is taken from it to a point 4 ahead of
    // the eye. With the eye at the origin looking along z and the nozzle at (0.3, -0.3, 0.5), that
    // is (-0.3, 0.3, 3.5). It is worked out once, from the poses at building time, and afterwards
    // the cloud simply turns with the can.
    cloud.setRotation(lookRotation(eye.position() + eye.forward() * sprayAimAhead - cloud.position()));
    // Switched off before the particle system is added, so that no mist comes out until a spray
    // begins.
    cloud.setActive(false);
    cloud.add<ParticleSystem>(pepperMist());
    auto& blinding = cloud.add<PepperSprayHit>();
    blinding.vorma = parts.vorma.root;
    blinding.VormaClosetrigger = parts.vorma.blindSensor;

    // Under the cloud, so that it is silent whenever that is off.
    SceneObject& hiss = cloud.addChild("SprayHiss");
    auto& sound = hiss.add<AudioPlayer>();
    sound.clip = scene.load(art::sounds::pepperSprayHiss());
    // Switching the object on is what starts the sound, which is why the hiss has an object of its
    // own and is left off below.
    sound.playWhenSwitchedOn = true;
    sound.carry.placed = false;
    sound.setVolume(0.8f);
    hiss.setActive(false);

    // The spray views look this object up by name, so a change of name has to be made there too.
    SceneObject& charges = scene.create("SprayCharges");
    charges.add<checkSprayCounter>().sprayEmptyText =
        hud::addHint(*parts.hud.texts, "SprayEmptyText", "The pepper spray is empty.");

    auto& spraying = button.add<sprayPepper>();
    spraying.spray = cloud;
    spraying.soundHolder = hiss;
    spraying.btn1 = button.get<Button>();
    spraying.checkSpray = charges;
    return {button, cloud, hiss};
}

/// Coming out of hiding, and the day's end, cut a spray short.
void wireSprayStops(const GameParts& parts, const Spray& spray) {
    // Both scripts must already be on the game controller, and the bed, coffin and car buttons of
    // endDay already filled in: the loop below reads them from it.
    auto& end = parts.gameController->get<daycycle::endDay>();
    end.spraySoundHolder = spray.hiss;
    end.sprayButton = spray.button;
    parts.gameController->get<daycycle::playerCaughtUnderBed>().spraySoundholder = spray.hiss;

    for (const auto& place :
         {end.bedButton1, end.bedButton2, end.bedButton3, end.coffinButton1, end.coffinButton2, end.carButton}) {
        // Each hiding button gets all three parts, so it can silence the hiss, hide the button and
        // stop the cloud without asking the hands.
        auto& button = place->get<HideButton>();
        button.spraySoundholder = spray.hiss;
        button.sprayButton = spray.button;
        button.sprayParticle = spray.cloud;
    }
}

void enterInHands(const GameParts& game, const Weapon& shotgun, const Weapon& crossbow, const Spray& spray) {
    auto& hands = game.player.body->get<PickUp>();
    auto& inventory = game.gameController->get<InventoryController>();
    // PickUp and InventoryController each carry a HandParts of their own, so the same references
    // go into both; filling one would leave the other without the weapons. The casts give the list
    // a single element type.
    for (HandParts* parts : {static_cast<HandParts*>(&hands), static_cast<HandParts*>(&inventory)}) {
        parts->shootButton = shotgun.button;
        parts->shootRay = shotgun.aim;
        parts->arrowButton = crossbow.button;
        parts->shootArrowRay = crossbow.aim;
        parts->sprayButton = spray.button;
    }
    hands.sprayParticle = spray.cloud;
}

}  // namespace

void wireWeapons(Scene& scene, const GameParts& parts) {
    auto& hands = parts.player.body->get<PickUp>();
    const Weapon shotgun = addShotgun(scene, parts, hands);
    const Weapon crossbow = addCrossbow(scene, parts, hands);
    const Spray spray = addSpray(scene, parts, hands);
    // Must wait for all three builders, because it enters their results together.
    enterInHands(parts, shotgun, crossbow, spray);
    wireSprayStops(parts, spray);
    addWeaponViews(scene, parts);
}

}  // namespace scenes
