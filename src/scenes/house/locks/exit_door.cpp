/*
 * Assembles the front door with its locks, cables, lamps and yard lever, and wires them to the
 * scripts that work on them. addExitDoor puts up a frame object, and the helpers hang parts on it
 * in the frame's coordinates, noting them in LockParts, PickUp and CheckExitDoor. Several things
 * exist from the start in two states with one switched off, such as a cable and its cut ends. The
 * lever must stand before the lock motor, whose lamps reach out to it, and the views come last,
 * since they copy the finished LockParts.
 */
#include "house/exit/exit_door.h"

#include "art/locks/electric.h"
#include "art/locks/exit_door.h"
#include "art/locks/lock_clips.h"
#include "art/sounds/props.h"
#include "daycycle/morning.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/house/locks/hardware.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace art::locks;
using namespace hardware;
using house::CheckExitDoor;
using player::PickUp;

/// The cellar's cable goes through the hall's floor this far from the middle of the door.
constexpr float cableDrop = -3.75f;

// Hands the object back, so that it can wrap the call that makes it and the reference is kept
// while the object waits to be shown.
SceneObject& switchedOff(SceneObject& object) {
    object.setActive(false);
    return object;
}

/// Returns the slack, which can be cut, and the ends that are left of it.
std::pair<SceneObject&, SceneObject&> addFuseBox(Room& room, const Pose& pose, std::string_view tag) {
    room.put(fuseBox(), pose);
    SceneObject& box = room.object().scene().create("FuseBox", pose);
    SceneObject& slack = addPart(box, "Cable", cableSlack());
    makeTarget(slack, tag, slackBox);
    return {slack, switchedOff(addPart(box, "CutCable", cutCableEnds()))};
}

/// From a lamp along the lintel and onto the wall, toward the sign of `side`.
art::Path fromLamp(float side, std::initializer_list<Vec3> onward) {
    // The side mirrors just these three points: with -1 the cable starts at x -1.05 and reaches
    // the wall at -2.7. The onward points are appended as they are and must carry their own sign.
    art::Path path{
        {side * 1.05f, lampSocket.y, 0.33f}, {side * 2.46f, lampSocket.y, 0.33f}, {side * 2.7f, 4.6f, 0.12f}};
    path.insert(path.end(), onward);
    return path;
}

void addHallCable(SceneObject& frame, GameParts& parts, PickUp& hands) {
    constexpr Vec3 box{3.2f, 2.35f, 0.04f};
    Room& hall = parts.house.building.room(RoomId::hall);
    hall.put(blueCable(fromLamp(1, {{box.x, 4.3f, 0.12f}, box + cableExit})), frame.pose());
    // The cable is laid in the frame's coordinates, but addFuseBox creates its object in the scene
    // itself, so the box's place is multiplied onto the frame's pose.
    const auto [slack, ends] = addFuseBox(hall, frame.pose() * Pose{box}, "bluekabel");
    parts.locks.hallCable = slack;
    hands.avklipptKabel = ends;
    hands.LampaDoor1 = addPart(frame, "DoorLamp1", doorLampGlass(), {lampSocket});
}

/// It goes down through the floor, and comes out of the store's ceiling right below.
void addCellarCable(SceneObject& frame, GameParts& parts, PickUp& hands) {
    Building& building = parts.house.building;
    building.room(RoomId::hall)
        .put(blueCable(fromLamp(-1, {{cableDrop, 4.3f, 0.12f}, {cableDrop, 2, 0.14f}, {cableDrop, -0.1f, 0.16f}})),
             frame.pose());

    Room& store = building.room(RoomId::store);
    const Pose box = parts.house.cellar.blueCable;
    // Where the hall's cable comes down, measured along the right-hand axis of the store's box. A
    // point 2 to the right gives 2, and the cable then runs from x 2 near the ceiling through 1.9
    // to the box at 0. Deriving it keeps the two runs in line if the door or the box moves.
    const float hole = glm::dot(frame.pose().apply({cableDrop, 0, 0}) - box.position, box.rotation * axis::right);
    store.put(blueCable({{hole, 3.1f, 0.12f}, {hole - 0.1f, 1.7f, 0.12f}, {0, 1.5f, 0.12f}, cableExit}), box);
    const auto [slack, ends] = addFuseBox(store, box, "bluekabelcellar");
    addView(*slack.parent(), "store-cable", {1.5f, 0.2f, 4}, {0.8f, 0.4f, 0});
    parts.locks.cellarCable = slack;
    hands.avklipptKabelCellar = ends;
    hands.LampaDoor2 = addPart(frame, "DoorLamp2", doorLampGlass(), {lampSocket * Vec3(-1, 1, 1)});
}

