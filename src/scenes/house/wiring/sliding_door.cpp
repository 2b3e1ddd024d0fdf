#include "scenes/house/wiring/sliding_door.h"

#include "art/mechanisms/sliding_door.h"
#include "art/sounds/mechanisms.h"
#include "house/mechanisms/sliding_door.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::slidingDoor;
using house::doorSlide;
using house::tryckplatta;

/// Between the leaf and the wall it runs along.
constexpr float clearOfWall = 0.03f;
/// How high above the plate his feet still press it.
constexpr float pressingHeight = 1;
/// How far each plate reaches out into its room from the wall.
constexpr float plateDepth = 1.2f;

/// A plate in the floor of one room, and the volume over it that he presses. `near` and `far` are how far the volume
/// runs from the wall's face on this side, toward the room; the stone lies from `stoneFrom` to the far end.
struct PlateLie {
    std::string_view name;
    RoomId room;
    float width, near, far, stoneFrom;
};

void addPlate(Scene& scene, const PlateLie& lie, SceneObject& door, SceneObject& boardedDoor) {
    const Pose face = opening(Way::slidingDoor).faceIn(lie.room);
    const Vec2 stone{lie.width, lie.far - lie.stoneFrom};
    const Pose middle = face * Pose{{0, 0, (lie.stoneFrom + lie.far) / 2}};
    scene.create(std::string(lie.name) + "Stone", middle).add<MeshRenderer>(scene.load(plate(stone)));
    const Vec3 centre{0, pressingHeight / 2, (lie.near + lie.far) / 2};
    const Bounds above =
        Bounds::around(centre, {lie.width, pressingHeight, lie.far - lie.near}).transformed(face.matrix());
    SceneObject& zone = addPlayerZone(scene, lie.name, above);
    zone.add<AudioPlayer>();
    auto& plate = zone.add<tryckplatta>();
    plate.slideDoor = plate.soundHolder = door;
    plate.standOnPlatta = boardedDoor;
    plate.tryckplattaLjud = scene.load(art::sounds::pressurePlateClick());
}

void addViews(Scene& scene, const Pose& face, Ref<SceneObject> door) {
    const Pose eye = face * Pose{{-1.5f, 1.8f, 5.5f}, lookRotation(Vec3(1.5f, -0.3f, -5.5f))};
    scene.create("View", eye).add<Viewpoint>("room-old-hall-sliding-door");
    scene.create("View", eye).add<Viewpoint>("room-old-hall-sliding-door-open").prepare = [door](Application& app) {
        door->get<doorSlide>().plattaTryck = true;
        for (int frame = 0; frame < 100; ++frame) app.advance(0.02f);
    };
}

}  // namespace

void addSlidingDoor(Scene& scene, SceneObject& boardedDoor) {
    const Opening& doorway = opening(Way::slidingDoor);
    const Pose face = doorway.faceIn(RoomId::oldHall);
    const float leafFront = clearOfWall + leafSize.z;
    SceneObject& door = scene.create("SlidingDoor", face * Pose{{0, 0, leafFront - leafSize.z / 2}});
    door.add<MeshRenderer>(scene.load(leaf()));
    door.add<BoxCollider>(leafSize, Vec3(0, leafSize.y / 2, 0));
    auto& grinding = door.add<AudioPlayer>();
    grinding.clip = scene.load(art::sounds::stoneDoorSlide());
    door.add<doorSlide>();

    // She cannot work the plates, so her ways never lead through, open or shut: she is neither shut in nor struck.
    SceneObject& barrier = scene.create("StoneDoorBarrier", doorway.pose());
    barrier.add<NavObstacle>(doorway.size(), Vec3(0, doorway.size().y / 2, 0), true);

    // Whoever stands where the leaf runs is on one plate or the other, so it never moves into him: the hall's plate
    // is as wide as the leaf and runs up to the wall, and the vault's begins in the doorway, against the leaf's back.
    // The two volumes meet inside the doorway, so that the door stays open all the way through.
    const float wall = doorway.size().z;
    addPlate(scene, {"HallPlate", RoomId::oldHall, leafSize.x, -wall / 2, leafFront + plateDepth, leafFront}, door,
             boardedDoor);
    addPlate(scene, {"VaultPlate", RoomId::oldVault, doorway.size().x, -wall - clearOfWall, plateDepth, -wall}, door,
             boardedDoor);
    addViews(scene, face, door);
}

}  // namespace scenes
