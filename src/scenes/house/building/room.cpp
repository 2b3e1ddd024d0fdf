/*
 * Sets up a room's object and cell from its plan, then fills the cell with pieces, lights and
 * viewpoints. The constructor does all that the plan alone decides; placements turn room
 * coordinates into world poses for put, and finish adds the shell and the renderer. Pieces hold
 * functions that build meshes, not the meshes themselves.
 */
#include "scenes/house/building/room.h"

#include <fmt/format.h>
#include "daycycle/nightmare_textures.h"

#include <algorithm>

#include "platform/render/viewpoint.h"
#include "platform/scene/scene.h"
#include "scenes/house/building/faces.h"
#include "scenes/house/building/scenery.h"
#include "scenes/house/building/shell.h"
#include "scenes/house/building/solids.h"

namespace scenes {
namespace {

using platform::Cell;
using platform::fromEuler;

constexpr Vec3 gloom{0.022f, 0.024f, 0.032f};
constexpr platform::Sky nightSky{{0.04f, 0.075f, 0.16f}, {0.24f, 0.42f, 0.75f}, {0, 0.574f, -0.819f}};

/// The room's air out to the middle of its walls, and through the floor above it.
std::vector<Bounds> volumeOf(const RoomPlan& room) {
    std::vector<Bounds> volume = airOf(room);
    for (Bounds& box : volume) box = box.grown(0.24f);
    for (const Opening& opening : openings()) {
        const Bounds share = opening.shareOf(room.id);
        if (opening.touches(room.id) && share.size().y > 0) volume.push_back(share);
    }
    return volume;
}

template <class Changer>
void addNightmareLook(platform::SceneObject& room, const platform::Material& surface) {
    auto& changer = room.add<Changer>();
    changer.normalTexture = room.scene().load(surface.texture);
    changer.nightmareTexture = room.scene().load(art::materials::nightmare(surface));
}

}  // namespace

// Keeps only a pointer to the plan, as do the builders that finish stores, so the plan must
// outlive both the room and its cell's pieces.
Room::Room(platform::Scene& scene, const RoomPlan& plan)
    : plan_(&plan), object_(scene.create(plan.name)), cell_(object_->add<Cell>(std::string(plan.name))) {
    cell_->volume = volumeOf(plan);
    cell_->lights = moonbeamsInto(plan);
    cell_->ambient = gloom;
    if (plan.roof == Roof::sky) cell_->sky = nightSky;
    addShellSolids(*object_, plan);
    addDoorViews();
}

float Room::ceilingAt(float x, float z) const {
    return plan_->ceilingOver(toWorld({x, 0, z})) - plan_->floor();
}

void Room::finish(const Finish& finish) {
    // The finish is captured by copy, because the builder may run after this call returns.
    addPiece([plan = plan_, finish](art::Shape& shape) { buildShell(shape, *plan, finish); }, {}, Cell::Role::scenery);
    // Brings the shell to the front, since addRenderer falls back on the first piece: chair,
    // table, shell becomes shell, chair, table. It must follow the adding of the shell and precede
    // that of the moonlit one.
    std::ranges::rotate(cell_->pieces, cell_->pieces.end() - 1);
    addPiece([plan = plan_, finish](art::Shape& shape) { buildMoonlitShell(shape, *plan, finish); }, {},
             Cell::Role::unshadowed);
    addRenderer(*cell_);
    addNightmareLook<daycycle::changeTextureNightmare>(*object_, finish.walls);
    addNightmareLook<daycycle::changeTextureNightmareSecond>(*object_, finish.floor);
}

Pose Room::put(const art::Prop& prop, const Pose& pose, Cell::Role role) {
    addProp(*cell_, prop, pose, role, int(plan_->id));
    if (!prop.solids.empty()) addSolids(*object_, "Furniture", pose, prop.solids);
    return pose;
}

void Room::shade(const art::Prop& prop, const Pose& pose) {
    addPiece(prop.build, pose, Cell::Role::shadowOnly);
}

Pose Room::at(const Place& place) const {
    return {toWorld({place.x, place.y, place.z}), fromEuler({0, place.yaw, 0})};
}

Pose Room::poseAgainst(Wall wall, float along, float depth) const {
    constexpr float skirtingGap = 0.08f;
    // Takes the prop's origin to be midway through its depth: at depth 0.6 it stands 0.3 + 0.08 =
    // 0.38 out from the wall.
    return poseOnWall(wall, along, 0) * Pose{{0, 0, depth / 2 + skirtingGap}};
}

Pose Room::poseOnWall(Wall wall, float along, float height) const {
    const int axis = axisAlong(wall);
    // `along` goes into both x and z, as only one of them survives: the axis is 0 or 2, so 2 -
    // axis is the other, which the wall's face replaces.
    Vec3 point = toWorld({along, height, along});
    point[2 - axis] = plan_->wallFace(wall, point[axis]);
    return {point, fromEuler({0, yawToward(opposite(wall)), 0})};
}

Pose Room::poseHanging(const Place& place) const {
    // The ceiling height takes the place of `place.y`, which is ignored.
    return at({place.x, place.z, place.yaw, ceilingAt(place.x, place.z)});
}

void Room::light(platform::BakedLight light) {
    light.position = toWorld(light.position);
    cell_->lights.push_back(light);
}

void Room::block(const Bounds& box) {
    addSolids(*object_, "Furniture", at({}), {&box, 1});
}

void Room::view(std::string_view name, Vec3 from, Vec3 toward) {
    const Pose pose{toWorld(from), platform::lookRotation(toward - from)};
    const std::string picture = fmt::format("room-{}-{}", plan_->name, name);
    for (platform::SceneObject* child : object_->children()) {
        auto* existing = child->tryGet<platform::Viewpoint>();
        if (existing && existing->name == picture) return child->setLocalPose(pose);
    }
    object_->addChild("View", pose).add<platform::Viewpoint>(picture);
}

void Room::addPiece(std::function<void(art::Shape&)> build, const Pose& pose, Cell::Role role) {
    scenes::addPiece(*cell_, std::move(build), pose, role, int(plan_->id));
}

/// From the two ways into the main area that lie farthest apart; with only one, the second looks back at it.
void Room::addDoorViews() {
    const Bounds main = plan_->areas.front().between(plan_->floor(), plan_->floor() + plan_->height);
    // A room 3 high gives 2.4, and from 3.1 up the eye stays at 2.5.
    const Vec3 eye{0, std::min(2.5f, plan_->height - 0.6f), 0};
    std::vector<Vec3> doors;
    for (const Opening& opening : openings()) {
        if (!opening.touches(plan_->id) || opening.recess) continue;
        if (opening.kind == OpeningKind::floorHole || opening.kind == OpeningKind::climbWindow) continue;
        const Vec3 inside = opening.faceIn(plan_->id).apply({0, 0, 0.9f}) + eye;
        if (main.contains(inside)) doors.push_back(inside);
    }
    const auto farthestFrom = [&](Vec3 point) {
        return std::ranges::max(doors, {}, [&](Vec3 door) { return glm::distance(door, point); });
    };
    const Vec3 middle = Vec3(main.centre().x, main.min.y, main.centre().z) + eye * 0.9f;
    // Needs at least one door in the main area. Two hops find the ends of a row: with doors at 0,
    // 3 and 10 and 3 listed first, they go to 10 and then 0, and `second` comes back to 10.
    const Vec3 first = farthestFrom(farthestFrom(doors.front()));
    // The factor 1.8 overshoots the middle: from x 1 with the middle at 5 it lands at 8.2, while
    // the 0 keeps the height of `first`.
    const Vec3 second = doors.size() > 1 ? farthestFrom(first) : glm::mix(first, middle, Vec3(1.8f, 0, 1.8f));
    // view takes room coordinates, so the origin that it adds is taken off here.
    const Vec3 origin = toWorld(Vec3(0));
    const bool cramped = doors.size() > 1 && glm::distance(first, middle) < 3;
    view("1", first - origin, (cramped ? second : middle) - origin);
    view("2", second - origin, middle - origin);
}

}  // namespace scenes
