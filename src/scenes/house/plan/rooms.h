#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

/// The floor plan, in world coordinates: north is +z, east is +x, and the ground floor lies at y = 0.
namespace scenes {

using platform::Bounds;
using platform::Pose;
using platform::Vec2;
using platform::Vec3;

// clang-format off
enum class RoomId {
    landing, lumberLoft, cell, spiderLoft, atticStairs,
    boxRoom, corridor, gallery, bedroom1, bedroom2, bedroom3, nursery, bathroom, linenRoom, duct, crawlSpace, upperStairs,
    hall, parlour, diningRoom, kitchen, pantry, study, secretPassage, backPassage, groundStairs,
    store, hidingHole, workshop, strongRoom, sauna, garage, cellarStairs, drainTunnel, crowRoom, coalCrawl,
    oldHall, oldParlour, oldChamber, oldVault, driveway,
    yard, playhouse, outhouse, gableCourt,
};
// clang-format on

enum class Level { cellar, ground, upper, attic };

inline constexpr float storey = 6;  ///< floor to floor
inline constexpr float roomHeight = 5.3f;
inline constexpr float crawlHeight = 2;  ///< only a crouching player fits
inline constexpr float gardenWallHeight = 7;

constexpr float floorOf(Level level) {
    return (float(level) - 1) * storey;
}

/// A side of a room, or a heading.
enum class Wall { north, east, south, west };

constexpr float yawToward(Wall wall) {
    return 90 * float(wall);
}
constexpr Wall opposite(Wall wall) {
    return Wall((int(wall) + 2) % 4);
}
constexpr Vec3 toward(Wall wall) {
    return {(wall == Wall::east) - (wall == Wall::west), 0, (wall == Wall::north) - (wall == Wall::south)};
}
/// The index in a Vec3 of the axis that runs along a wall: x for north and south, z for east and west.
constexpr int axisAlong(Wall wall) {
    return wall == Wall::north || wall == Wall::south ? 0 : 2;
}

/// A rectangle of floor, measured between the faces of its walls.
struct Area {
    float west, east, south, north;

    Bounds between(float bottom, float top) const { return {{west, bottom, south}, {east, top, north}}; }
    float edge(Wall wall) const { return std::array{north, east, south, west}[std::size_t(wall)]; }
    /// Whether the side `wall` reaches as far as the coordinate `along`.
    bool spans(Wall wall, float along) const {
        return axisAlong(wall) == 0 ? along >= west && along <= east : along >= south && along <= north;
    }
};

enum class Roof {
    flat,
    pitched,  ///< the house's own, its ridge running from west to east
    vault,    ///< a barrel that runs from south to north
    sky,
};

/// What footsteps sound like.
enum class Ground { floor, gravel, water };

struct RoomPlan {
    RoomId id;
    std::string_view name;
    Level level;
    std::vector<Area> areas;    ///< side by side, without overlap
    float height = roomHeight;  ///< to the highest point of the ceiling; under the sky, of the house
    Roof roof = Roof::flat;
    Ground ground = Ground::floor;
    std::vector<Area> blocks{};    ///< chimneys and pillars; under the sky, huts
    Wall houseSide = Wall::north;  ///< under the sky: the side on which the house rises

    float floor() const;
    Bounds bounds() const;
    /// The height of the blocks above the floor.
    float blockHeight() const;
    /// The line of a ceiling that is not flat, as {z, y} under a pitched roof and {x, y} under a vault.
    std::vector<Vec2> ceilingLine() const;
    /// The index in a Vec3 of the axis across which the ceiling line runs.
    int ceilingAxis() const { return roof == Roof::vault ? 0 : 2; }
    /// The y of the ceiling over a point.
    float ceilingOver(Vec3 point) const;
    /// The coordinate of the outermost wall on that side which passes `along`.
    float wallFace(Wall wall, float along) const;
};

/// In the order of RoomId.
std::span<const RoomPlan> roomPlans();
inline const RoomPlan& planOf(RoomId id) {
    return roomPlans()[std::size_t(id)];
}

}  // namespace scenes
