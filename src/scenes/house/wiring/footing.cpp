#include "scenes/house/wiring/footing.h"

#include "daycycle/sound/ambience_zones.h"
#include "player/body/controller.h"
#include "player/body/crouch.h"
#include "player/body/falling.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace player;

bool isCrawlSpace(RoomId room) {
    return planOf(room).height <= crawlHeight;
}

/// One box for each crawl space with its holes, since leaving any zone brings the button back. It stops short of the
/// holes' mouths, out of reach of someone who stands before them.
void addCrawlZones(Scene& scene, const HudParts& hud) {
    const auto add = [&](const Bounds& box) {
        addPlayerZone(scene, "CrawlZone", box.grown(-0.1f)).add<hideCrouchButton>().crouchButton =
            hud.crouchButtonParent;
    };
    for (const RoomPlan& room : roomPlans()) {
        if (!isCrawlSpace(room.id)) continue;
        Bounds box = room.bounds();
        for (const Opening& hole : openings()) {
            if (hole.touches(room.id)) box.add(hole.box);
        }
        add(box);
    }
    for (const Opening& hole : openings()) {
        if (hole.kind == OpeningKind::crawlHole && !isCrawlSpace(hole.from) && !isCrawlSpace(hole.to)) add(hole.box);
    }
}

/// Dropping through the loft's floor arms the thud in the bedroom below.
void addLandingZone(Scene& scene, const GameParts& parts) {
    const Opening& hole = opening(Way::loftHole);
    Bounds ground = hole.box.grown(1);
    ground.min.y = planOf(hole.to).floor();
    ground.max.y = ground.min.y + 1.5f;
    SceneObject& landing = addPlayerZone(scene, "LandingZone", ground);
    landing.add<playerLandBR>().soundHolder = parts.player.soundBank;
    landing.setActive(false);

    Bounds underHole = hole.box;
    underHole.max.y = underHole.min.y;
    underHole.min.y -= 0.5f;
    auto& drop = addPlayerZone(scene, "LoftDropZone", underHole).add<daycycle::fadeBGsoundsBR>();
    drop.Sound1 = parts.sound.bed(Ambience::attic);
    drop.Sound2 = parts.sound.bed(Ambience::house);
    drop.landSoundTrigger = landing;
}

/// Below the lip of the broken gable, where only someone who is already falling can be: air time adds up for good once
/// the timer is armed.
void addFallZone(Scene& scene, const GameParts& parts) {
    const float lip = opening(Way::brokenGable).box.min.y;
    const Bounds air = planOf(RoomId::gableCourt).areas.front().between(lip - 3, lip - 1);
    auto& zone = addPlayerZone(scene, "FallZone", air).add<stratFallTimer>();
    zone.player = parts.player.body;
    zone.Sound1 = parts.sound.bed(Ambience::attic);
    zone.Sound2 = parts.sound.bed(Ambience::yard);
}

/// It catches dropped things too, so it is not on the layer of the player's zones.
void addCatchFloor(Scene& scene, const GameParts& parts) {
    SceneObject& floor = scene.create("CatchFloor", {{20, floorOf(Level::cellar) - 10, 20}});
    floor.setTag(tags::catchFloor);
    floor.setStatic(true);
    floor.add<BoxCollider>(Vec3(400, 10, 400)).setTrigger();

    auto& reset = parts.player.body->get<playerResetFloor>();
    reset.playerResetPos = scene.create("PlayerResetPoint", standingOn(parts.house.playerStart));
    reset.Sound1 = parts.sound.bed(Ambience::cellar);
    reset.Sound2 = parts.sound.bed(Ambience::house);
}

}  // namespace

void wireFooting(Scene& scene, const GameParts& parts) {
    addCrawlZones(scene, parts.hud);
    addLandingZone(scene, parts);
    addFallZone(scene, parts);
    addCatchFloor(scene, parts);
}

}  // namespace scenes