/// The two cross above the lock. Each can swing down by the nail in its upper end, to hang beside the door.
SceneObject& nailPlank(SceneObject& frame, int number) {
    constexpr float slope = 20, nailAlong = 2;
    const float side = number == 0 ? 1 : -1;
    // The second plank lies 0.1 farther out than the first, so that the two can cross.
    const Vec3 nail{side * 2.15f, 4.25f, postFace + 0.07f + 0.1f * float(number)}, anchor{side * nailAlong, 0, 0};
    const Quat tilt = aroundAxis(axis::forward, side * slope);

    // Takes the turned anchor off the nail, so that the plank's nailed end and not its middle
    // lands there. For plank 0 the turn leaves about 1.88 of the 2 sideways, and the middle comes
    // to x 2.15 - 1.88 = 0.27.
    SceneObject& plank = addPart(frame, "DoorPlank", doorPlank(number), {nail - tilt * anchor, tilt});
    plank.setTag("planka");
    plank.add<BoxCollider>(plankSize);
    makeDroppable(plank, Bounds::around(Vec3(0), plankSize), art::sounds::plankLands());
    // Counted from the sloping rest position: 20 degrees of slope and 75 of swing make 95, just
    // past vertical. Plank 1 turns the other way, so min and max sort the limits into 0 to 75 for
    // one and -75 to 0 for the other.
    const float swing = side * (95 - slope);
    plank.add<HingeJoint>(HingeSettings{
        .anchor = anchor, .axis = axis::forward, .minAngle = std::min(0.0f, swing), .maxAngle = std::max(0.0f, swing)});
    plank.add<house::NailedPlank>();
    return plank;
}

void addBar(SceneObject& frame, LockParts& locks, PickUp& hands) {
    SceneObject& bar = addPart(frame, "DoorBar", doorBar(), {barRest});
    bar.add<BoxCollider>(barSize);
    makeDroppable(bar, Bounds::around(Vec3(0), barSize), art::sounds::ironBarLands());
    hands.Bom = bar;
    locks.barPadlock = hangPadlock(frame, "hanglock", brassPadlock(), barRest + Vec3(0, -0.06f, 0.15f));
}

SceneObject& addCodePadlock(SceneObject& frame, PickUp& hands) {
    SceneObject& lock = hangPadlock(frame, "dpadlock", codePadlock(), {-1.08f, 1.2f, 0.15f});
    addPart(lock, "Shackle", codeShackle());
    addClip(lock, "DlockAnim", shackleSprings());
    hands.DdoorLock = lock;
    return switchedOff(lock);
}

/// Carries the clips; the handle under it stands up until it is thrown.
SceneObject& addSwitch(SceneObject& parent, std::string_view name, Vec3 pivot) {
    SceneObject& mount = parent.addChild(name, {pivot});
    // The resting tilt is on the child, so the mount stays unturned and a target box given to it
    // stands straight.
    addPart(mount, "Handle", switchHandle(), {Vec3(0), aroundAxis(axis::right, handleUpDegrees)});
    return mount;
}

