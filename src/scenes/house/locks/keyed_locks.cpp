/*
 * Sets up two strongboxes and two door locks away from the front door, and hands them to LockParts
 * and PickUp. Both strongboxes go through addStrongbox, which returns the door and the poses where
 * items can lie; a StrongboxDoor tells them apart. The house must have its doors hung first,
 * because two of them are looked up here.
 */
#include "art/locks/lock_clips.h"
#include "art/locks/strongboxes.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/house/fittings/leaf.h"
#include "scenes/house/locks/hardware.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace art::locks;
using namespace hardware;
using player::PickUp;

struct StrongboxParts {
    Ref<SceneObject> door;
    Pose shelf, floor;
};

// The view's callback keeps a copy, which holds no text of its own, so these must point at text
// that lives as long as the view. The callers pass literals.
struct StrongboxDoor {
    std::string_view view, tag, clip;
    float seconds;  ///< that it takes to swing open
};

StrongboxParts addStrongbox(Room& room, const Pose& wall, const Strongbox& box, const StrongboxDoor& kind) {
    constexpr float clearOfSkirting = 0.1f, openDegrees = -112;
    Scene& scene = room.object().scene();
    const Pose pose = room.put(box.carcass, wall * Pose{{0, 0, clearOfSkirting}});
    // Its solid laps over the rim of the mouth, so that no ray slips round its edges.
    constexpr float lap = 0.03f;
    // The door's corner at the hinge is the origin, so the box is shifted by half a width and down
    // by the lap: a door 1 wide gets a solid from x -0.03 to 1.03.
    const Bounds leaf = art::standing(box.doorSize + Vec3(2 * lap, 2 * lap, 0), {box.doorSize.x / 2, -lap, 0});
    SceneObject& door = addLeaf(scene, "StrongboxDoor", pose * Pose{box.hinge}, box.door, {&leaf, 1});
    door.setTag(kind.tag);
    // It swings out at whoever has unlocked it, and must neither shove him nor stand in anybody's way afterwards.
    door.setLayer(layers::seenOnly);
    addClip(door, std::string(kind.clip), art::clips::opening({.yaw = openDegrees, .seconds = kind.seconds}));

    // The points are meant from the strongbox's own origin, but the view hangs on the door's
    // mount, which sits at the hinge. Taking the hinge off makes up for that, and the mount stays
    // still while the door swings.
    const Vec3 from = Vec3(1.2f, 2.5f, 5.2f) - box.hinge, toward = Vec3(0, 1.9f, 1) - box.hinge;
    addView(*door.parent(), kind.view, from, toward);
    addView(*door.parent(), std::string(kind.view) + "-open", from, toward).prepare = [&door, kind](Application& app) {
        door.get<ClipAnimation>().play(kind.clip);
        letSettle(app);
    };
    // The first of the two shelves is the shelf proper and the second the floor of the box, both
    // turned into world poses.
    return {door, pose * box.shelves[0], pose * box.shelves[1]};
}

/// On a chain across the doorway.
SceneObject& addPlayhousePadlock(Scene& scene, HouseParts& house) {
    constexpr Vec3 shackle{0, 2.25f, 0.2f};
    SceneObject& doorway = scene.create("PlayhouseChain", opening(Way::playhouseDoor).faceIn(RoomId::yard));
    for (const float side : {-1.0f, 1.0f}) {
        // The bolt's height counts from the shackle, so the two ends of the chain move with the
        // padlock if it is hung higher.
        const Vec3 eye{side * chainEnd.x, shackle.y + chainEnd.y, 0.03f};
        house.building.room(RoomId::yard).put(eyeBolt(), doorway.pose() * Pose{eye});
    }
    addView(doorway, "yard-playhouse", {0.8f, 2.5f, 4}, {0, 2.2f, 0});
    return hangPadlock(doorway, "phpadlock", heartPadlock(), shackle);
}

SceneObject& addSpecialLock(Scene& scene, HouseParts& house, PickUp& hands) {
    const Pose pose = house.building.room(RoomId::landing).put(specialLockCase(), house.attic.specialLock);
    SceneObject& lock = scene.create("SpecialLock", pose);
    makeTarget(lock, "vind2lock", {{-0.5f, -0.55f, 0}, {0.5f, 0.55f, specialLockFace}});
    SceneObject& wheel = addPart(lock, "Wheel", specialLockWheel(), {{0, 0, specialLockFace}});
    addPart(lock.addChild("BarGuide", {{0, 0, 0.18f}}), "Bar", specialLockBar());
    addClip(lock, "vind2LockOpen", wheelWindsBar());
    lock.add<AudioPlayer>();

    hands.specialkeyLock = lock;
    hands.specialkeyDoor = house.doors.at(Way::spiderDoor);
    // A child of the wheel, so that the key turns with it.
    hands.specialkeyInPlace =
        addPart(wheel, "KeyInPlace", itemModel(Item::specialkey), {{0.03f, 0, 0.15f}, fromEuler({0, 180, -90})});
    hands.specialkeyInPlace->setActive(false);
    addView(lock, "landing-special", {0.8f, 0.3f, 3}, {-0.7f, 0, 0}).prepare = [&hands](Application&) {
        hands.specialkeyInPlace->setActive(true);
    };
    return lock;
}

}  // namespace

void addKeyedLocks(Scene& scene, GameParts& parts) {
    auto& hands = parts.player.body->get<PickUp>();
    HouseParts& house = parts.house;
    LockParts& locks = parts.locks;

    const StrongboxParts iron = addStrongbox(house.building.room(RoomId::store), house.cellar.safe, safe(),
                                             {"store-safe", "safedoor", "safeDoorOpen", 3});
    const StrongboxParts oak = addStrongbox(house.building.room(RoomId::study), house.ground.weaponCabinet,
                                            weaponCabinet(), {"study-cabinet", "vapenskopdoor", "VapenDoorOpen", 1.3f});
    locks.safeDoor = iron.door;
    locks.weaponCabinetDoor = oak.door;
    // Filled by position: this order has to match the fields of LockParts::Spots, since four poses
    // of one type would swap without an error.
    locks.spots = {iron.shelf, iron.floor, oak.shelf, oak.floor};

    locks.playhousePadlock = addPlayhousePadlock(scene, house);
    hands.playhouseDoor = house.doors.at(Way::playhouseDoor);
    locks.specialLock = addSpecialLock(scene, house, hands);
}

}  // namespace scenes
