/*
 * Builds two plates screwed to walls, one in the kitchen with two screws and one in the yard with
 * four, and hands each to the player's PickUp. Both go through the same steps: the plate is hung
 * as a kinematic body just off its wall, its screws are added as tagged children that can turn and
 * sound, and the screws are stored in the plate's component. Each plate also gets two viewpoints,
 * one of it hanging and one prepared by undoing its screws and running the game on. The player's
 * body must already carry its PickUp.
 */
#include "scenes/house/wiring/screw_plates.h"

#include <fmt/format.h>

#include "art/mechanisms/screw_plates.h"
#include "art/sounds/mechanisms.h"
#include "house/mechanisms/screw_plates.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::screwPlate;
using house::skruvplatta;
using house::skruvplattaOutside;

/// From the edges to the middle of each screw.
constexpr float inset = 0.11f;
/// It stands this far off the wall, so that it drops clear of it.
constexpr float offTheWall = 0.01f;

// What differs between the two plates; the depth is the shared thickness. The name serves both the
// scene object and the mesh recipe, and the room only goes into the names of the views.
struct PlateLook {
    std::string_view name;
    Vec2 size;
    RoomId room;
};

/// The screws in the order of their flags: the kitchen's two at opposite corners, the yard's four about.
std::vector<Vec2> corners(Vec2 size, int screws) {
    // Measured from the plate's middle: the kitchen's 1.45 by 1.25 gives 0.615 and 0.515, so its
    // screws sit at (-0.615, 0.515) and (0.615, -0.515). Any count other than two gets all four
    // corners, clockwise from the upper left.
    const Vec2 half = size / 2.0f - inset;
    if (screws == 2) return {{-half.x, half.y}, {half.x, -half.y}};
    return {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
}

// The screw sits on the plate's front face as its child, so it goes wherever the plate goes. Its
// collider is wider than the gap to the plate's edge, 0.22 across, and reaches out in front of the
// face.
SceneObject& addScrew(SceneObject& plate, Vec2 at, std::string_view tag, std::string_view clip) {
    SceneObject& screw = plate.addChild(fmt::format("Screw-{}", tag), {{at, thickness}});
    screw.setTag(tag);
    screw.setLayer(layers::seenOnly);
    screw.add<BoxCollider>(Vec3(0.22f, 0.22f, 0.1f), Vec3(0, 0, 0.03f));
    screw.addChild(screwHead).add<MeshRenderer>(plate.scene().load(art::screwPlate::screw()));
    auto& turning = screw.add<ClipAnimation>();
    turning.addClip(std::string(clip), plate.scene().load(screwTurnsOut()));
    auto& sound = screw.add<AudioPlayer>();
    // The sound hangs on an event in the clip, so it keeps time with the turning whoever starts
    // the animation. The grinding is loaded here, once, and not when the screw bites.
    turning.onEvent(
        std::string(screwBites),
        [sound = Ref(sound), grind = plate.scene().load(art::sounds::screwTurnsOut())] { sound->playOneShot(grind); });
    return screw;
}

template <class Plate>
Plate& addPlate(Scene& scene, const Pose& wall, const PlateLook& look) {
    // Everything on the plate is placed from its back face at z = 0, which is why the collider
    // below is centred at half the thickness.
    SceneObject& plate = scene.create(look.name, wall * Pose{{0, 0, offTheWall}});
    plate.setLayer(layers::item);
    plate.add<MeshRenderer>(scene.load(art::screwPlate::plate(std::string(look.name), look.size)));
    plate.add<BoxCollider>(Vec3(look.size, thickness), Vec3(0, 0, thickness / 2));
    // Kinematic, so that gravity leaves it hanging until something releases the body.
    plate.add<PhysicsBody>(4.0f).setKinematic(true);

    // The direction is the eye's own offset turned round, so the view is centred on the plate;
    // move one and the other must follow.
    const Pose eye{{0.5f, -0.2f, 2.2f}, lookRotation(Vec3(-0.5f, 0.2f, -2.2f))};
    const std::string view = fmt::format("room-{}-screwplate", planOf(look.room).name);
    scene.create("View", wall * eye).add<Viewpoint>(view);
    return plate.add<Plate>();
}

/// The tour's look at a plate after its last screw came out.
void viewDropped(Scene& scene, const Pose& wall, const PlateLook& look, Ref<skruvplatta> plate,
                 std::function<void()> undoAll) {
    // Aimed low on purpose: where the line of sight meets the wall's plane it is 1.3 below the
    // plate's middle, toward where it falls.
    const Pose eye{{0.8f, 0.3f, 3.2f}, lookRotation(Vec3(-0.8f, -1.6f, -3.2f))};
    const std::string name = fmt::format("room-{}-screwplate-dropped", planOf(look.room).name);
    scene.create("View", wall * eye).add<Viewpoint>(name).prepare = [plate, undoAll](Application& app) {
        undoAll();
        // Four seconds of game time, 200 steps of 0.02, for the screws to turn out and the plate
        // to drop.
        for (int frame = 0; frame < 200; ++frame) app.advance(0.02f);
    };
}

void addKitchenPlate(Scene& scene, GameParts& parts) {
    constexpr PlateLook look{"KitchenScrewPlate", {1.45f, 1.25f}, RoomId::kitchen};
    const Pose& wall = parts.house.ground.twoScrewPlate;
    auto& plate = addPlate<skruvplatta>(scene, wall, look);
    const auto at = corners(look.size, 2);
    plate.Screw1 = addScrew(plate.self(), at[0], "screw1", "Screw1Open");
    plate.Screw2 = addScrew(plate.self(), at[1], "screw2", "Screw2Open");
    parts.player.body->get<player::PickUp>().skruvPlatta = plate.self();
    // The flags are all set before the first routine starts, so no routine finds another screw
    // still marked as fast. The closure holds a Ref because it runs long after this function has
    // returned.
    viewDropped(scene, wall, look, plate, [ref = Ref(plate)] {
        ref->skruv1 = ref->skruv2 = true;
        ref->startRoutine(ref->Screw1Bort());
        ref->startRoutine(ref->Screw2Bort());
    });
}

void addYardPlate(Scene& scene, GameParts& parts) {
    constexpr PlateLook look{"YardScrewPlate", {1.75f, 1.75f}, RoomId::yard};
    const Pose& wall = parts.house.yard.fourScrewPlate;
    auto& plate = addPlate<skruvplattaOutside>(scene, wall, look);
    const auto at = corners(look.size, 4);
    // Listed in the order of corners(), since one index picks the place, the field and the tag:
    // index 0 is the upper left, Screw1 and "screwout1".
    Ref<SceneObject> skruvplattaOutside::*screws[] = {&skruvplattaOutside::Screw1, &skruvplattaOutside::Screw2,
                                                      &skruvplattaOutside::Screw3, &skruvplattaOutside::Screw4};
    for (std::size_t i = 0; i < at.size(); ++i) {
        plate.*screws[i] = addScrew(plate.self(), at[i], fmt::format("screwout{}", i + 1), "ELscrew");
    }
    parts.player.body->get<player::PickUp>().skruvPlattaOutside = plate.self();
    viewDropped(scene, wall, look, plate, [ref = Ref(plate)] {
        ref->skruv1 = ref->skruv2 = ref->skruv3 = ref->skruv4 = true;
        ref->startRoutine(ref->Screw1Bort());
        ref->startRoutine(ref->Screw2Bort());
        ref->startRoutine(ref->Screw3Bort());
        ref->startRoutine(ref->Screw4Bort());
    });
}

}  // namespace

void addScrewPlates(Scene& scene, GameParts& parts) {
    addKitchenPlate(scene, parts);
    addYardPlate(scene, parts);
}

}  // namespace scenes
