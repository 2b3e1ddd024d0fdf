#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// The locks that the player's hands work on. A target carries its tag and is aimed at by the middle of its first
/// collider.
///
/// The five code notes and five batteries take these spots, which no layout may use: `corridorChair`, `galleryBench`,
/// `bathroomStool`, `parlourPiano`, `laundryTable`, `pantryBarrel`, `garageDrum`, `landingCrate`, and the `stairsCrate`
/// of the attic and of the cellar.
struct LockParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object exitDoor;
    platform::Vec3 keyhole{0};  ///< a point of the door that no other target ever covers
    Object hallCable, cellarCable, barPadlock;
    std::array<Object, 2> planks;
    Object codePadlock, batteryLock, lockMotor;  ///< not active unless the difficulty asks for them
    Object lever;                                ///< in the yard, behind the four-screw plate

    Object safeDoor, weaponCabinetDoor, playhousePadlock, specialLock;
    /// Where items may lie behind those doors: on the surface itself.
    struct Spots {
        platform::Pose safeShelf, safeFloor;
        platform::Pose weaponShelf, weaponCabinetFloor;
    } spots;
};

/// The front door with every lock on it, their cables and lever, and the script that decides when it opens.
void addExitDoor(platform::Scene& scene, GameParts& parts);

/// The safe, the weapon cabinet, the playhouse's padlock and the lock of the spider's door.
void addKeyedLocks(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
