#pragma once

#include "scenes/house/plan/rooms.h"

namespace scenes {

// clang-format off
/// Every opening that something may want to hang a door in, bar or hide.
enum class Way {
    atticDoor, loftDoorway, eavesDoorway, cellDoorway, spiderDoor, brokenGable, loftHole, atticWell, atticStairsWell,
    boxRoomDoor, galleryArch, upperStairsDoorway, bedroom1Door, bedroom1BackDoorway, bedroom2Door, bedroom3Door,
    bookWall, bathroomDoor, linenDoor, ductFromBathroom, ductFromBoxRoom, crawlFromBedroom3, crawlFromStairs,
    galleryWell, upperStairsWell,
    exitDoor, parlourArch, diningDoor, diningBackDoorway, twoWayDoor, servingDoorway, pantryDoor, pantryCrawlHole,
    kitchenNiche, kitchenDoorway, studyDoor, studyBackDoorway, bookshelfNiche, secretDoor, secretDrop,
    groundStairsDoorway, backDoor, yardWindow, cellarWell, groundStairsWell,
    playhouseDoor, outhouseDoor, leverNiche,
    workshopArch, workshopDoorway, steelDoor, saunaDoor, garageDoor, garageBackDoorway, garagePort, brickWall,
    grating, coalHole, oldCoalHole, tunnelMouth, tunnelNiche, crowDoorway, oldWingDoorway, oldArch, oldLeftDoor,
    boardedDoor, slidingDoor,
    window,  ///< any of the boarded windows
};

enum class OpeningKind {
    doorway, arch, gap,  // no leaf; a gap has no frame either
    innerDoor, smallDoor, atticDoor, backDoor, twoWayDoor, steelDoor, saunaDoor, oldDoor, oldLeftDoor, exitDoor,
    slidingDoor, port,
    secret,       ///< has no frame, so that a piece of wall can fill it
    crawlHole,
    niche,        ///< a recess that leads nowhere
    climbWindow, window,
    floorHole,    ///< `from` is the room above
};
// clang-format on

/// As seen by someone who walks from `from` to `to`.
enum class Hinge { left, right };

/// A box of air cut through a wall or a floor.
struct Opening {
    Way way;
    OpeningKind kind;
    RoomId from, to;  ///< a door swings into `to`; a recess has the same room twice
    Bounds box;
    Wall heading = Wall::north;  ///< from `from` to `to`
    Hinge hinge = Hinge::left;
    bool recess = false;  ///< closed at its far side

    /// On the sill, midway between the jambs and through the wall, looking from `from` into `to`.
    Pose pose() const;
    /// The clear width and height, and the thickness of the wall.
    Vec3 size() const;
    /// As `pose`, but on the face of the wall in `room` and looking into that room.
    Pose faceIn(RoomId room) const;
    /// At the foot of the hinges, turned as `pose`. A shut leaf of that thickness, centred on this pose's x axis, is
    /// flush with the wall in `to`; it reaches toward +x from a left hinge and toward -x from a right one.
    Pose hingePose(float leafThickness) const;
    /// The sign of the yaw that opens the leaf.
    float swing() const { return hinge == Hinge::left ? -1 : 1; }

    bool joinsTwoRooms() const { return from != to; }
    bool touches(RoomId room) const { return from == room || to == room; }
    bool framed() const;
    /// The part of the box that is built and drawn with `room`. The two parts meet in the portal.
    Bounds shareOf(RoomId room) const;
};

std::span<const Opening> openings();
const Opening& opening(Way way);

}  // namespace scenes
