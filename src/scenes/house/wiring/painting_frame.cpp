#include "scenes/house/wiring/painting_frame.h"

#include <fmt/format.h>

#include "art/furniture/fittings.h"
#include "art/items/items.h"
#include "daycycle/morning.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/inventory.h"
#include "player/items/painting_frame.h"
#include "scenes/game_scene.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace common;
using art::items::paintingPieceSize;

/// The tag that the hands know the frame by: they tell him that pieces are missing.
constexpr std::string_view frameTag = "tavelbitar";

/// Each piece hangs where it was cut from: 0 and 1 above, 2 and 3 below, as he faces the wall.
SceneObject& addPiece(SceneObject& root, int quarter) {
    const Vec2 offset{(quarter % 2 == 0 ? -0.5f : 0.5f) * paintingPieceSize.x,
                      (quarter < 2 ? 0.5f : -0.5f) * paintingPieceSize.y};
    // Laid face up with its top toward -z, the piece is stood up to face the room with its top toward the ceiling.
    SceneObject& piece =
        root.addChild(fmt::format("tb{}Ram", quarter + 1), {Vec3(offset.x, offset.y, 0.02f), fromEuler({90, 0, 0})});
    piece.add<MeshRenderer>(root.scene().load(
        art::model(fmt::format("items/painting_in_frame_{}", quarter + 1), art::items::paintingPiece(quarter))));
    piece.setActive(false);
    return piece;
}

/// Beside the frame rather than under it, since the frame is not there on every difficulty.
void addViews(Scene& scene, const Pose& wall, player::tavelbitTrigger& zone) {
    const Pose eye = wall * Pose{{0.4f, -0.9f, 3.4f}, lookRotation(Vec3(-0.4f, 0.8f, -3.4f))};
    scene.create("View", eye).add<Viewpoint>("room-parlour-emptyframe");
    scene.create("View", eye).add<Viewpoint>("room-parlour-emptyframe-whole").prepare = [&zone](Application&) {
        for (auto piece : {&zone.tb1Ram, &zone.tb2Ram, &zone.tb3Ram, &zone.tb4Ram}) (*piece)->setActive(true);
    };
}

}  // namespace

void addPaintingFrame(Scene& scene, GameParts& parts) {
    const Pose& wall = parts.house.ground.emptyFrame;
    const Vec2 opening{2 * paintingPieceSize.x, 2 * paintingPieceSize.y};
    const art::Prop frame = art::emptyPictureFrame(opening);

    // The day cycle hangs it for the difficulties that have the painting, and the zone goes with it.
    SceneObject& root = scene.create("EmptyFrame", wall);
    root.setActive(false);
    root.setTag(frameTag);
    root.add<MeshRenderer>(scene.load(art::model("furniture/empty_picture_frame", frame)));
    root.add<BoxCollider>(Vec3(frame.size.x, frame.size.y, 0.1f), Vec3(0, 0, 0.05f));
    parts.gameController->get<daycycle::startNewDay>().tavla = root;

    // He steps up to it across the bare floor below; the box is square in plan, so the wall it hangs on does not
    // matter.
    const Vec3 before = wall.apply({0, 0, 1.1f});
    const float floor = planOf(RoomId::parlour).bounds().min.y;
    SceneObject& zoneObject =
        addPlayerZone(scene, "PaintingFrameTrigger", Bounds::around({before.x, floor + 1.2f, before.z}, {2, 2.4f, 2}));
    zoneObject.setParent(&root);
    auto& zone = zoneObject.add<player::tavelbitTrigger>();
    auto& inventory = parts.gameController->get<player::InventoryController>();
    zone.gameController = parts.gameController;
    zone.tb1Ram = addPiece(root, 0);
    zone.tb2Ram = addPiece(root, 1);
    zone.tb3Ram = addPiece(root, 2);
    zone.tb4Ram = addPiece(root, 3);
    zone.tb1Hand = inventory.tb1;
    zone.tb2Hand = inventory.tb2;
    zone.tb3Hand = inventory.tb3;
    zone.tb4Hand = inventory.tb4;
    zone.dropObjectButton = inventory.dropObjectButton;
    zone.mittenRing = inventory.mittenRing;
    zone.soundHolder = parts.player.soundBank;
    addViews(scene, wall, zone);
}

}  // namespace scenes
