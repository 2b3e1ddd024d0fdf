/*
 * Sets up the freeze trap and what it does to the player. rigFreezeTrap turns an object it is
 * given into a working trap, with the script, both plate looks, the steam and a trigger to tread
 * on. addPlayerFreeze puts the frozen state on the game controller, wires it to the player, Vorma
 * and the HUD, and then adds the frost overlay, the sound of breaking ice and the views for the
 * tour. Those views play the running game forward in fixed steps until the moment they show.
 */
#include "house/traps/freeze_trap.h"
#include "art/interface/frost.h"
#include "art/items/weapons.h"
#include "art/sounds/hazards.h"
#include "art/sounds/mechanisms.h"
#include "daycycle/sound/sound_bank.h"
#include "platform/render/particle_system.h"
#include "platform/render/viewpoint.h"
#include "player/frost_overlay.h"
#include "player/items/inventory.h"
#include "player/items/pick_up.h"
#include "scenes/days/day_cycle.h"
#include "scenes/days/screens.h"
#include "scenes/house/traps/hazards.h"
#include "scenes/player/player_rig.h"

namespace scenes {
namespace {

using namespace platform;
using namespace common;

/// Cold gas that bursts out over the plate, then sinks and spreads over the floor.
const ParticleStyle frostSteam{.perSecond = 90,
                               .lifeSeconds = 1.6f,
                               .speed = 2.4f,
                               .coneDegrees = 170,
                               .birthBox = {0.4f, 0.05f, 0.4f},
                               .acceleration = {0, -0.5f, 0},
                               .drag = 3,
                               .startSize = 0.15f,
                               .endSize = 0.9f,
                               .startColor = {0.9f, 0.96f, 1, 0.7f},
                               .endColor = {0.82f, 0.9f, 0.98f, 0},
                               .variation = 0.5f};

// Fills in the two fields of `freeze` that need new objects: the overlay on the HUD and the holder
// of the ice sound. The caller sets all the others.
void addFrost(const GameParts& parts, player::PlayerFreeze& freeze) {
    SceneObject& frost = parts.hud.root->addChild("FreezeScreen");
    frost.add<UiRect>(Placement{.stretch = {1, 1}, .order = screenOrder::blood});
    freeze.FreezeScreen = frost.add<Image>(parts.hud.root->scene().load(art::frostOverlay()));

    SceneObject& iceBreak = parts.player.soundBank->addChild("IceBreakSound");
    iceBreak.add<AudioPlayer>();
    // The clip goes to this script and not to the AudioPlayer beside it, while `freeze` gets the
    // object that holds both.
    iceBreak.add<daycycle::deactivateIceBreakSound>().iceBreak = iceBreak.scene().load(art::sounds::iceBreak());
    freeze.iceBreakSoundHolder = iceBreak;
}

/// For the tour: the frost at its thickest, over the box room.
void addFrostView(const GameParts& parts) {
    auto& view = parts.hud.root->addChild("FrostView").add<Viewpoint>("hazard-frost");
    view.showsInterface = view.usesGameCamera = true;
    // The component is looked up here, while the scene is being built, so PlayerFreeze must
    // already be on the game controller. The Ref is what the callback keeps until the view is
    // prepared.
    view.prepare = [freeze = Ref(parts.gameController->get<player::PlayerFreeze>())](Application& app) {
        sitThroughFirstMorning(app);
        freeze->playerFreezeStuck();
        // 540 steps of a sixtieth make nine seconds of game time, run after the freeze has begun
        // so that the frost can build up.
        for (int frame = 0; frame < 60 * 9; ++frame) app.advance(1.0f / 60);
    };
}

/// Drops a freeze trap before him where he wakes, and lets it arm. From beside it, a view that `fire` may set off.
void viewTrap(SceneObject& eye, bool fire) {
    // The camera can be placed only inside this callback, because the trap it looks at does not
    // exist until the steps below have put it down.
    eye.get<Viewpoint>().prepare = [eye = Ref(eye), fire](Application& app) {
        sitThroughFirstMorning(app);
        SceneObject& gameController = app.scene().named(names::gameController);
        SceneObject& him = app.scene().named(names::player);
        him.get<player::PickUp>().takeInHand(player::Item::freezeTrap);
        gameController.get<player::InventoryController>().CheckInventory();
        // A second and a half of game time. The lookup by name that follows relies on the dropped
        // copy being in the scene by then.
        for (int frame = 0; frame < 90; ++frame) app.advance(1.0f / 60);
        const SceneObject& trap = app.scene().named("freezetrap(Clone)");
        // Measured from the trap along his own axes: 1.1 up, 1.1 further on in the direction he
        // faces and 0.7 to his right. The eye is thus about 1.7 from the trap and looks back
        // towards him.
        const Vec3 from = trap.position() + Vec3(0, 1.1f, 0) + him.forward() * 1.1f + him.right() * 0.7f;
        eye->setPose({from, lookRotation(trap.position() - from)});
        if (!fire) return;
        // He is set down on the spot where the trap lies, inside its tread plate. The 40 frames
        // are two thirds of a second, well under the 1.6 seconds that frostSteam gives a puff
        // before variation.
        him.setPosition(standingOn({trap.position()}).position);
        for (int frame = 0; frame < 40; ++frame) app.advance(1.0f / 60);
    };
}

void addTrapViews(const GameParts& parts) {
    // Each view gets its own eye and its own run of the game, so the armed picture does not depend
    // on the fired one.
    for (const bool fire : {false, true}) {
        SceneObject& eye = parts.hud.root->scene().create("FreezeTrapView");
        eye.add<Viewpoint>(fire ? "hazard-freeze-trap-fired" : "hazard-freeze-trap-armed");
        viewTrap(eye, fire);
    }
}

}  // namespace

// Expects a bare trap object without this script. The noise marker is passed on as a template for
// the script to spawn from.
void rigFreezeTrap(SceneObject& trap, const ObjectTemplate& noiseMarker) {
    Scene& scene = trap.scene();
    auto& script = trap.add<house::freezeTrap>();
    script.spawnObject = noiseMarker;
    script.red = scene.load(art::items::freezeTrapPlate(false));
    script.green = scene.load(art::items::freezeTrapPlate(true));
    script.freezeSound = scene.load(art::sounds::freezeTrapFires());

    // The rotation turns the emitter's forward axis straight up, so that the gas leaves the plate
    // upwards. Emission starts off, otherwise the trap would steam from the moment it is made; the
    // script holds the object so that it can turn it on.
    SceneObject& steam = trap.addChild("FrostSteam", {{0, 0.12f, 0}, lookRotation(axis::up)});
    steam.add<ParticleSystem>(frostSteam).emission = false;
    script.steam = steam;

    // The trap's own volumes are on the layer of items, which the player walks through; this one he steps on.
    SceneObject& plate = trap.addChild("TreadPlate", {{0, 0.15f, 0}});
    plate.setLayer(layers::meetsPlayerOnly);
    // Centred 0.15 up and 0.5 high, the box reaches from 0.1 below the trap's origin to 0.4 above
    // it, so feet level with the floor are inside it.
    plate.add<BoxCollider>(Vec3(0.9f, 0.5f, 0.9f)).setTrigger();
}

// The component has to be added first: addFrost writes into it and addFrostView fetches it from
// the game controller again.
void addPlayerFreeze(const GameParts& parts) {
    auto& freeze = parts.gameController->add<player::PlayerFreeze>();
    freeze.Vorma = parts.vorma.root;
    freeze.footstepScriptHolder = parts.player.camera;
    freeze.player = parts.player.body;
    freeze.crawlButtonParent = parts.hud.crouchButtonParent;
    freeze.joystick = parts.hud.joystickParent;
    freeze.allBedButtons = parts.hud.allBedButtons;
    freeze.doorRay = parts.hud.useButtonHolder;
    freeze.pickUpRay = parts.hud.pickUpButtonHolder;
    addFrost(parts, freeze);
    addFrostView(parts);
    addTrapViews(parts);
}

}  // namespace scenes
