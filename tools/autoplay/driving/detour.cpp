/*
 * Spreads breadth first over a square grid around his feet, testing each cell with physics rays,
 * until the navigation mesh offers a complete and much shorter path onward from one. The list of
 * spots is both the queue and the tree of steps, so the way is read back from it.
 */
#include "driving/detour.h"

#include <set>

#include "common/layers.h"
#include "platform/navigation/navigation.h"

namespace driving {
namespace {

using namespace platform;

constexpr float spacing = 0.25f, clearance = 0.48f;
/// More than a leaf is wide, so that the pocket behind one does not count.
constexpr float wantedGain = 3.5f;
constexpr std::size_t mostSpots = 2500;

struct Spot {
    glm::ivec2 cell;
    Vec3 floor;
    std::size_t previous;
};

std::vector<Vec3> wayTo(const std::vector<Spot>& spots, std::size_t last) {
    std::vector<Vec3> way;
    // Index 0 is the start, which he already stands on: it ends the walk and is left out.
    for (std::size_t i = last; i != 0; i = spots[i].previous) way.push_back(spots[i].floor);
    std::ranges::reverse(way);
    return way;
}

}  // namespace

std::optional<Vec3> standingRoom(Physics& physics, Vec3 point) {
    constexpr LayerMask solids = layerBit(common::layers::world);
    const auto floor = physics.raycast(point + axis::up * 0.4f, axis::down, 0.8f, solids);
    if (!floor) return std::nullopt;
    for (const float height : {0.6f, 1.3f, 2.2f}) {
        for (float yaw = 0; yaw < 360; yaw += 15) {
            const Vec3 way = aroundAxis(axis::up, yaw) * axis::forward;
            if (physics.raycast(floor->point + axis::up * height, way, clearance, solids)) return std::nullopt;
        }
    }
    return floor->point;
}

std::vector<Vec3> findDetour(Application& app, Vec3 feet, Vec3 goal) {
    Navigation& navigation = app.navigation();
    // A path of 10 asks for a spot with at most 6.5 left to go; one under 3.5 would ask for less
    // than nothing, so 0.25 is the least.
    const float nearEnough = std::max(navigation.findPath(feet, goal).length() - wantedGain, spacing);
    std::vector<Spot> spots{{{0, 0}, feet, 0}};
    std::set<std::pair<int, int>> tried{{0, 0}};
    for (std::size_t i = 0; i < std::min(spots.size(), mostSpots); ++i) {
        if (navigation.sample(spots[i].floor, 0.3f)) {
            const NavPath onward = navigation.findPath(spots[i].floor, goal);
            if (onward.complete && onward.length() <= nearEnough) return wayTo(spots, i);
        }
        for (const glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const glm::ivec2 cell = spots[i].cell + step;
            if (!tried.emplace(cell.x, cell.y).second) continue;
            // The height comes from the neighbouring spot, not from his feet, so the search can
            // follow stairs: the floor may rise or fall by 0.4 a step.
            const Vec3 point{feet.x + spacing * float(cell.x), spots[i].floor.y, feet.z + spacing * float(cell.y)};
            if (const auto floor = standingRoom(app.physics(), point)) spots.push_back({cell, *floor, i});
        }
    }
    return {};
}

}  // namespace driving
