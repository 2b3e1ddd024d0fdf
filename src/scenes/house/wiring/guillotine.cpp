/*
 * Assembles the guillotine under one root, which carries the stroke clip, with the blade, the
 * lever and the cutting place as its children. The cutting place holds the whole melon, the cut
 * one and the spot for the hidden item, all switched off at the start. The finished parts are then
 * handed to PickUp and openDoors, both of which must already be on the player's body.
 */
#include "scenes/house/wiring/guillotine.h"

#include "art/mechanisms/guillotine.h"
#include "art/sounds/mechanisms.h"
#include "house/mechanisms/guillotine.h"
#include "house/use/open_doors.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::guillotine;
using house::giljotinTrigger;

SceneObject& addPart(SceneObject& parent, std::string_view name, const MeshRecipe& mesh, const Pose& pose) {
    SceneObject& part = parent.addChild(name, pose);
    part.add<MeshRenderer>(parent.scene().load(mesh));
    return part;
}

void makeTarget(SceneObject& object, std::string_view tag, Vec3 size, Vec3 centre) {
    object.setTag(tag);
    object.setLayer(layers::seenOnly);
    object.add<BoxCollider>(size, centre);
}

void addBlade(SceneObject& root) {
    SceneObject& edge = addPart(root, bladeName, blade(), {bladeRaised});
    edge.setTag(giljotinTrigger::bladeTag);
    // The box stands on the blade's own origin, from 0 to 1 in height, and as a trigger it blocks
    // nothing on the way down.
    edge.add<BoxCollider>(Vec3(1.4f, 1, 0.1f), Vec3(0, 0.5f, 0)).setTrigger();
}

SceneObject& addLever(SceneObject& root) {
    SceneObject& handle = addPart(root, leverName, lever(), {leverPivot, fromEuler({leverRaised, 0, 0})});
    // Along the lever the box runs from 0.1 behind the pivot to 0.3 past the tip, so the handle is
    // easier to hit than its mesh.
    makeTarget(handle, giljotinTrigger::leverTag, {0.5f, 0.6f, leverLength + 0.4f}, {0, 0, leverLength / 2 + 0.1f});
    return handle;
}

giljotinTrigger& addCuttingPlace(SceneObject& root, const NoiseParts& noises) {
    SceneObject& place = root.addChild("CuttingPlace", {notch});
    place.add<BoxCollider>(Vec3(1, 0.6f, 0.3f)).setTrigger();
    place.add<AudioPlayer>();
    auto& cutting = place.add<giljotinTrigger>();
    cutting.melon = addPart(place, "MelonInPlace", itemModel(player::Item::melon), {});
    // Children are placed relative to the notch, so taking the notch away from the tray puts this
    // at the tray in the root's frame. The inside of the melon uses the same offset.
    cutting.deladMelon = addPart(place, "CutMelon", cutMelon(), {tray - notch});
    cutting.keyShow = place.addChild("InsideMelon", {tray - notch});
    for (const auto& hidden : {cutting.melon, cutting.deladMelon, cutting.keyShow}) hidden->setActive(false);
    cutting.Vorma = noises.vorma;
    cutting.spawnObject = noises.marker;
    cutting.ObjectLjud = root.scene().load(art::sounds::guillotineChop());
    return cutting;
}

void addViews(SceneObject& root, Ref<giljotinTrigger> cutting) {
    const auto view = [&](const std::string& name, Vec3 from, Vec3 toward) -> Viewpoint& {
        return root.addChild("View", {from, lookRotation(toward - from)}).add<Viewpoint>("room-yard-guillotine" + name);
    };
    view("", {3.6f, 2.5f, 6}, {0, 3.2f, 0});
    view("-melon", {1, 2.5f, 3}, {0, 1.7f, 0}).prepare = [cutting](Application&) { cutting->melon->setActive(true); };
    view("-cut", {1, 2.5f, 3}, {0, 1.7f, 0}).prepare = [cutting, root = Ref(root)](Application& app) {
        cutting->meloninPlace = true;
        root->get<ClipAnimation>().play("giljotinOn");
        // 60 steps of 0.02 give the stroke 1.2 seconds to run.
        for (int frame = 0; frame < 60; ++frame) app.advance(0.02f);
    };
}

}  // namespace

GuillotineParts addGuillotine(Scene& scene, GameParts& parts) {
    const Pose& stand = parts.house.yard.guillotine;
    parts.house.building.room(RoomId::yard).put(frame(), stand);
    SceneObject& root = scene.create("Guillotine", stand);
    root.add<ClipAnimation>().addClip("giljotinOn", scene.load(stroke()));
    addBlade(root);
    giljotinTrigger& cutting = addCuttingPlace(root, parts.noises);
    cutting.spak = addLever(root);
    addViews(root, cutting);

    auto& hands = parts.player.body->get<player::PickUp>();
    hands.giljotin = cutting.self();
    hands.melonInPlace = cutting.melon;
    hands.giljoCutArea = root.addChild("CutArea", {notch});
    // A separate object, as it needs its own tag and layer. Its box is wider, taller and deeper
    // than the trigger in the notch, and reaches 1.05 out in front.
    makeTarget(*hands.giljoCutArea, "giljocutarea", {1.4f, 0.9f, 1.3f}, {0, 0.35f, 0.4f});
    // Not the same object as the field of that name in PickUp: here it is the root with the clip,
    // there the cutting place.
    parts.player.body->get<house::openDoors>().giljotin = root;
    return {root, cutting.self(), cutting.keyShow};
}

}  // namespace scenes
