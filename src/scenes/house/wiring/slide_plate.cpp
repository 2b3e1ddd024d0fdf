/*
 * Builds the steel door's lock on the workshop wall and connects it to the door, its sound and the
 * shotgun. The fixed case goes into the room's own building, while the colliders and the two
 * moving parts hang under one root object on the same pose. A single SkjutplattaDoor holds the
 * references that tie them together, so the steel door and the camera's ShootRay must exist before
 * addSlidePlate runs.
 */
#include "scenes/house/wiring/slide_plate.h"

#include "art/mechanisms/slide_plate.h"
#include "art/sounds/mechanisms.h"
#include "house/mechanisms/slide_plate.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/weapons/shotgun.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::slidePlate;
using house::SkjutplattaDoor;

SceneObject& addPart(SceneObject& root, std::string_view name, const MeshRecipe& mesh, Vec3 home,
                     std::string_view clipName, const ClipRecipe& clip) {
    SceneObject& part = root.addChild(name, {home});
    part.add<MeshRenderer>(root.scene().load(mesh));
    // The name comes from SkjutplattaDoor's own constants, so the clip is stored under the name
    // that class declares.
    part.add<ClipAnimation>().addClip(std::string(clipName), root.scene().load(clip));
    return part;
}

/// What a bolt flies into stands out from the wall; what a shot strikes is the plate itself.
SkjutplattaDoor& addLock(SceneObject& root) {
    SceneObject& lock = root.addChild("SlidePlateLock");
    // This trigger reaches from the wall to 0.8 out, while the target below starts at the case's
    // front and ends 0.12 beyond it.
    lock.add<BoxCollider>(Vec3(caseSize.x, caseSize.y, 0.8f), Vec3(0, 0, 0.4f)).setTrigger();
    lock.add<AudioPlayer>();
    SceneObject& target = lock.addChild("Target");
    target.setTag("skjutplatta");
    target.setLayer(layers::shotOnly);
    target.add<BoxCollider>(Vec3(caseSize.x, caseSize.y, 0.12f), Vec3(0, 0, caseSize.z + 0.06f));
    return lock.add<SkjutplattaDoor>();
}

void addViews(SceneObject& root, Ref<SceneObject> lock) {
    const Pose eye{{-1.2f, 0.2f, 3.2f}, lookRotation(Vec3(1.6f, -0.3f, -3.2f))};
    root.addChild("View", eye).add<Viewpoint>("room-workshop-slideplate");
    root.addChild("View", eye).add<Viewpoint>("room-workshop-slideplate-open").prepare = [lock](Application& app) {
        lock->get<SkjutplattaDoor>().doorUnlocked = true;
        // Sixty steps of 0.02 advance the game by 1.2 in all, so the picture is taken after the
        // flag has had time to act.
        for (int frame = 0; frame < 60; ++frame) app.advance(0.02f);
    };
}

}  // namespace

void addSlidePlate(Scene& scene, GameParts& parts) {
    const Pose& wall = parts.house.cellar.slidePlate;
    parts.house.building.room(RoomId::workshop).put(lockCase(), wall);
    SceneObject& root = scene.create("SlidePlate", wall);
    SkjutplattaDoor& lock = addLock(root);
    lock.steelDoor = parts.house.doors.at(Way::steelDoor);
    lock.lockDel1 = addPart(root, "Plate", plate(), plateHome, SkjutplattaDoor::plateClip, plateSlides());
    lock.lockDel2 = addPart(root, "Bolt", bolt(), boltHome, SkjutplattaDoor::boltClip, boltDrawn());
    lock.unlockLjud = scene.load(art::sounds::slidePlateUnlock());
    addViews(root, lock.self());

    parts.player.camera->findDescendant("ShootRay")->get<player::shootGun>().Skjutplatta = lock.self();
}

}  // namespace scenes
