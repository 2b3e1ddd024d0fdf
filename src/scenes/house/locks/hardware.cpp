/*
 * Small builders that the lock assemblies share: they hang drawn parts, look targets, falling
 * bodies, clips and camera views on scene objects. An object's own collider goes on before
 * makeDroppable, as in hangPadlock. letSettle runs the game on, so that what was set loose can
 * land.
 */
#include "scenes/house/locks/hardware.h"

#include "art/sounds/props.h"
#include "house/props/companions.h"
#include "platform/application.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"

namespace scenes::hardware {

SceneObject& addPart(SceneObject& parent, std::string_view name, const MeshRecipe& mesh, const Pose& local) {
    SceneObject& part = parent.addChild(name, local);
    part.add<MeshRenderer>(parent.scene().load(mesh));
    return part;
}

void makeTarget(SceneObject& object, std::string_view tag, const Bounds& box) {
    object.setTag(tag);
    object.setLayer(layers::seenOnly);
    object.add<BoxCollider>(box.size(), box.centre());
}

void makeDroppable(SceneObject& object, const Bounds& extent, const SoundRecipe& landing) {
    object.setLayer(layers::item);
    object.add<PhysicsBody>().setKinematic(true).setAngularDrag(1.5f);

    SceneObject& ear = object.addChild("Landing");
    ear.setLayer(layers::item);
    // Reaches a little past the solid, so the trigger can meet the floor when the object lands on
    // it.
    ear.add<BoxCollider>(extent.grown(0.03f).size(), extent.centre()).setTrigger();
    ear.add<AudioPlayer>();
    ear.add<house::onlySound>().ObjectLjud = object.scene().load(landing);
}

SceneObject& hangPadlock(SceneObject& parent, std::string_view tag, const art::locks::Padlock& padlock, Vec3 at) {
    SceneObject& lock = addPart(parent, "Padlock", padlock.mesh, {at});
    lock.setTag(tag);
    lock.add<MeshCollider>(padlock.hull);
    makeDroppable(lock, {{-0.3f, -0.7f, -0.06f}, {0.3f, 0, 0.06f}}, art::sounds::heavyIronLands());
    return lock;
}

void addClip(SceneObject& object, std::string name, const ClipRecipe& clip) {
    // A second clip joins the component that the first one brought, as with the two clips of the
    // battery switch.
    auto* clips = object.tryGet<ClipAnimation>();
    (clips ? *clips : object.add<ClipAnimation>()).addClip(std::move(name), object.scene().load(clip));
}

Viewpoint& addView(SceneObject& frame, std::string_view name, Vec3 from, Vec3 toward) {
    return frame.addChild("View", {from, lookRotation(toward - from)}).add<Viewpoint>("lock-" + std::string(name));
}

void letSettle(Application& app) {
    // Five seconds of play in 100 steps of 0.05, whether or not things have come to rest by then.
    for (int frame = 0; frame < 100; ++frame) app.advance(0.05f);
}

}  // namespace scenes::hardware
