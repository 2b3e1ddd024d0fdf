/*
 * Builds a wall-mounted lock beside the linen room's door and the on-screen button that works it.
 * The button carries the UseRemote component, which holds references to all the rest: the door,
 * the two bolts, the lamp, the receiver's zone, the sound and the hint. The case is put into the
 * corridor's room, while the parts that change hang from a root object at the same pose. Last, the
 * button is handed to the pick-up and inventory components.
 */
#include "scenes/house/wiring/remote_lock.h"

#include "art/mechanisms/remote_lock.h"
#include "art/sounds/mechanisms.h"
#include "house/mechanisms/remote_lock.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/inventory.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::remoteLock;
using house::UseRemote;

constexpr Color lockedLamp{1, 0.08f, 0.05f, 1};
/// From the middle of the doorway to the middle of the case, along the wall.
constexpr float besideDoor = 0.75f, height = 2.3f;
/// How far the receiver hears the remote.
constexpr Vec3 hearing{6, 4, 5};

SceneObject& addPart(SceneObject& root, std::string_view name, const MeshRecipe& mesh, Vec3 at) {
    SceneObject& part = root.addChild(name, {at});
    part.add<MeshRenderer>(root.scene().load(mesh));
    return part;
}

// Works in the frame of the doorway's corridor face, so the lock follows the door if the plan
// changes. A doorway 2 wide would put the case at x = -(1 + 0.75) = -1.75.
Pose onTheWall() {
    const Opening& doorway = opening(Way::linenDoor);
    return doorway.faceIn(RoomId::corridor) * Pose{{-(doorway.size().x / 2 + besideDoor), height, 0}};
}

void addLockParts(SceneObject& root, UseRemote& remote) {
    // Both bolts use one mesh at two places, and just the shot one starts switched on.
    remote.doorLockClosed = addPart(root, "BoltShot", bolt(), boltShot);
    remote.doorLockOpen = addPart(root, "BoltDrawn", bolt(), boltDrawn);
    remote.doorLockOpen->setActive(false);
    remote.lamp = addPart(root, "Lamp", lamp(), lampAt);
    remote.lamp->get<MeshRenderer>().material().color = lockedLamp;

    // What the use ray and the items meet, for the hint that there is no keyhole.
    SceneObject& face = root.addChild("LockFace");
    face.setTag("remoteLock");
    face.setLayer(layers::seenOnly);
    face.add<BoxCollider>(caseSize + Vec3(0.1f), Vec3(0, 0, caseSize.z / 2));
    remote.doorLockCollider = face;

    SceneObject& zone = root.addChild("Receiver");
    zone.setLayer(layers::meetsPlayerOnly);
    // Shifted out by half its depth, the box starts at the wall: it reaches 5 into the corridor, 3
    // to either side, and 2 above and below the case's middle.
    zone.add<BoxCollider>(hearing, Vec3(0, 0, hearing.z / 2)).setTrigger();
    zone.add<house::remoteLocktrigger>();
    remote.doorLock = zone;

    SceneObject& clack = root.addChild("LockSound");
    auto& sound = clack.add<AudioPlayer>();
    sound.clip = root.scene().load(art::sounds::remoteLockOpens());
    // Switching the object on is what plays the clip, so it has to start switched off.
    sound.playWhenSwitchedOn = true;
    clack.setActive(false);
    remote.lockSound = clack;
}

void addViews(SceneObject& root, Ref<UseRemote> remote) {
    const Pose eye{{0.9f, -0.1f, 2.6f}, lookRotation(Vec3(-0.5f, 0.05f, -2.6f))};
    root.addChild("View", eye).add<Viewpoint>("room-corridor-remotelock");
    root.addChild("View", eye).add<Viewpoint>("room-corridor-remotelock-open").prepare = [remote](Application& app) {
        // Set by hand, since nobody walks into the receiver's zone for this view.
        remote->doorLock->get<house::remoteLocktrigger>().playerNearDoorLock = true;
        remote->TaskOnClick();
        app.advance(0.02f);
    };
}

}  // namespace

void addRemoteLock(Scene& scene, GameParts& parts) {
    const Pose wall = onTheWall();
    parts.house.building.room(RoomId::corridor).put(receiverCase(), wall);
    SceneObject& root = scene.create("RemoteLock", wall);

    SceneObject& button = hud::addButton(*parts.hud.remoteAndSprayButtonParent, "UseRemoteButton", art::Icon::remote,
                                         hud::slot::fire, Key::leftMouse);
    auto& remote = button.add<UseRemote>();
    remote.btn1 = button.get<Button>();
    remote.door = parts.house.doors.at(Way::linenDoor);
    remote.soundHolder = parts.player.soundBank;
    addLockParts(root, remote);

    remote.needToGetCloserText =
        hud::addHint(*parts.hud.texts, "NeedToGetCloserText", "Too far away. Get closer to the lock.");
    SceneObject& timer = root.addChild("RemoteText");
    // Copies the reference, so the hint must already have been made and stored in the remote.
    timer.add<house::remoteTextScript>().needToGetCloserText = remote.needToGetCloserText;
    remote.remoteTextHolder = timer;
    addViews(root, remote);

    parts.player.body->get<player::PickUp>().useRemoteButton = button;
    parts.gameController->get<player::InventoryController>().useRemoteButton = button;
}

}  // namespace scenes
