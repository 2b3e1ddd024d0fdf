/*
 * Finds where to stand and where to look so that the first thing a ray from the eye meets is the
 * target. `stancesAround` proposes spots on rings round it, `stancesFor` keeps those from which
 * `aimAt` finds a point, and `coverOf` casts from the same spots to learn what shut thing is in
 * the way. It only queries the scene, physics and navigation, and moves nobody. The target needs a
 * Collider, whose bounds give its middle and size.
 */
#include "driving/stance.h"

#include "common/layers.h"
#include "driving/detour.h"
#include "driving/ways.h"
#include "platform/navigation/navigation.h"

namespace driving {
namespace {

/// A little short of the reach of the use button, which is the shorter of the two.
constexpr float reach = 3.85f;
constexpr float uprightEye = 2.5f, crouchedEye = 1.25f;

// The ray is as long as the reach, not as the way to the point, so null means that nothing at all
// was met within reach.
SceneObject* firstSeen(Physics& physics, Vec3 eye, Vec3 point) {
    const auto hit = physics.raycast(eye, point - eye, reach, ~layerBit(common::layers::player));
    return hit ? &hit->collider->self() : nullptr;
}

bool isShut(const SceneObject* object) {
    return object && (object->tag().ends_with("Closed") || object->tag().ends_with("closed"));
}

bool hasRoomAt(Application& app, Vec3 feet) {
    const auto room = roomAt(feet);
    if (!room) return false;
    // Outside crawl spaces the spot must be near the mesh and leave room to stand, even for a
    // stance that will crouch.
    if (!isCrawlSpace(*room)) return app.navigation().sample(feet, 0.35f) && standingRoom(app.physics(), feet);
    // In a crawl space he must instead have 0.6 of the same room on all four sides.
    return std::ranges::all_of(std::array{axis::right, -axis::right, axis::forward, -axis::forward},
                               [&](Vec3 way) { return roomAt(feet + way * 0.6f) == room; });
}

/// Rings of them, on the floor of the target's own storey; or, with `onSlope`, on the stairs or ramp where it lies,
/// wherever the walkable floor is near its own height.
std::vector<Stance> stancesAround(const SceneObject& target, bool onSlope = false) {
    const Bounds box = target.get<Collider>().bounds();
    const Vec3 middle = box.centre();
    // The added half lets a target whose middle lies up to 0.5 below a floor level still count to
    // that storey.
    const float floor = std::floor((middle.y + 0.5f) / scenes::storey) * scenes::storey;
    Application& app = target.scene().app();
    std::vector<Stance> stances;
    for (const float radius : {1.4f, 2.0f, 2.6f, 3.2f}) {
        for (float yaw = 0; yaw < 360; yaw += 15) {
            Vec3 feet = Vec3(middle.x, floor, middle.z) + aroundAxis(axis::up, yaw) * axis::forward * radius;
            if (onSlope) {
                const auto ground = app.navigation().sample({feet.x, box.min.y, feet.z}, 1.8f);
                // The nearest walkable ground may lie off to the side; dropping it keeps many ring
                // spots from sliding onto the same edge.
                if (!ground || glm::distance(Vec2(ground->x, ground->z), Vec2(feet.x, feet.z)) > 0.35f) continue;
                feet = *ground;
            }
            if (!hasRoomAt(app, feet)) continue;
            // `hasRoomAt` has just made sure that `roomAt` gives a room here. In a crawl space
            // only the crouched stance is offered.
            if (!isCrawlSpace(*roomAt(feet))) stances.push_back({feet, false});
            stances.push_back({feet, true});
        }
    }
    return stances;
}

Vec3 eyeOf(const Stance& stance) {
    return stance.feet + axis::up * (stance.crouching ? crouchedEye : uprightEye);
}

}  // namespace

std::optional<Vec3> aimAt(const SceneObject& target, Vec3 eye) {
    const Bounds box = target.get<Collider>().bounds();
    // The thumb is a little off, so the ray has to find it on every side of the point.
    const auto isSure = [&](Vec3 point) {
        // The slip grows with distance, as an error in angle does: about a third of a degree, or
        // 0.018 at 3 units. That is more than the 0.2 degrees `lookAt` leaves.
        const float slip = 0.006f * glm::distance(eye, point);
        const Quat look = lookRotation(point - eye);
        return std::ranges::all_of(std::array{axis::up, axis::down, axis::right, -axis::right}, [&](Vec3 way) {
            return firstSeen(target.scene().app().physics(), eye, point + look * way * slip) == &target;
        });
    };
    // Shares of the box's size from its centre, which is tried first; 0.3 stays well inside the
    // faces, where the slip could miss.
    constexpr float shares[] = {0, 0.3f, -0.3f};
    for (const float x : shares) {
        for (const float z : shares) {
            for (const float y : shares) {
                if (const Vec3 point = box.centre() + box.size() * Vec3(x, y, z); isSure(point)) return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<Stance> stancesFor(const SceneObject& target, Vec3 feet) {
    const auto outOfSight = [&](const Stance& stance) { return !aimAt(target, eyeOf(stance)); };
    std::vector<Stance> stances = stancesAround(target);
    std::erase_if(stances, outOfSight);
    // What was dropped on the stairs is reached from the steps round it.
    if (stances.empty()) {
        stances = stancesAround(target, true);
        std::erase_if(stances, outOfSight);
    }
    // False sorts before true, so a near crouched stance still comes after a far upright one.
    std::ranges::stable_sort(stances, {}, [&](const Stance& stance) {
        return std::pair(stance.crouching, glm::distance(stance.feet, feet));
    });
    return stances;
}

SceneObject* coverOf(const SceneObject& target) {
    // The nearest shut ancestor wins, and no rays are needed then.
    for (SceneObject* holder = target.parent(); holder; holder = holder->parent()) {
        if (isShut(holder)) return holder;
    }
    std::vector<SceneObject*> hiding;
    for (const Stance& stance : stancesAround(target)) {
        SceneObject* seen =
            firstSeen(target.scene().app().physics(), eyeOf(stance), target.get<Collider>().bounds().centre());
        // One vote for each stance, so the same leaf is meant to appear repeatedly.
        if (seen != &target && isShut(seen)) hiding.push_back(seen);
    }
    // `std::ranges::max` must not be given an empty range.
    if (hiding.empty()) return nullptr;
    // A leaf seen from ten stances beats one seen from four.
    return std::ranges::max(hiding, {}, [&](SceneObject* leaf) { return std::ranges::count(hiding, leaf); });
}

}  // namespace driving
