/*
 * Stands the microwave and the locker in their rooms and hangs each leaf through one shared
 * routine, which also sets up a shut and an open view of it. The microwave's leaf is tagged, and
 * its sparks are handed to the openDoors that the player's body must already carry. The locker is
 * sprung by a zone in front of it, which plays the swing and the bang on the leaf.
 */
#include "scenes/house/wiring/startles.h"

#include "art/mechanisms/microwave.h"
#include "art/sounds/doors.h"
#include "common/player_zone.h"
#include "house/doors/cabinet_watchers.h"
#include "house/use/open_doors.h"
#include "platform/render/particle_system.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"
#include "scenes/house/fittings/leaf.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace common;
using house::lockerdoorscript;

// Works once: it starts the swing and the bang together, then switches itself off. `door` must be
// set, with its clip and sound in place, before he can walk in.
class LockerZone : public PlayerZone {
public:
    Ref<SceneObject> door;

private:
    void onPlayerEnter() override {
        door->get<ClipAnimation>().play(lockerdoorscript::openClip);
        door->get<AudioPlayer>().play();
        self().setActive(false);
    }
};

/// Stands a cabinet of one leaf in the room and returns the leaf, which flies open with `clip`.
SceneObject& addSprungCabinet(Room& room, const art::Cabinet& cabinet, const Pose& pose, std::string_view leafName,
                              std::string_view clip) {
    Scene& scene = room.object().scene();
    // Only the first leaf is hung, so the cabinet must have at least one.
    const art::MovingPart& part = cabinet.leaves.front();
    room.put(cabinet.carcass, pose);
    SceneObject& leaf = addLeaf(scene, leafName, pose * part.rest, part.mesh, part.prop.solids);
    leaf.get<ClipAnimation>().addClip(std::string(clip),
                                      scene.load(art::clips::opening({.yaw = part.swing, .seconds = 0.4f})));

    // The view aims at half the carcass's height: for one 2 high, the eye is at 1.9 and looks down
    // to 1.
    const Vec3 eye{-0.9f, 0.9f, 2.6f};
    const Pose view = pose * Pose{eye + axis::up * cabinet.carcass.size.y / 2.0f, lookRotation(-eye)};
    const std::string name = "door-" + std::string(leafName);
    scene.create("View", view).add<Viewpoint>(name + "-shut", 72);
    // `clip` is kept as a view of the caller's characters, which must outlive this call, as a
    // literal's do.
    scene.create("View", view).add<Viewpoint>(name + "-open", 72).prepare = [leaf = Ref(leaf), clip](Application&) {
        leaf->get<ClipAnimation>().sample(clip, 1);
    };
    return leaf;
}

}  // namespace

void addMicrowave(Scene& scene, GameParts& parts) {
    const art::Cabinet oven = art::microwave();
    const Pose& pose = parts.house.ground.microwave;
    addSprungCabinet(parts.house.building.room(RoomId::kitchen), oven, pose, "MicrowaveDoor", "MicroDoorOpen")
        .setTag("microdoor");

    SceneObject& sparks =
        scene.create("MicrowaveSparks", pose * Pose{oven.leaves.front().spot, fromEuler({-25, 0, 0})});
    sparks.setActive(false);
    // Nothing trickles out, the whole shower being the one burst. Variation aside, a spark thrown
    // level falls 6 * 0.8 * 0.8 / 2 = 1.92 before it dies.
    sparks.add<ParticleSystem>(ParticleStyle{.additive = true,
                                             .perSecond = 0,
                                             .burst = 70,
                                             .lifeSeconds = 0.8f,
                                             .speed = 3,
                                             .coneDegrees = 70,
                                             .acceleration = {0, -6, 0},
                                             .startSize = 0.07f,
                                             .endSize = 0.02f,
                                             .startColor = {1, 0.9f, 0.6f, 1},
                                             .endColor = {1, 0.35f, 0.05f, 0},
                                             .variation = 0.7f});
    parts.player.body->get<house::openDoors>().microSparks = sparks;
}

void addLocker(Scene& scene, GameParts& parts) {
    const Pose& pose = parts.house.cellar.locker;
    SceneObject& door = addSprungCabinet(parts.house.building.room(RoomId::workshop), art::locker(), pose, "LockerDoor",
                                         lockerdoorscript::openClip);
    // The closing name is bound to a clip without motion, so playing it finds a clip but does not
    // swing the leaf back.
    door.get<ClipAnimation>().addClip(std::string(lockerdoorscript::closeClip), scene.load(art::clips::stillness()));
    door.get<AudioPlayer>().clip = scene.load(art::sounds::lockerBang());
    // The obstacle copies the leaf's own collider, so paths and bodies meet the same box.
    const auto& solid = door.get<BoxCollider>();
    door.add<NavObstacle>(solid.size(), solid.centre(), true);
    door.add<lockerdoorscript>();

    // Wide enough that the leaf has swung before he can be in its way.
    const Bounds before = Bounds::around({0, 1.5f, 2}, {4, 2, 3.4f}).transformed(pose.matrix());
    addPlayerZone(scene, "LockerZone", before).add<LockerZone>().door = door;
}

}  // namespace scenes