SceneObject& addBatteryLock(SceneObject& frame, PickUp& hands) {
    SceneObject& lock = addPart(frame, "BatteryLock", batteryLock(), {{-3.05f, 2.25f, 0.04f}});
    makeTarget(lock, "batteryholder", Bounds::around({0, 0, batteryLockSize.z / 2}, batteryLockSize));
    addPart(lock.addChild("BoltGuide", {{1.45f, 0.3f, -0.06f}}), "Bolt", lockBolt());
    addPart(lock, "RedPilot", pilotLamp(false), {batteryPilot});
    // Sits in the same place as the red lamp and is hidden by its scale instead of being switched
    // off, so it stays an active part that a clip can enlarge.
    addPart(lock, "Pilot", pilotLamp(true), {batteryPilot}).setLocalScale(Vec3(hiddenPilotScale));
    addClip(lock, "BatteryLockOpen", batteryBoltDrawn());

    SceneObject& lever = addSwitch(lock, "BatterySwitch", batterySwitch);
    lever.setLocalScale(Vec3(0.65f));
    addClip(lever, "BattSpakOK", handleThrown());
    addClip(lever, "BattSpakNotOK", handleSpringsBack());
    hands.batterySpak = lever;
    const Pose upright{batteryCradle + Vec3(0, 0.26f, -0.11f), fromEuler({-90, 180, 0})};
    hands.batteryOnPlace = switchedOff(addPart(lock, "BatteryInPlace", itemModel(Item::battery), upright));
    return switchedOff(lock);
}

SceneObject& addLever(Scene& scene, GameParts& parts) {
    const Opening& niche = opening(Way::leverNiche);
    // From the middle of the niche's lower edge in the yard, half its height up and its whole
    // depth back, 0.7 and 0.6 with the present cut. That centres the board on the niche's back
    // wall.
    const Pose back = niche.faceIn(RoomId::yard) * Pose{{0, niche.size().y / 2, -niche.size().z}};
    parts.house.building.room(RoomId::yard).put(leverBoard(), back);
    SceneObject& board = scene.create("LeverBoard", back);
    SceneObject& lever = addSwitch(board, "Lever", leverPivot);
    makeTarget(lever, "spak", {{-0.4f, -0.4f, -0.1f}, {0.4f, 0.55f, 0.25f}});
    addClip(lever, "Spak", handleThrown());
    addView(board, "yard-lever", {0.5f, 0.1f, 3}, Vec3(0));
    return lever;
}

/// Its two looks each have a lamp on the motor and one beside the lever.
SceneObject& addLockMotor(SceneObject& frame, const SceneObject& leverBoard, PickUp& hands) {
    SceneObject& motor = addPart(frame, "LockMotor", lockMotor(), {{0.68f, 2.2f, leafFace}});
    const auto addLook = [&](bool open) -> SceneObject& {
        SceneObject& look = motor.addChild(open ? "MotorDrawn" : "MotorShot");
        addPart(look, "Bolt", lockBolt(), {{open ? -0.2f : 0.3f, 0, 0.08f}});
        addPart(look, "Pilot", pilotLamp(open), {motorPilot});
        // setPose places this lamp at the lever in the yard although it hangs under the motor.
        // Showing or hiding a look therefore changes the lamps at both ends together.
        addPart(look, "LeverPilot", pilotLamp(open)).setPose(leverBoard.pose() * Pose{leverPilot});
        return look;
    };
    hands.extremeLockOn = addLook(false);
    makeTarget(*hands.extremeLockOn, "lockmotor", Bounds::around({0, 0, motorSize.z / 2}, motorSize));
    hands.extremeLockOff = switchedOff(addLook(true));
    return switchedOff(motor);
}

/// None lies behind a lock, since any of them can come with any layout.
void layNotesAndBatteries(Scene& scene, const HouseParts& house, CheckExitDoor& door) {
    const Pose notes[] = {house.upper.spots.corridorChair, house.ground.spots.parlourPiano,
                          house.cellar.spots.stairsCrate, house.attic.spots.stairsCrate,
                          house.upper.spots.galleryBench};
    const Pose batteries[] = {house.ground.spots.laundryTable, house.upper.spots.bathroomStool,
                              house.attic.spots.landingCrate, house.ground.spots.pantryBarrel,
                              house.cellar.spots.garageDrum};
    // One index runs through four arrays. Both lists of spots hold five, so the door's battery
    // array may not be longer than that, nor longer than padlockCodePL.
    for (std::size_t i = 0; i < door.battery.size(); ++i) {
        door.padlockCodePL[i] = switchedOff(layItem(scene, Item::padlockCode, notes[i]));
        door.battery[i] = switchedOff(layItem(scene, Item::battery, batteries[i]));
    }
}

