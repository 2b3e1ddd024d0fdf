/*
 * Builds the old parlour's wardrobe, whose two leaves stand open, with a zone inside and a button
 * for the way out. One script sits on the zone and one on each leaf. All three derive from
 * `WardrobeParts` and share the same leaves, button and player, so they work on one set of
 * objects.
 */
#include "player/hiding/wardrobe.h"

#include "art/sounds/doors.h"
#include "scenes/hiding/hiding_places.h"
#include "scenes/house/fittings/leaf.h"
#include "scenes/house/wiring/zones.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace player;

// The same swing goes to the motion and to the leaf's starting yaw, so the leaf begins at the
// angle its motion is given for open.
SceneObject& hangOpen(Scene& scene, const art::MovingPart& part, const Pose& wardrobe, const house::Motion& motion) {
    SceneObject& leaf = addLeaf(scene, "OldWardrobeDoor", wardrobe * part.rest, part.mesh, part.prop.solids);
    addMotion(leaf, motion, {.yaw = part.swing});
    leaf.setLocalEulerAngles({0, part.swing, 0});
    return leaf;
}

}  // namespace

TwoLeafWardrobe addTwoLeafWardrobe(Scene& scene, GameParts& parts) {
    // Two leaves are asked for because `leaves[0]` and `leaves[1]` are both hung below.
    const art::Cabinet cabinet = art::wardrobe({.finish = art::Finish::oak, .leaves = 2});
    const Pose pose = parts.house.oldWing.wardrobe;
    Room& room = parts.house.building.room(RoomId::oldParlour);
    room.put(cabinet.carcass, pose);
    room.view("wardrobe", {7, 2.5f, 6.5f}, {5.5f, 2, 1});

    // The zone lies along the back, so that he is clear of the leaves by the time they move.
    const TwoLeafWardrobe wardrobe{
        .zone = addPlayerZone(scene, "WardrobeZone", Bounds::around(pose.apply({0, 1.8f, -0.5f}), {2.4f, 3, 0.3f})),
        .leafV = hangOpen(scene, cabinet.leaves[0], pose, wardrobeLeafV),
        .leafH = hangOpen(scene, cabinet.leaves[1], pose, wardrobeLeafH)};

    // It takes the same slot and key as the buttons from `addHideRig`, but belongs to another
    // group of the HUD.
    SceneObject& button =
        hud::addButton(*parts.hud.bedGroup, "WardrobeButton", art::Icon::comeOut, hud::slot::hide, Key::f);
    auto& wayOut = button.add<WardrobeButton>();
    wayOut.doorV = wardrobe.leafV;
    wayOut.player = parts.player.body;

    auto& zone = wardrobe.zone->add<triggerCloseGarderobdoor>();
    zone.gardeDoorsClose = scene.load(art::sounds::oldWardrobeClose());
    // Each leaf's script is given the opposite leaf. The opening sound goes to this one alone, so
    // it is not set twice for the pair.
    auto& watcherV = wardrobe.leafV->add<IfgarderobDoorOpens>();
    watcherV.gardeDoorH = wardrobe.leafH;
    watcherV.gardeDoorsOpen = scene.load(art::sounds::oldWardrobeOpen());
    auto& watcherH = wardrobe.leafH->add<IfHgarderobDoorOpens>();
    watcherH.gardeDoorV = wardrobe.leafV;
    // The list's type is spelled out because the three pointers have different types, from which a
    // bare braced list could not be deduced.
    for (WardrobeParts* script : std::initializer_list<WardrobeParts*>{&zone, &watcherV, &watcherH}) {
        script->doorV = wardrobe.leafV;
        script->doorH = wardrobe.leafH;
        script->doorButton = button;
        script->player = parts.player.body;
        script->nos = parts.merovel.root;
    }
    return wardrobe;
}

}  // namespace scenes
