/*
 * Puts the movable furniture into the house and hands each piece to the component that keeps track
 * of it across the day cycle. placeAll lists name, kind and pose; addLooseFurniture looks each
 * name up among that component's pieces, fills in the matching place and template, and sets a
 * first copy in the room. The rooms, the poses kept in HouseParts, the game controller and the
 * noise marker must all exist beforehand, since they are read here. Falling things that the house
 * lacks are wired up last, on an inactive object.
 */
#include "scenes/house/props/loose_furniture.h"

#include <fmt/format.h>

#include "art/furnishings/mannequins.h"
#include "art/furnishings/unsteady.h"
#include "art/furniture/furniture.h"
#include "art/sounds/props.h"
#include "daycycle/furniture_reset.h"
#include "house/props/companions.h"
#include "house/props/falling_props.h"
#include "platform/navigation/nav_obstacle.h"
#include "scenes/game_scene.h"
#include "scenes/house/props/loose_prop.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;
using namespace art::sounds;
using namespace common;
using daycycle::furnitureControlls;
using Rest = LooseProp::Rest;

// One row of the furniture list. The name is the key that ties it to furnitureControlls::pieces(),
// so it has to match an entry there letter for letter, odd spelling included.
struct Placed {
    std::string_view name;
    LooseProp kind;
    Pose pose;
};

// Works on its own copy and replaces only the recorded size, not the shape. For pieces on the
// floor, that size also determines the obstacle built in addLooseFurniture.
Prop sized(Prop prop, Vec3 size) {
    prop.size = size;
    return prop;
}

LooseProp picture(Painting which, float size) {
    // The name combines the painting's number with its size to one decimal, so the same picture at
    // 1 and at 1.4 counts as two kinds. Sizes that differ only in the second decimal could end up
    // with the same name.
    return {fmt::format("painting_{}_{:.1f}", int(which), size), framedPicture(which, size), Rest::hanging,
            paintingLands()};
}

std::vector<Placed> placeAll(HouseParts& house) {
    // Each kind is described once and copied into every row that uses it, so a change to the lamp
    // here reaches all three lamps. The Rest value also decides whether the piece gets an
    // obstacle.
    const LooseProp table{"table", occasionalTable(), Rest::standing, {furnitureLands()}},
        lamp{"lamp", sized(floorLamp(glow::out), {0.75f, 2.9f, 0.75f}), Rest::standing, {glassBreaks()}},
        candlestick{"candlestick", tallCandlestick(), Rest::candlestick, {candlestickLands()}},
        seat{"chair", diningChair(), Rest::standing, {chairLands()}},
        coats{"coat_stand", coatStand(), Rest::standing, {coatStandLands()}},
        dish{"plate", sized(plate().scaled(1.2f), {0.48f, 0.07f, 0.48f}), Rest::perched, {plateLands()}},
        gate{"gate", looseGate(), Rest::leaning, {gateLands()}},
        box{"crate", crate({0.8f, 1.6f, 0.8f}), Rest::standing, {crateLands()}},
        bust{"pedestal", bustOnPedestal(), Rest::standing, {stoneLands()}},
        dummy{"mannequin",
              sized(mannequin({.headTurn = {6, 35, -12}}), {0.8f, 3, 0.6f}),
              Rest::standing,
              {mannequinLands()}},
        can{"can", limeCan(), Rest::perched, {tinLands()}};

    const GroundParts& ground = house.ground;
    const auto room = [&](RoomId id) -> Room& { return house.building.room(id); };
    // Keeps the position and drops the stored rotation for a plain yaw. The three plates use it to
    // take their spots from the ground floor's parts but their directions from the list.
    const auto facing = [](const Pose& pose, float yaw) { return Pose{pose.position, fromEuler({0, yaw, 0})}; };
    using enum RoomId;
    // clang-format off
    return {
        {"ManikinDoll",      dummy,                           room(lumberLoft).at({8.2f, 15.6f, 130})},
        {"WoodenBox",        box,                             room(lumberLoft).at({9.6f, 11.8f, 20})},

        {"LitenTavla1",      picture(paleGirl, 1),            house.upper.smallPaintings[0]},
        {"LitenTavla2",      picture(sampler, 1),             house.upper.smallPaintings[1]},
        {"LitenTavla3",      picture(childsDrawing, 1),       house.upper.smallPaintings[2]},
        {"TavlaSR1",         picture(widow, 1.2f),            room(bedroom1).poseOnWall(Wall::north, 10.4f, 2.35f)},
        {"ChairSR1",         seat,                            room(bedroom1).at({11.2f, 4.9f, 75})},
        {"LampaSR2",         lamp,                            room(bedroom2).at({8.2f, 1.7f})},
        {"LitetBordSR3",     table,                           room(bedroom3).at({2.2f, 7.6f, 70})},
        {"TavlaSR3",         picture(scratchedOutFace, 1.4f), room(bedroom3).poseOnWall(Wall::south, 9.15f, 2.95f)},

        {"LjusstakeHall",    candlestick,                     ground.hallCandlesticks[0]},
        {"LjusstakeHall2",   candlestick,                     ground.hallCandlesticks[1]},
        {"Galge",            coats,                           room(hall).at({8.9f, 0.8f, -20})},
        {"LitetBordVR",      table,                           ground.parlourSmallTable},
        {"LampaVR",          lamp,                            ground.parlourLamp},
        {"TavlaVR",          picture(lake, 1.8f),             ground.parlourPainting},
        {"RumBVTavla",       picture(shipwreck, 1.8f),        ground.studyPainting},
        {"RumBVLampa",       lamp,                            ground.studyLamp},
        {"TavlaKitchen",     picture(farmInWinter, 1.6f),     ground.kitchenPainting},
        {"Tallrik1",         dish,                            facing(ground.plates[0], -90)},
        {"Tallrik2",         dish,                            facing(ground.plates[1], 0)},
        {"Tallrik3",         dish,                            facing(ground.plates[2], 180)},
        {"MetalCanOuthouse", can,                             room(outhouse).at({2.05f, 1.05f, 0, 0.95f})},

        {"LjusstakeCellar",  candlestick,                     room(store).at({9.7f, 11.9f})},
        {"GallerDoor",       gate,                            room(store).at({4.35f, 8.75f, -90})},
        {"Pedistal",         bust,                            room(oldHall).at({11.2f, 3, -30})},
        {"OldHouseTavla",    picture(familyPhotograph, 1.4f), room(oldHall).poseOnWall(Wall::east, 7.4f, 2.7f)},
    };
    // clang-format on
}

