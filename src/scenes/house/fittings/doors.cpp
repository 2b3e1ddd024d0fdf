/*
 * Hangs the house's doors from one table. hangDoors goes through the rows, and for each addDoor
 * builds the leaf at its hinge and calls the row's rig, which adds clips and whatever watcher,
 * sounds and obstacles that kind needs; fitIntoWall then ties the leaf to the rooms on both sides.
 * A watched leaf's tag is its state: it starts as closed, and a locked row overwrites that
 * afterwards. Finally some of the doors are listed to be shut at night.
 */
#include "scenes/house/fittings/doors.h"

#include <fmt/format.h>

#include "art/architecture/doors.h"
#include "art/sounds/doors.h"
#include "house/doors/door_watchers.h"
#include "house/doors/two_way_door.h"
#include "platform/render/viewpoint.h"
#include "scenes/house/fittings/leaf.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace house;
using art::DoorStyle;
using art::doorThickness;
using art::sounds::DoorVoice;
using Paint = art::Finish;
namespace sounds = art::sounds;

constexpr float openDegrees = 93;

struct DoorRow {
    Way way;
    std::string_view name;
    void (*rig)(SceneObject& leaf, const DoorRow& row);
    DoorVoice voice;
    art::DoorLook look;
    std::optional<std::string_view> lockedAs{};  ///< its first tag, if she cannot open it
};

// The doorway's swing acts as a sign: 1 gives a yaw of 93 degrees and -1 gives -93. The duration
// is left open, for addMotion to fill in from the watcher.
art::clips::Travel swingOf(const DoorRow& row) {
    return {.yaw = opening(row.way).swing() * openDegrees};
}

void addClip(SceneObject& leaf, std::string_view name, const ClipRecipe& clip) {
    leaf.get<ClipAnimation>().addClip(std::string(name), leaf.scene().load(clip));
}

template <class Script>
Script& watch(SceneObject& leaf, const DoorRow& row) {
    // The script comes first because it names the clips and the closed tag.
    auto& watcher = leaf.add<Script>();
    addMotion(leaf, watcher.motion(), swingOf(row));
    leaf.setTag(watcher.motion().closedTag);
    return watcher;
}

/// Around the leaf, for its watcher to notice whoever it meets.
void addLeafTrigger(SceneObject& leaf) {
    // Added to the whole size about the same centre, so it is halved per side: 0.1 past either
    // edge of the leaf, 0.15 off either face, nothing in height.
    constexpr Vec3 triggerMargin{0.2f, 0, 0.3f};
    const auto& solid = leaf.get<BoxCollider>();
    leaf.add<BoxCollider>(solid.size() + triggerMargin, solid.centre()).setTrigger();
}

template <class Script>
void roomDoor(SceneObject& leaf, const DoorRow& row) {
    Scene& scene = leaf.scene();
    // Fetched while the leaf has a single box collider, so the obstacle below takes the leaf's own
    // size and not that of the trigger.
    const auto& solid = leaf.get<BoxCollider>();
    addLeafTrigger(leaf);

    auto& watcher = watch<Script>(leaf, row);
    addClip(leaf, watcher.rattleClip(), art::clips::rattling(swingOf(row).yaw));
    watcher.Innerdoor = leaf.add<NavObstacle>(solid.size(), solid.centre());
    watcher.doorOpen = scene.load(sounds::doorOpen(row.voice));
    watcher.doorClose = scene.load(sounds::doorClose(row.voice));
    watcher.doorLockedLjud = scene.load(sounds::doorRattle(row.voice));
    if constexpr (requires { watcher.doorUnLockedLjud; }) {
        watcher.doorUnLockedLjud = scene.load(sounds::doorUnlock(row.voice));
    }
}

void backDoor(SceneObject& leaf, const DoorRow& row) {
    leaf.add<BackDoorRelay>();
    // Gives the leaf a motionless clip under each answer's name, so the relay's names exist on the
    // animation without moving the door.
    for (const auto& answer : BackDoorRelay::answers) addClip(leaf, answer.first, art::clips::stillness());
    roomDoor<OpenCloseBackdoor>(leaf, row);
}

template <class Script>
void oldDoor(SceneObject& leaf, const DoorRow& row) {
    const auto& solid = leaf.get<BoxCollider>();
    // A sibling of the leaf, under the same mount, turned to the open angle: the obstacle marks
    // where the leaf will stand when open and does not turn with it.
    SceneObject& stop = leaf.parent()->addChild("DoorStop", {Vec3(0), fromEuler({0, swingOf(row).yaw, 0})});
    stop.add<NavObstacle>(solid.size(), solid.centre());
    stop.add<enableDisableCarve>();
    watch<Script>(leaf, row).doorStop = stop;
}

/// Nothing watches it: the special key opens it, for good.
void spiderDoor(SceneObject& leaf, const DoorRow& row) {
    const auto& solid = leaf.get<BoxCollider>();
    leaf.add<NavObstacle>(solid.size(), solid.centre(), true);
    // There is no watcher and so no Motion to give a duration; it is set here, and no closing clip
    // is loaded.
    addClip(leaf, "vind2DoorOpen", art::clips::opening({.yaw = swingOf(row).yaw, .seconds = 2.5f}));
}

