/*
 * Builds the two coffins, one in the store and one in the yard, as hiding places with a hinged
 * lid. `addCoffin` puts the box in its room, takes the common rig from `addHideRig`, then adds the
 * button script and hangs the lid. `addCoffins` copies the results to her brain, the capture
 * script and the end of the day, which must exist by then.
 */
#include "player/hiding/coffins.h"

#include <fmt/format.h>

#include "art/mechanisms/coffin.h"
#include "daycycle/capture.h"
#include "daycycle/day_end.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/hiding/hide_rig.h"
#include "scenes/hiding/hiding_places.h"

namespace scenes {
namespace {

using namespace player;

/// The lid's local pitch. Her pull throws it to angles of her own, which are measured from this.
constexpr float shutPitch = -90;

// What differs between the two. `openPitch` is on the same scale as `shutPitch`: -172 is 82
// degrees from shut, and -186 is 96.
struct Coffin {
    std::string_view name;
    RoomId room;
    Pose pose;
    art::Finish finish;
    float openPitch;
};

// Hangs the lid already open. The caller gets the lid itself and not its mount, because the
// pitches apply to the lid.
SceneObject& addLid(Scene& scene, Room& room, const Coffin& coffin) {
    const art::Prop prop = art::hingedCoffinLid(coffin.finish);
    // The mount is pitched by +90 to cancel the shut lid's -90, so a shut lid lies square with the
    // coffin. At -172 it stands at 90 - 172 = -82 from there.
    const Pose mount = coffin.pose * Pose{art::coffinHinge, fromEuler({-shutPitch, 0, 0})};
    SceneObject& lid =
        scene.create("Mount", mount).addChild("CoffinLid", {Vec3(0), fromEuler({coffin.openPitch, 0, 0})});
    // The model is named after the room, which keeps the two finishes apart. A second coffin in
    // the same room would get the same name.
    lid.add<MeshRenderer>(scene.load(art::model(fmt::format("coffin/{}_lid", planOf(coffin.room).name), prop)));
    room.shade(prop, lid.pose());
    return lid;
}

template <class Button>
HidingPlace addCoffin(Scene& scene, GameParts& parts, const Coffin& coffin) {
    Room& room = parts.house.building.room(coffin.room);
    room.put(art::coffinBox(coffin.finish), coffin.pose);
    // `coffin.pose` is in world space, while the view's points are measured from the room's
    // origin, so that origin is subtracted from both.
    const Vec3 corner = room.toWorld(Vec3(0));
    room.view("coffin", coffin.pose.apply({-1.5f, 2.5f, 4.2f}) - corner, coffin.pose.apply({0, 1.4f, 0}) - corner);

    const HidingPlace place = addHideRig(scene, parts,
                                         {.buttonName = coffin.name,
                                          .viewName = "CoffinCam",
                                          .eye = coffin.pose * Pose{art::coffinEye},
                                          .viewYaw = coffinViewYaw,
                                          .comeOut = coffin.pose * Pose{{-0.3f, 0, 1.4f}},
                                          .edge = coffin.pose.apply({-0.3f, 0, 0.75f})});
    CoffinButton& button = place.button->add<Button>();
    wireHideButton(button, place, parts);
    button.inCoffin = place.rig;
    button.coffinLock = addLid(scene, room, coffin);
    // These are the same local pitches that the lid was built with; the script and the mount must
    // agree on them.
    button.lockRotXNer = shutPitch;
    button.lockRotXUpp = coffin.openPitch;
    return place;
}

}  // namespace

std::array<HidingPlace, 2> addCoffins(Scene& scene, GameParts& parts) {
    // A quarter turn about the coffin's own upright axis, with its position kept.
    const Pose facingEast = parts.house.yard.coffin * Pose{Vec3(0), fromEuler({0, 90, 0})};
    const HidingPlace store = addCoffin<coffinButton>(
        scene, parts, {"CoffinButton", RoomId::store, parts.house.cellar.coffin, art::Finish::walnut, -172});
    const HidingPlace yard = addCoffin<coffinButtonBackyard>(
        scene, parts, {"CoffinButtonBackyard", RoomId::yard, facingEast, art::Finish::weathered, -186});

    auto& brain = *parts.vorma.brain;
    // `wireHideButton` made `playerPosition` and `addCoffin` set `coffinLock`. They are read back
    // from the buttons so that she works with the very objects that the buttons use. The fields
    // with BY in their names take the yard's.
    const auto &inStore = store.button->get<CoffinButton>(), &inYard = yard.button->get<CoffinButton>();
    brain.coffintargetTemp4 = store.herSpot;
    brain.coffinHead1 = store.rig;
    brain.PlayerCoffinPos = inStore.playerPosition;
    brain.coffinLock = inStore.coffinLock;
    brain.coffintargetTempBY = yard.herSpot;
    brain.coffinHead2 = yard.rig;
    brain.PlayerCoffinBYPos = inYard.playerPosition;
    brain.coffinLockBY = inYard.coffinLock;

    auto& capture = parts.player.body->get<daycycle::playerCaught>();
    auto& dayEnd = parts.gameController->get<daycycle::endDay>();
    capture.CoffinButton1 = dayEnd.coffinButton1 = store.button;
    capture.CoffinButton2 = dayEnd.coffinButton2 = yard.button;
    return {store, yard};
}

}  // namespace scenes