/// Kinds of falling thing of which this house has none. They wait, wired, on an object that stays off.
void shelveUnusedKinds(Scene& scene, const ObjectTemplate& marker) {
    SceneObject& shelf = scene.create("UnusedFallingThings");
    // Switched off before the first script is added, so none of them is ever attached to an active
    // object.
    shelf.setActive(false);
    // Fills the three fields that these scripts share through SoundingProp. The parent is the
    // shelf itself.
    const auto wire = [&](house::SoundingProp& script, const SoundRecipe& sound) {
        script.ParentObject = shelf;
        script.spawnObject = marker;
        script.ObjectLjud = scene.load(sound);
    };
    wire(shelf.add<house::ObjectFallFloorDestroys>(), chinaBreaks());
    wire(shelf.add<house::objectSoundAndDestroys>(), bottleLands());
    wire(shelf.add<house::KartongMakeSound>(), cardboardLands());
    // The remaining scripts are not passed to wire; each gets just the fields set here, and
    // destroyInSeconds gets none. The last one has the shelf as its target, not anything that
    // stands in the house.
    shelf.add<house::noiceObjectFalls>().spawnObject = marker;
    shelf.add<house::boxFall>().boxLjud = scene.load(cardboardLands());
    shelf.add<house::destroyInSeconds>();
    shelf.add<house::destroyObjects>().object = shelf;
}

}  // namespace

void addLooseFurniture(Scene& scene, GameParts& parts) {
    // There is one such component for all the furniture, and each pass of the loop fills two more
    // of its fields.
    auto& tidying = parts.gameController->add<furnitureControlls>();
    for (const auto& [name, kind, pose] : placeAll(parts.house)) {
        // Every row needs an entry in pieces(), because the result is used directly. That entry
        // holds pointers to members, which tell the loop which two fields of the component belong
        // to this piece; a new piece therefore needs both an entry there and a row in placeAll.
        const auto& piece = *std::ranges::find(furnitureControlls::pieces(), name, &furnitureControlls::Piece::name);
        // Marks where the piece belongs, for instance "LampaVRPos" for "LampaVR". It is an object
        // of its own, so it does not move along when the piece is moved.
        SceneObject& place = scene.create(fmt::format("{}Pos", name), pose);
        tidying.*piece.place = place;
        // The template has to be stored before the next line copies it. The piece in the room is
        // that copy, so the template remains separate from whatever happens to it.
        tidying.*piece.stored = makeLooseProp(scene, name, kind, parts.noises.marker);
        scene.instantiate(tidying.*piece.stored, pose).setName(name);

        // She knows where her things stand, and walks round them.
        const Vec3 size = kind.prop.size;
        // Pictures, plates and the can stand clear of the floor and get no obstacle; leaning
        // pieces and candlesticks do. The box sits on the place, so it stays at the home spot. It
        // is 0.1 wider on each side and raised by half its height to stand on the floor: a lamp of
        // 0.75 by 2.9 by 0.75 gives 0.95 by 2.9 by 0.95, centred at 1.45.
        const bool onFloor = kind.rest != Rest::hanging && kind.rest != Rest::perched;
        if (onFloor) place.add<NavObstacle>(size + Vec3(0.2f, 0, 0.2f), Vec3(0, size.y / 2, 0), true);
    }
    shelveUnusedKinds(scene, parts.noises.marker);
}

}  // namespace scenes