void twoWayDoor(SceneObject& leaf, const DoorRow& row) {
    Scene& scene = leaf.scene();
    addMotion(leaf, motions::twoWayRight, swingOf(row));
    // The second motion negates the yaw, so that the door can open to either side: 93 degrees one
    // way, -93 the other.
    addMotion(leaf, motions::twoWayLeft, {.yaw = -swingOf(row).yaw});
    addClip(leaf, OpenCloseDoorV::smashClip, art::clips::toppling());
    leaf.setTag(motions::twoWayRight.closedTag);

    // Stands in the doorway and not on the leaf, so it keeps still while the door swings. The box
    // is 3.4 deep about the middle and so reaches 1.7 out on either side.
    SceneObject& zone = scene.create("TwoWayZone", opening(row.way).pose());
    zone.setStatic(true);
    zone.add<BoxCollider>(Vec3(1.6f, 3, 3.4f), Vec3(0, 2, 0)).setTrigger();
    auto& swing = zone.add<TwoWaySwing>();
    swing.door = leaf;
    swing.swingOpen = scene.load(sounds::doorOpen(row.voice));
    swing.swingShut = scene.load(sounds::doorClose(row.voice));

    auto& watcher = leaf.add<OpenCloseDoorV>();
    addLeafTrigger(leaf);
    watcher.doorStop = zone;
    watcher.doorDeadLjud = scene.load(sounds::doorSmash());
}

constexpr auto inner = roomDoor<OpenCloseDoors>, small = roomDoor<OpenCloseSmallDoors>,
               attic = roomDoor<OpenCloseDoorVind>, old = oldDoor<OpenCloseOldDoor>,
               oldLeft = oldDoor<OpenCloseLeftOldDoor>;

// clang-format off
constexpr DoorRow doorRows[] = {
    {Way::atticDoor,     "AtticDoor",     attic,      DoorVoice::attic,  {DoorStyle::plank,      Paint::weathered}},
    {Way::spiderDoor,    "SpiderDoor",    spiderDoor, DoorVoice::attic,  {DoorStyle::plank,      Paint::walnut}},
    {Way::boxRoomDoor,   "BoxRoomDoor",   inner,      DoorVoice::inner,  {DoorStyle::fourPanel,  Paint::white}},
    {Way::bedroom1Door,  "Bedroom1Door",  inner,      DoorVoice::inner,  {DoorStyle::fourPanel,  Paint::white}},
    {Way::bedroom2Door,  "Bedroom2Door",  inner,      DoorVoice::inner,  {DoorStyle::fourPanel,  Paint::blue}},
    {Way::bedroom3Door,  "Bedroom3Door",  inner,      DoorVoice::inner,  {DoorStyle::fourPanel,  Paint::green}},
    {Way::bathroomDoor,  "BathroomDoor",  small,      DoorVoice::small,  {DoorStyle::threePanel, Paint::white}},
    {Way::linenDoor,     "LinenDoor",     small,      DoorVoice::small,  {DoorStyle::threePanel, Paint::ochre}, lockedTags::smallDoor},
    {Way::diningDoor,    "DiningDoor",    inner,      DoorVoice::inner,  {DoorStyle::fourPanel,  Paint::white}},
    {Way::studyDoor,     "StudyDoor",     inner,      DoorVoice::inner,  {DoorStyle::fourPanel,  Paint::oak}},
    {Way::twoWayDoor,    "TwoWayDoor",    twoWayDoor, DoorVoice::twoWay, {DoorStyle::swinging,   Paint::green}},
    {Way::pantryDoor,    "PantryDoor",    small,      DoorVoice::small,  {DoorStyle::threePanel, Paint::green}},
    {Way::backDoor,      "BackDoor",      backDoor,   DoorVoice::back,   {DoorStyle::boarded,    Paint::ochre}},
    {Way::playhouseDoor, "PlayhouseDoor", inner,      DoorVoice::small,  {DoorStyle::plank,      Paint::blue}, lockedTags::steelDoor},
    {Way::outhouseDoor,  "OuthouseDoor",  small,      DoorVoice::attic,  {DoorStyle::heartPlank, Paint::green}},
    {Way::steelDoor,     "SteelDoor",     inner,      DoorVoice::steel,  {DoorStyle::steel,      Paint::walnut}, lockedTags::steelDoor},
    {Way::saunaDoor,     "SaunaDoor",     inner,      DoorVoice::sauna,  {DoorStyle::sauna,      Paint::oak}},
    {Way::garageDoor,    "GarageDoor",    inner,      DoorVoice::back,   {DoorStyle::plank,      Paint::red}},
    {Way::oldLeftDoor,   "OldLeftDoor",   oldLeft,    DoorVoice::old,    {DoorStyle::sixPanel,   Paint::weathered}},
    {Way::boardedDoor,   "BoardedDoor",   old,        DoorVoice::old,    {DoorStyle::sixPanel,   Paint::weathered}, untagged},
};
// clang-format on

