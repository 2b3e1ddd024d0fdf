#include "driving/detour.h"

#include <set>

#include "common/layers.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scene_object.h"

namespace driving {
namespace {

using namespace platform;

constexpr float spacing = 0.25f, clearance = 0.54f;
/// More than a leaf is wide, so that the pocket behind one does not count.
constexpr float wantedGain = 3.5f;
constexpr std::size_t mostSpots = 2500;

struct Spot {
    glm::ivec2 cell;
    Vec3 floor;
    std::size_t previous;
};

bool isClear(Physics& physics, Vec3 floor) {
    for (float yaw = 0; yaw < 360; yaw += 15) {
        const Vec3 way = aroundAxis(axis::up, yaw) * axis::forward;
        const auto hit = physics.raycast(floor + axis::up * 1.3f, way, clearance, layerBit(common::layers::world));
        if (hit && !hit->collider->self().isStatic()) return false;
    }
    return true;
}

std::vector<Vec3> wayTo(const std::vector<Spot>& spots, std::size_t last) {
    std::vector<Vec3> way;
    for (std::size_t i = last; i != 0; i = spots[i].previous) way.push_back(spots[i].floor);
    std::ranges::reverse(way);
    return way;
}

}  // namespace

std::vector<Vec3> findDetour(Application& app, Vec3 feet, Vec3 goal) {
    Navigation& navigation = app.navigation();
    const float nearEnough = std::max(navigation.findPath(feet, goal).length() - wantedGain, spacing);
    std::vector<Spot> spots{{{0, 0}, feet, 0}};
    std::set<std::pair<int, int>> tried{{0, 0}};
    for (std::size_t i = 0; i < std::min(spots.size(), mostSpots); ++i) {
        if (navigation.findPath(spots[i].floor, goal).length() <= nearEnough) return wayTo(spots, i);
        for (const glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const glm::ivec2 cell = spots[i].cell + step;
            if (!tried.emplace(cell.x, cell.y).second) continue;
            const Vec3 point{feet.x + spacing * float(cell.x), spots[i].floor.y, feet.z + spacing * float(cell.y)};
            const auto floor = navigation.sample(point, 0.5f);
            if (!floor || std::hypot(floor->x - point.x, floor->z - point.z) > spacing) continue;
            if (isClear(app.physics(), *floor)) spots.push_back({cell, *floor, i});
        }
    }
    return {};
}

}  // namespace driving
