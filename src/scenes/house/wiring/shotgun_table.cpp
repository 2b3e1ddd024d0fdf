/*
 * Sets up the workshop table where the three shotgun parts are delivered, with a player zone round
 * it that carries the DeliverShotgunParts component. Everything that can appear on the table is
 * created at once but switched off, and the component is given those objects along with the
 * matching ones from the inventory. Two viewpoints switch the same objects on for their pictures.
 * The whole shotgun and the shells are also returned to the caller.
 */
#include "scenes/house/wiring/shotgun_table.h"

#include "art/sounds/props.h"
#include "platform/audio/audio_player.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/inventory.h"
#include "player/items/shotgun_table.h"
#include "scenes/game_scene.h"
#include "scenes/house/wiring/zones.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace common;
using player::Item;

/// A part as it lies on the table, each on its own spot along it.
SceneObject& addLaidPart(SceneObject& table, std::string_view name, Item part, float along) {
    // Turned a quarter about the vertical; only the place along the table's x differs from part to
    // part.
    SceneObject& laid = table.addChild(name, {{along, 0, 0}, fromEuler({0, 90, 0})});
    laid.add<MeshRenderer>(table.scene().load(itemModel(part)));
    laid.setActive(false);
    return laid;
}

// The preparations keep a plain reference to the zone, so it must still exist when a view is
// prepared.
void addViews(SceneObject& table, player::DeliverShotgunParts& zone) {
    const Pose eye{{0.3f, 0.9f, 2.3f}, lookRotation(Vec3(-0.3f, -1.0f, -2.3f))};
    table.addChild("View", eye).add<Viewpoint>("room-workshop-shotguntable-parts").prepare = [&zone](Application&) {
        for (auto part : {&zone.shotgunPart1Table, &zone.shotgunPart2Table, &zone.shotgunPart3Table})
            (*part)->setActive(true);
    };
    table.addChild("View", eye).add<Viewpoint>("room-workshop-shotguntable-whole").prepare = [&zone](Application&) {
        zone.Shotgun->setActive(true);
        zone.moreAmmo->setActive(true);
    };
}

}  // namespace

ShotgunTableParts addShotgunTable(Scene& scene, GameParts& parts) {
    const Pose& top = parts.house.cellar.shotgunTable;
    SceneObject& table = scene.create("ShotgunTable", top);

    // He comes up to the table from any side; its long side lies along x, so the box is axis-aligned either way.
    const float floor = planOf(RoomId::workshop).bounds().min.y;
    // The box stands on the workshop's floor, not on the table top: its middle is 1.2 up and it is
    // 2.4 high. It reaches 2.7 from the table's middle along x and 1.75 along z.
    SceneObject& zoneObject =
        addPlayerZone(scene, "ShotgunTableTrigger",
                      Bounds::around({top.position.x, floor + 1.2f, top.position.z}, {5.4f, 2.4f, 3.5f}));
    auto& zone = zoneObject.add<player::DeliverShotgunParts>();
    zoneObject.add<AudioPlayer>();
    auto& inventory = parts.gameController->get<player::InventoryController>();
    zone.gameController = parts.gameController;
    zone.shotgunPart1Table = addLaidPart(table, "ShotgunPart1Table", Item::gunDel1, -0.9f);
    zone.shotgunPart2Table = addLaidPart(table, "ShotgunPart2Table", Item::gunDel2, 0);
    zone.shotgunPart3Table = addLaidPart(table, "ShotgunPart3Table", Item::gunDel3, 0.9f);
    // Read from the inventory now, so its own fields must be filled before this function runs.
    zone.shotgunPart1Hand = inventory.gunDel1;
    zone.shotgunPart2Hand = inventory.gunDel2;
    zone.shotgunPart3Hand = inventory.gunDel3;
    zone.dropObjectButton = inventory.dropObjectButton;
    // The shotgun and the shells get no mesh or collider here, only a place on the table; whoever
    // receives them from the return value finds them switched off.
    zone.Shotgun = table.addChild("WholeShotgun", {{-0.2f, 0, 0}, fromEuler({0, 90, 0})});
    zone.Shotgun->setActive(false);
    zone.moreAmmo = table.addChild("MoreShells", {{0.9f, 0, 0.2f}, fromEuler({0, 20, 0})});
    zone.moreAmmo->setActive(false);
    zone.placeObjectSound = scene.load(art::sounds::toolLands());
    addViews(table, zone);
    return {zone.Shotgun, zone.moreAmmo};
}

}  // namespace scenes
