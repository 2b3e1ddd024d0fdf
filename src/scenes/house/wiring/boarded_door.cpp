/*
 * Hangs two static planks in front of the boarded door, each with a solid box, a wider trigger and
 * a plankaHitSpot, then makes the holder whose haveObjects refers to three HUD pictures and the
 * door. The HUD's root and the door are read from the parts, so both have to be made before this
 * runs.
 */
#include "scenes/house/wiring/boarded_door.h"

#include <fmt/format.h>

#include "art/materials/materials.h"
#include "house/doors/boarded_door.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/game_scene.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace platform;
using house::haveObjects;

constexpr Vec3 boardSize{3.3f, 0.28f, 0.06f};
/// Its own height on the wall, and how far it leans.
constexpr Vec2 boards[] = {{1.3f, 9}, {2.9f, -7}};

// The number goes into the model's name as well as its shape, so the two planks stay separate
// models: the nails sit at y 0 on plank 0 and at y 0.04 on plank 1.
MeshRecipe boardModel(int number) {
    return art::model(fmt::format("old_wing/door_board-{}", number), [number](art::Shape& shape) {
        const art::Shape wood = shape.with(art::materials::greyWood()).varied(0.3f);
        // Moved forward by half its thickness, so that the back lies on z = 0, against the wall.
        wood.box({0, 0, boardSize.z / 2}, boardSize, 0.015f);
        const art::Shape nails = shape.with(art::materials::rust());
        for (const float x : {-1.45f, 1.45f})
            nails.rod({x, 0.04f * float(number), boardSize.z}, {x, 0.04f * float(number), boardSize.z + 0.02f}, 0.025f);
    });
}

}  // namespace

SceneObject& addBoardedDoor(Scene& scene, GameParts& parts) {
    const Pose face = opening(Way::boardedDoor).faceIn(RoomId::oldHall);
    for (int i = 0; i < 2; ++i) {
        SceneObject& board =
            scene.create("PlankaHitSpot", face * Pose{{0, boards[i].x, 0.01f}, fromEuler({0, 0, boards[i].y})});
        board.setStatic(true);
        board.add<MeshRenderer>(scene.load(boardModel(i)));
        const Vec3 middle{0, 0, boardSize.z / 2};
        board.add<BoxCollider>(boardSize, middle);
        // Reaches 0.15 past the wood at each end and edge, and 0.3 in front and behind.
        board.add<BoxCollider>(boardSize + Vec3(0.3f, 0.3f, 0.6f), middle).setTrigger();
        board.add<house::plankaHitSpot>();
    }

    // The planks stay whole and the door boarded: nothing brings the pictures on, and none of its flags is set.
    SceneObject& holder = scene.create("HaveObjects", face);
    auto& have = holder.add<haveObjects>();
    SceneObject& hud = *parts.hud.root;
    have.handleBild = hud::addPicture(hud, "HandleBild", art::Icon::hold, {.size = {60, 60}});
    have.ironKlumpBild = hud::addPicture(hud, "IronKlumpBild", art::Icon::drop, {.size = {60, 60}});
    have.crowbarBild = hud::addPicture(hud, "CrowbarBild", art::Icon::use, {.size = {60, 60}});
    have.plankaDoorHolder = parts.house.doors.at(Way::boardedDoor);
    return holder;
}

}  // namespace scenes
