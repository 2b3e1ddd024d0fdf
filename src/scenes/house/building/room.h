#pragma once

#include <string_view>

#include "art/kit/prop.h"
#include "platform/render/cell.h"
#include "scenes/house/building/finish.h"
#include "scenes/house/plan/rooms.h"

namespace scenes {

/// A place in a room's own coordinates. At yaw 0 a thing's front looks north, at 90 east.
struct Place {
    float x = 0, z = 0;
    float yaw = 0;
    float y = 0;  ///< above the floor
};

/// A room to be furnished. Its own coordinates start on the floor at the south-west corner of the rectangle that
/// encloses it: x runs east and z north. `along` is x on the north and south walls and z on the other two, and in a
/// room of several areas means the outermost wall there. Every Pose that goes in or comes out is in the world.
///
/// A prop is merged into the room's mesh; its solids become colliders and its lights are baked.
class Room {
public:
    Room(platform::Scene& scene, const RoomPlan& plan);

    const RoomPlan& plan() const { return *plan_; }
    platform::Cell& cell() const { return *cell_; }
    /// Carries the cell and, once it is finished, the room's renderer: walls in slot 0, floor in slot 1.
    platform::SceneObject& object() const { return *object_; }
    float width() const { return plan_->bounds().size().x; }
    float depth() const { return plan_->bounds().size().z; }
    float ceilingAt(float x, float z) const;

    /// Builds the shell. Call it once.
    void finish(const Finish& finish);

    /// Each of these returns where the prop ended up; `pose * Pose{{x, y, z}}` is a spot on it.
    Pose place(const art::Prop& prop, const Place& place) { return put(prop, at(place)); }
    Pose against(Wall wall, float along, const art::Prop& prop) {
        return put(prop, poseAgainst(wall, along, prop.size.z));
    }
    Pose onWall(Wall wall, float along, float height, const art::Prop& prop) {
        return put(prop, poseOnWall(wall, along, height));
    }
    Pose hang(const art::Prop& prop, const Place& place) { return put(prop, poseHanging(place)); }
    Pose put(const art::Prop& prop, const Pose& pose, platform::Cell::Role role = platform::Cell::Role::scenery);
    /// The shadow, and nothing else, of something that is drawn apart because it moves.
    void shade(const art::Prop& prop, const Pose& pose);

    /// The same placements, for what is not merged: cabinets, mechanisms, zones.
    Pose at(const Place& place) const;
    /// For a thing of that depth, with its back just clear of the skirting.
    Pose poseAgainst(Wall wall, float along, float depth) const;
    Pose poseOnWall(Wall wall, float along, float height) const;
    Pose poseHanging(const Place& place) const;
    /// Where an item may lie.
    Pose spot(Vec3 point, float yaw = 0) const { return at({point.x, point.z, yaw, point.y}); }
    Vec3 toWorld(Vec3 point) const { return plan_->bounds().min + point; }

    /// A light that no prop brings, its position in the room's coordinates.
    void light(platform::BakedLight light);
    /// Replaces the faint light that comes from all round.
    void ambient(Vec3 color) { cell_->ambient = color; }
    /// An unseen box that stops bodies and rays, in the room's coordinates.
    void block(const Bounds& box);

    /// A picture "room-ROOM-NAME" for the tour, besides the two from the room's doors "1" and "2"; given one of those
    /// names, it re-aims that door view instead, for a room where the eye would land inside something.
    void view(std::string_view name, Vec3 from, Vec3 toward);

private:
    void addPiece(std::function<void(art::Shape&)> build, const Pose& pose, platform::Cell::Role role);
    void addDoorViews();

    const RoomPlan* plan_;
    platform::Ref<platform::SceneObject> object_;
    platform::Ref<platform::Cell> cell_;
};

}  // namespace scenes