// The player, Vorma, the HUD and the controller's startNewDay must be in place, and
// CantopenDoorYetText set, before this runs, because the values are taken over here once.
void wireEscape(const GameParts& parts, const PickUp& hands, CheckExitDoor& door) {
    door.Vorma = parts.vorma.root;
    door.VormaSkin = parts.vorma.skin;
    door.VormaBone = parts.vorma.bones;
    door.player = door.dooropener = door.seeHolder = parts.player.body;
    door.footstepScriptHolder = parts.player.camera;
    door.soundHolder = parts.player.soundBank;
    door.swipe = parts.hud.lookPad->self();
    door.joystick = parts.hud.joystickParent;
    door.crouchButton = parts.hud.crouchButtonParent;
    door.CantopenDoorYetText = hands.CantopenDoorYetText;
    door.blackScreenTexture = parts.gameController->get<daycycle::startNewDay>().blackScreenTexture;
}

/// With every lock on, and with the loose ones off.
void addDoorViews(SceneObject& frame, const LockParts& locks, const PickUp& hands) {
    constexpr Vec3 from{0.6f, 2.5f, 5.4f}, toward{0, 2.5f, 0};
    // Holds its own copy of the references, so it can run long after addDoorViews has returned.
    // The motor is switched on through its parent, as lockMotor names the closed look under it,
    // which is unseen while the motor is off.
    const auto lockUp = [locks](Application&) {
        for (const auto& lock : {locks.codePadlock, locks.batteryLock, Ref(locks.lockMotor->parent())})
            lock->setActive(true);
    };
    addView(frame, "hall-door", from, toward).prepare = lockUp;
    // PickUp is held by reference and read when the picture is prepared, so it has to live as long
    // as the view.
    addView(frame, "hall-door-undone", from, toward).prepare = [=, &hands](Application& app) {
        lockUp(app);
        for (const auto& loose : {locks.planks[0], locks.barPadlock, locks.codePadlock, hands.Bom}) {
            // No longer kinematic, these fall; the first plank keeps its hinge and swings down on
            // its nail.
            loose->get<PhysicsBody>().setKinematic(false);
        }
        locks.planks[1]->get<HingeJoint>().remove();
        for (const auto& shown : {hands.avklipptKabel, hands.batteryOnPlace, hands.extremeLockOff})
            shown->setActive(true);
        for (const auto& hidden : {locks.hallCable, hands.extremeLockOn}) hidden->setActive(false);
        locks.batteryLock->get<ClipAnimation>().play("BatteryLockOpen");
        hands.batterySpak->get<ClipAnimation>().play("BattSpakOK");
        hands.LampaDoor1->get<MeshRenderer>().material().color = {0, 1, 0, 1};
        letSettle(app);
    };
}

}  // namespace

void addExitDoor(Scene& scene, GameParts& parts) {
    auto& hands = parts.player.body->get<PickUp>();
    auto& door = parts.gameController->add<CheckExitDoor>();
    LockParts& locks = parts.locks;

    const Pose threshold = parts.house.building.room(RoomId::hall).put(exitDoor(), parts.house.ground.exitDoor);
    SceneObject& frame = scene.create("ExitDoorFrame", threshold);
    locks.keyhole = threshold.apply(keyhole);
    locks.exitDoor = frame.addChild("ExitDoor");
    locks.exitDoor->setTag("exitdoor");
    locks.exitDoor->setStatic(true);
    // Centred 0.2 behind the leaf's face with a thickness of 0.4, so its front is flush with that
    // face. Half the height up, it stands on the threshold.
    locks.exitDoor->add<BoxCollider>(Vec3(leafSize, 0.4f), Vec3(0, leafSize.y / 2, leafFace - 0.2f));

    addHallCable(frame, parts, hands);
    addCellarCable(frame, parts, hands);
    locks.planks = {nailPlank(frame, 0), nailPlank(frame, 1)};
    addBar(frame, locks, hands);
    locks.lever = addLever(scene, parts);
    door.extraLock = locks.codePadlock = addCodePadlock(frame, hands);
    door.extraLockHard = locks.batteryLock = addBatteryLock(frame, hands);
    door.extraLockExtreme = addLockMotor(frame, *locks.lever->parent(), hands);
    locks.lockMotor = hands.extremeLockOn;
    layNotesAndBatteries(scene, parts.house, door);
    wireEscape(parts, hands, door);

    addDoorViews(frame, locks, hands);
}

}  // namespace scenes