constexpr Way shutAtNight[] = {Way::boxRoomDoor,  Way::bedroom1Door, Way::bedroom2Door, Way::bedroom3Door,
                               Way::bathroomDoor, Way::pantryDoor,   Way::outhouseDoor};

/// Flush with the wall that it opens from; the two-way door hangs in the middle.
Pose hingeOf(const Opening& doorway) {
    const float depth = doorway.kind == OpeningKind::twoWayDoor ? doorway.size().z : doorThickness;
    return doorway.hingePose(depth);
}

Bounds leafBox(const Opening& doorway) {
    const Vec3 size{Vec2(doorway.size()), doorThickness};
    // In the leaf's own space, with the hinge at x 0: a door 0.9 wide spans -0.9 to 0 when the
    // swing is 1, and 0 to 0.9 when it is -1.
    return art::standing(size, {-doorway.swing() * size.x / 2, 0, 0});
}

// Has to run after the rig, since it replaces the closed tag that the rig sets. The barrier
// belongs to the doorway, not to the leaf, and fills the opening; its script knows the leaf and
// the tag that keeps the way barred.
void barWhileLocked(SceneObject& leaf, const Opening& doorway, std::string_view tag) {
    leaf.setTag(tag);
    SceneObject& barrier = leaf.scene().create("DoorBarrier", doorway.pose());
    barrier.add<NavObstacle>(doorway.size(), Vec3(0, doorway.size().y / 2, 0), true);
    auto& lock = barrier.add<BarrierWhileLocked>();
    lock.door = leaf;
    lock.lockedTag = tag;
}

void fitIntoWall(Building& building, SceneObject& leaf, const DoorRow& row) {
    const Opening& doorway = opening(row.way);
    const Vec3 size = doorway.size();
    const art::Prop slab{[box = leafBox(doorway)](art::Shape& shape) { shape.slab(box); }};
    building.room(doorway.to).shade(slab, hingeOf(doorway));
    // The sauna's portal is not tied to its leaf, so a shut door there does not stop the room
    // behind it from being drawn.
    if (row.look.style != DoorStyle::sauna) building.portal(row.way)->closeWith(leaf);
    // The two-way leaf passes through the frame in both directions and hangs in the middle of the
    // wall, so it gets neither stops nor the lintel strip.
    if (doorway.kind == OpeningKind::twoWayDoor) return;
    // These also cover what lies between the portal and the leaf, which is not drawn while the door is shut.
    const art::Prop stops = art::doorStops(row.look.finish, Vec2(size), -0.05f, size.z / 2 - doorThickness + 0.01f);
    building.room(doorway.from).put(stops, doorway.pose());
    // In a thick wall the leaf lies wholly in the far room. A strip along the lintel has it drawn with the near one
    // too.
    Bounds lintel = doorway.box;
    lintel.min.y = lintel.max.y - 0.05f;
    building.room(doorway.from).cell().volume.push_back(lintel);
}

/// For the tour: the leaf from either side.
void addViews(Scene& scene, const DoorRow& row) {
    const Opening& doorway = opening(row.way);
    for (const RoomId side : {doorway.from, doorway.to}) {
        // Half a turn plus 12 degrees: over a distance of 3.3 the extra 12 degrees shift the aim
        // by 0.7, which cancels the sideways step, so the view is centred on the doorway.
        const Pose eye{{0.7f, 2.5f, 3.3f}, fromEuler({7, 192, 0})};
        const std::string name = fmt::format("door-{}-{}", planOf(side).name, row.name);
        scene.create("View", doorway.faceIn(side) * eye).add<Viewpoint>(name, 72);
    }
}

}  // namespace

SceneObject& addDoor(Scene& scene, Way way) {
    const DoorRow& row = *std::ranges::find(doorRows, way, &DoorRow::way);
    const Opening& doorway = opening(way);
    const Bounds box = leafBox(doorway);
    SceneObject& leaf = addLeaf(scene, row.name, hingeOf(doorway),
                                art::doorLeaf(row.look, Vec2(doorway.size()), -doorway.swing()), {&box, 1});
    row.rig(leaf, row);
    if (row.lockedAs) barWhileLocked(leaf, doorway, *row.lockedAs);
    return leaf;
}

void hangDoors(Scene& scene, HouseParts& parts) {
    for (const DoorRow& row : doorRows) {
        SceneObject& leaf = addDoor(scene, row.way);
        addViews(scene, row);
        fitIntoWall(parts.building, leaf, row);
        parts.doors[row.way] = leaf;
    }
    // Runs once the map is full, because at() throws for a door that has not been hung. The list
    // is the same one that fitCabinet adds its compartments to.
    for (const Way way : shutAtNight) parts.shutAtNight.push_back(parts.doors.at(way));
}

}  // namespace scenes
