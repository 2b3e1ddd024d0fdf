/*
 * Answers the player's presses on locks, cables, planks and bolts. lockUses pairs each object's
 * tag with a handler and, where one is needed, the item and the hint for its lack. Handlers that
 * free the exit door report to CheckExitDoor through noteLockOff, while others act on the garage,
 * playhouse, safe, cabinet or prison door. A finished target is destroyed or loses its tag, so
 * that it no longer matches its row.
 */
#include "house/cell_door.h"
#include "house/exit/exit_door.h"
#include "house/use/open_doors.h"
#include "platform/physics/joints.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/pick_up.h"
#include "player/items/targets.h"

namespace player {

using namespace targets;
using house::CheckExitDoor;

namespace {

// The counter goes up on every call, even if the flag was already set. Each lock must therefore
// report once, which is why the callers destroy or retire the target when its last part is off.
void noteLockOff(SceneObject& gameController, bool CheckExitDoor::*lock) {
    auto& door = gameController.get<CheckExitDoor>();
    door.*lock = true;
    ++door.counter;
}

}  // namespace

std::span<const PickUp::Use> PickUp::lockUses() {
    using P = PickUp;
    // Must be static: the span returned points into this array and outlives the call.
    static constexpr Use uses[] = {
        {"bluekabel", &P::cutHallCable, Item::avbitare, &P::NeedAvbitarTongText},
        {"bluekabelcellar", &P::cutCellarCable, Item::avbitare, &P::NeedAvbitarTongText},
        {"planka", &P::pryDoorPlank, Item::hammare, &P::NeedhammerText},
        {"exitdoor", &P::tryExitDoor, Item::exitKey, &P::NeedHusnyckelText, &P::doorLocked},
        {"hanglock", &P::openBarPadlock, Item::hanglockKey, &P::NeedhangLockKeyText},
        {"hanglockgarage", &P::openGaragePadlock, Item::hanglockKey, &P::NeedhangLockKeyText},
        {"phpadlock", &P::openPlayhousePadlock, Item::playhouseKey, &P::NeedplayhouseKeyText},
        {"dpadlock", &P::openCodePadlock, Item::padlockCode, &P::NeedpadlockCodeText},
        {"batteryholder", &P::tryBatteryLock},
        {"safedoor", &P::openSafe, Item::safeKey, &P::NeedsafeKeyText, &P::safeDoordoorLocked},
        {"vapenskopdoor", &P::openWeaponCabinet, Item::weaponKey, &P::NeedweaponKeyText, &P::safeDoordoorLocked},
        {"camera", &P::smashCamera, Item::hammare, &P::NeedhammerText},
        {"vind2lock", &P::openSpecialLock, Item::specialkey, &P::NeedSpecialKeyText},
        {"spak", &P::pullLever},
        {"lockmotor", &P::tryLockMotor},
        {"remoteLock", nullptr, Item::remote, &P::NeedRemoteControlText},  // The remote's own button opens it.
        {"sprint1", &P::drawBolt},
        {"sprint2", &P::drawBolt},
    };
    return uses;
}

void PickUp::cutHallCable(SceneObject& cable) {
    cutDoorCable(cable, *LampaDoor1, *avklipptKabel);
    noteLockOff(*gameController, &CheckExitDoor::lampa1ok);
}

void PickUp::cutCellarCable(SceneObject& cable) {
    cutDoorCable(cable, *LampaDoor2, *avklipptKabelCellar);
    noteLockOff(*gameController, &CheckExitDoor::lampa2ok);
}

// Shared by the hall and cellar cables. The lamp turns green, and destroying the cable keeps it
// from being cut and counted again.
void PickUp::cutDoorCable(SceneObject& cable, SceneObject& lamp, SceneObject& cutEnds) {
    sound(klippKabel);
    lamp.get<MeshRenderer>().material().color = {0, 1, 0, 1};
    cable.destroy();
    cutEnds.setActive(true);
}

/// The first use leaves a plank hanging by its hinge, and still tagged.
void PickUp::pryDoorPlank(SceneObject& plank) {
    sound(taBortPlanka);
    // The flag tells the first use from the second; it doesn't tell which plank was struck. Use
    // one sets planka1Bort and returns with the tag intact. Use two finds it set, removes the
    // hinge if there is one, sets planka2Bort and clears the tag, so the two uses add two to the
    // counter.
    if (!gameController->get<CheckExitDoor>().planka1Bort) {
        noteLockOff(*gameController, &CheckExitDoor::planka1Bort);
        return letFall(plank);
    }

    if (auto* hinge = plank.tryGet<HingeJoint>()) hinge->remove();
    noteLockOff(*gameController, &CheckExitDoor::planka2Bort);
    retire(plank);
}

// The locks aren't tested here, and the door keeps its tag, so a further press can start the
// routine again.
void PickUp::tryExitDoor(SceneObject&) {
    startRoutine(gameController->get<CheckExitDoor>().openExitdoor());
}

// Common to the four padlocks. Making the body non-kinematic lets physics drop it, and the cleared
// tag keeps the fallen padlock from being opened twice. What the lock was holding is left to the
// caller.
void PickUp::springPadlock(SceneObject& padlock) {
    letFall(padlock);
    sound(klippKabel);
    retire(padlock);
}

void PickUp::openBarPadlock(SceneObject& padlock) {
    springPadlock(padlock);
    letFall(*Bom);
    noteLockOff(*gameController, &CheckExitDoor::hangLockBort);
}

// Not one of the exit door's locks, so it sets a flag on openDoors and leaves the counter alone.
void PickUp::openGaragePadlock(SceneObject& padlock) {
    springPadlock(padlock);
    doorRayHolder->get<house::openDoors>().garageportLock = true;
}

void PickUp::openPlayhousePadlock(SceneObject& padlock) {
    springPadlock(padlock);
    playhouseDoor->setTag("innerdoorClosed");
}

void PickUp::openCodePadlock(SceneObject& padlock) {
    springPadlock(padlock);
    play(*DdoorLock, "DlockAnim");
    noteLockOff(*gameController, &CheckExitDoor::DpadlockBort);
}

// The row names no item, so the battery is checked here. Without it the lever still moves, with
// its failing clip, and the holder keeps its tag for another try.
void PickUp::tryBatteryLock(SceneObject& holder) {
    if (!inventory().havebattery) {
        showHint(*NeedbatteryText);
        return play(*batterySpak, "BattSpakNotOK");
    }
    play(holder, "BatteryLockOpen");
    noteLockOff(*gameController, &CheckExitDoor::batteryLockOk);
    play(*batterySpak, "BattSpakOK");
    inventory().useUp(Item::battery);
    batteryOnPlace->setActive(true);
    sound(placeBattery);
    retire(holder);
}

void PickUp::openSafe(SceneObject& door) {
    play(door, "safeDoorOpen");
    retire(door);
    sound(safeDoorOpen);
}

void PickUp::openWeaponCabinet(SceneObject& door) {
    play(door, "VapenDoorOpen");
    retire(door);
    sound(vapenDoorOpen);
}

void PickUp::smashCamera(SceneObject& camera) {
    kamera->setActive(false);
    kameraBroken->setActive(true);
    // With the player in prison only the camera model changes; the sight trigger and the bars'
    // colliders stay as they are.
    if (!playerInPrison) {
        kameraSeeTrigger->setActive(false);
        galler->get<Collider>().setEnabled(true);
        gallerColliders->setActive(false);
    }
    retire(camera);
    sound(hitCam);
}

void PickUp::openSpecialLock(SceneObject& lock) {
    play(*specialkeyLock, "vind2LockOpen");
    play(*specialkeyDoor, "vind2DoorOpen");
    // Lock and door each play their clip through their own AudioPlayer, not through sound().
    specialkeyLock->get<AudioPlayer>().playOneShot(vind2Lockopen);
    specialkeyDoor->get<AudioPlayer>().playOneShot(vind2Dooropen);
    specialkeyInPlace->setActive(true);
    inventory().useUp(Item::specialkey);
    retire(lock);
}

void PickUp::pullLever(SceneObject& lever) {
    play(lever, "Spak");
    retire(lever);
    noteLockOff(*gameController, &CheckExitDoor::extremeLockOk);
    extremeLockOn->setActive(false);
    extremeLockOff->setActive(true);
    sound(drarIspak);
}

// Changes nothing and keeps the tag, so the hint can be had again; it is pullLever that reports
// extremeLockOk.
void PickUp::tryLockMotor(SceneObject&) {
    showHint(*NeedFindSwitchText);
}

void PickUp::drawBolt(SceneObject& bolt) {
    // The tag decides which flag is set, so it has to be read before retire overwrites it below.
    auto& door = prisonDoor->get<house::prisonDoorOpenClose>();
    (bolt.tag() == "sprint1" ? door.sprint1Bort : door.sprint2Bort) = true;
    play(bolt, "sprintAnim");
    retire(bolt);
}

}  // namespace player
