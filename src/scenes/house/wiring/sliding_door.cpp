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

void addPlate(Scene& scene, std::string_view name, const Pose& pose, SceneObject& door) {
    scene.create(std::string(name) + "Stone", pose).add<MeshRenderer>(scene.load(plate()));
    const Bounds above = Bounds::around({0, pressingHeight / 2, 0}, {plateSize.x, pressingHeight, plateSize.z})
                             .transformed(pose.matrix());
    SceneObject& zone = addPlayerZone(scene, name, above);
    zone.add<AudioPlayer>();
    auto& plate = zone.add<tryckplatta>();
    plate.slideDoor = plate.soundHolder = door;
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

void addSlidingDoor(Scene& scene, GameParts& parts) {
    const Pose face = opening(Way::slidingDoor).faceIn(RoomId::oldHall);
    SceneObject& door = scene.create("SlidingDoor", face * Pose{{0, 0, leafSize.z / 2 + clearOfWall}});
    door.add<MeshRenderer>(scene.load(leaf()));
    const Vec3 middle{0, leafSize.y / 2, 0};
    door.add<BoxCollider>(leafSize, middle);
    door.add<NavObstacle>(leafSize, middle, true);
    auto& grinding = door.add<AudioPlayer>();
    grinding.clip = scene.load(art::sounds::stoneDoorSlide());
    door.add<doorSlide>();

    addPlate(scene, "HallPlate", parts.house.oldWing.hallPlate, door);
    addPlate(scene, "VaultPlate", parts.house.oldWing.vaultPlate, door);
    addViews(scene, face, door);
}

}  // namespace scenes
