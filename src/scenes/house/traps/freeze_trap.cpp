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
#include "scenes/days/day_cycle.h"
#include "scenes/days/screens.h"
#include "scenes/house/traps/hazards.h"

namespace scenes {
namespace {

using namespace platform;
using namespace common;

/// Cold gas that pours out, spreads low and hangs.
const ParticleStyle frostSteam{.perSecond = 70,
                               .lifeSeconds = 1.8f,
                               .speed = 1.6f,
                               .coneDegrees = 80,
                               .birthBox = {0.4f, 0.05f, 0.4f},
                               .acceleration = {0, -0.6f, 0},
                               .drag = 1.5f,
                               .startSize = 0.12f,
                               .endSize = 1.1f,
                               .startColor = {0.86f, 0.94f, 1, 0.75f},
                               .endColor = {0.8f, 0.88f, 0.95f, 0},
                               .variation = 0.5f};

void addFrost(const GameParts& parts, player::PlayerFreeze& freeze) {
    SceneObject& frost = parts.hud.root->addChild("FreezeScreen");
    frost.add<UiRect>(Placement{.stretch = {1, 1}, .order = screenOrder::blood});
    freeze.FreezeScreen = frost.add<Image>(parts.hud.root->scene().load(art::frostOverlay()));

    SceneObject& iceBreak = parts.player.soundBank->addChild("IceBreakSound");
    iceBreak.add<AudioPlayer>();
    iceBreak.add<daycycle::deactivateIceBreakSound>().iceBreak = iceBreak.scene().load(art::sounds::iceBreak());
    freeze.iceBreakSoundHolder = iceBreak;
}

/// For the tour: the frost at its thickest, over the box room.
void addFrostView(const GameParts& parts) {
    auto& view = parts.hud.root->addChild("FrostView").add<Viewpoint>("hazard-frost");
    view.showsInterface = view.usesGameCamera = true;
    view.prepare = [freeze = Ref(parts.gameController->get<player::PlayerFreeze>())](Application& app) {
        sitThroughFirstMorning(app);
        freeze->playerFreezeStuck();
        for (int frame = 0; frame < 60 * 9; ++frame) app.advance(1.0f / 60);
    };
}

}  // namespace

void rigFreezeTrap(SceneObject& trap, const ObjectTemplate& noiseMarker) {
    Scene& scene = trap.scene();
    auto& script = trap.add<house::freezeTrap>();
    script.spawnObject = noiseMarker;
    script.red = scene.load(art::items::freezeTrapPlate(false));
    script.green = scene.load(art::items::freezeTrapPlate(true));
    script.freezeSound = scene.load(art::sounds::freezeTrapFires());

    SceneObject& steam = trap.addChild("FrostSteam", {{0, 0.05f, 0}, lookRotation(axis::up)});
    steam.add<ParticleSystem>(frostSteam).emission = false;
    script.steam = steam;

    // The trap's own volumes are on the layer of items, which the player walks through; this one he steps on.
    SceneObject& plate = trap.addChild("TreadPlate", {{0, 0.15f, 0}});
    plate.setLayer(layers::meetsPlayerOnly);
    plate.add<BoxCollider>(Vec3(0.9f, 0.5f, 0.9f)).setTrigger();
}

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
}

}  // namespace scenes
