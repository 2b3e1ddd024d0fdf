/*
 * Holds the measurements of every room in one table and derives floors, ceilings and wall faces
 * from it. The table is built on the first call of roomPlans and then shared by all callers, so
 * every answer rests on the same numbers. Heights stack up from RoomPlan::floor: bounds,
 * ceilingLine and ceilingOver all start there, and ceilingOver samples the line that ceilingLine
 * draws. Positions are world coordinates throughout, not offsets within a room.
 */
#include "scenes/house/plan/rooms.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace scenes {
namespace {

// Eaves and ridge are measured from the attic floor at y = 12, which puts them at y = 15 and y =
// 21.4. The slopes span z = 0 to houseDepth.
constexpr float houseDepth = 32, eavesHeight = 3, ridgeHeight = 9.4f;
constexpr float vaultRise = 1.2f, drainDepth = 0.25f;
// Height of the blocks in an open-air plan. The two huts in the yard are rooms 4.6 high inside
// such blocks, which leaves 0.4 for the roof.
constexpr float hutHeight = 5;
// Shared by the stair rooms of all four levels, so that they stand exactly above each other. The
// half landings in stairs.cpp repeat its east, south and north edges as plain numbers and have to
// change with it.
constexpr Area stairTower{28, 41, 8, 15.5f};

/// Inner walls are half a unit thick, and the house's outside walls a whole one.
std::vector<RoomPlan> drawRooms() {
    using enum RoomId;
    using enum Level;
    using enum Roof;
    // clang-format off
    return {
        // Areas are {west, east, south, north}.
        {landing,       "landing",        attic,  {{13.5, 27.5, 10.5, 20.5}, {13.5, 21, 20.5, 30}, {13.5, 17, 3.5, 10.5}},
                                                  ridgeHeight, pitched, Ground::floor, {{20.5, 23, 14, 16.5}}},
        {lumberLoft,    "lumber-loft",    attic,  {{0, 13, 2, 20.5}, {4.5, 8.5, 20.5, 25.5}, {0, 13, 25.5, 32}},
                                                  ridgeHeight, pitched},
        {cell,          "cell",           attic,  {{17.5, 27.5, 0, 10}}, ridgeHeight, pitched},
        {spiderLoft,    "spider-loft",    attic,  {{21.5, 37.5, 21, 32}}, ridgeHeight, pitched},
        {atticStairs,   "attic-stairs",   attic,  {stairTower}, ridgeHeight, pitched},

        {boxRoom,       "box-room",       upper,  {{10.5, 20, 0, 9.5}}},
        {corridor,      "corridor",       upper,  {{9.5, 27.5, 10, 14}, {9.5, 13, 14, 20}}},
        {gallery,       "gallery",        upper,  {{13.5, 27.5, 14.5, 32}}},
        {bedroom1,      "bedroom-1",      upper,  {{0, 13, 20.5, 32}}},
        {bedroom2,      "bedroom-2",      upper,  {{0, 9, 9, 20}}},
        {bedroom3,      "bedroom-3",      upper,  {{28, 41, 19, 32}}, roomHeight, flat, Ground::floor, {{33, 35, 28.5, 32}}},
        {nursery,       "nursery",        upper,  {{0, 10, 0, 8.5}}},
        {bathroom,      "bathroom",       upper,  {{28, 37, 0, 7.5}}},
        {linenRoom,     "linen-room",     upper,  {{20.5, 27.5, 3.5, 9.5}}},
        {duct,          "duct",           upper,  {{20.5, 27.5, 0.5, 2.5}}, crawlHeight},
        {crawlSpace,    "crawl-space",    upper,  {{29, 40, 16, 18.5}}, crawlHeight},
        {upperStairs,   "upper-stairs",   upper,  {stairTower}},

        {hall,          "hall",           ground, {{13.5, 27.5, 14.5, 32}}},
        {parlour,       "parlour",        ground, {{0, 13, 18.5, 32}}},
        {diningRoom,    "dining-room",    ground, {{13.5, 27.5, 4.5, 14}}},
        {kitchen,       "kitchen",        ground, {{0, 13, 0, 11.5}, {9, 13, 11.5, 18}}},
        {pantry,        "pantry",         ground, {{0, 8.5, 12, 18}}},
        {study,         "study",          ground, {{28, 41, 20.5, 32}, {28, 32.5, 16, 20.5}}},
        {secretPassage, "secret-passage", ground, {{41.5, 45, 20, 27.5}, {38, 45, 16.5, 20}}, 4.4f},
        {backPassage,   "back-passage",   ground, {{13.5, 32.5, 0, 4}, {28, 32.5, 4, 7.5}}},
        {groundStairs,  "ground-stairs",  ground, {stairTower}},

        {store,         "store",          cellar, {{13.5, 27.5, 14.5, 32}}, roomHeight, flat, Ground::floor,
                                                  {{18, 19.5, 22.5, 24}}},
        {hidingHole,    "hiding-hole",    cellar, {{14, 18.5, 32.5, 37.5}}, crawlHeight},
        {workshop,      "workshop",       cellar, {{13.5, 27.5, 3, 14}}},
        {strongRoom,    "strong-room",    cellar, {{19.5, 27.5, -4.5, 2.5}}, 4.6f},
        {sauna,         "sauna",          cellar, {{4, 13, 3, 11}}, 4.6f},
        {garage,        "garage",         cellar, {{28, 41, 16, 38}, {31, 38, 38.5, 40.5}}},
        {cellarStairs,  "cellar-stairs",  cellar, {stairTower}},
        {drainTunnel,   "drain-tunnel",   cellar, {{7.5, 12.5, 18, 40}}, 5.2f, vault, Ground::water},
        {crowRoom,      "crow-room",      cellar, {{-3.5, 6.5, 26, 36}}, 4.8f},
        {coalCrawl,     "coal-crawl",     cellar, {{21, 23.5, 32.5, 40}}, crawlHeight},
        {oldHall,       "old-hall",       cellar, {{7.5, 25.5, 40.5, 50}}},
        {oldParlour,    "old-parlour",    cellar, {{-4, 7, 39, 50}}},
        {oldChamber,    "old-chamber",    cellar, {{-1, 15, 50.5, 59.5}}},
        {oldVault,      "old-vault",      cellar, {{17, 25.5, 50.5, 57.5}}, 4.6f},
        {driveway,      "driveway",       cellar, {{28, 41, 41.5, 70}}, gardenWallHeight, sky, Ground::gravel, {},
                                                  Wall::south},

        {yard,          "yard",           ground, {{6, 32, -21, -1}}, 2 * storey + eavesHeight, sky, Ground::gravel,
                                                  {{6, 13.5, -21, -14}, {27, 32, -21, -16}}},
        {playhouse,     "playhouse",      ground, {{6.5, 13, -20.5, -14.5}}, 4.6f},
        {outhouse,      "outhouse",       ground, {{27.5, 31.5, -20.5, -16.5}}, 4.6f},
        {gableCourt,    "gable-court",    ground, {{-10, -1, 8, 22}}, 20, sky, Ground::gravel, {}, Wall::east},
    };
    // clang-format on
}

}  // namespace

// The rows must stay in the order of RoomId, because planOf uses the id as an index. The vector is
// never altered after it is built, so references into it stay good until the program ends.
std::span<const RoomPlan> roomPlans() {
    static const std::vector<RoomPlan> rooms = drawRooms();
    return rooms;
}

float RoomPlan::floor() const {
    // The drain tunnel's floor thus lies at -6 - 0.25 = -6.25, and its ceiling, measured from
    // there, sinks with it.
    return floorOf(level) - (ground == Ground::water ? drainDepth : 0);
}

// One box around all areas, so for an L-shaped room it takes in ground that is not the room's: the
// kitchen's box reaches over the whole pantry. Under the pitched roof its top is the ridge, even
// where the slope is lower.
Bounds RoomPlan::bounds() const {
    Bounds all;
    for (const Area& area : areas) all.add(area.between(floor(), floor() + height));
    return all;
}

float RoomPlan::blockHeight() const {
    // Under the sky, height stands for the house, 15 in the yard, and would make the huts as tall
    // as its walls.
    return roof == Roof::sky ? hutHeight : height;
}

std::vector<Vec2> RoomPlan::ceilingLine() const {
    if (roof == Roof::pitched) {
        // The line crosses the whole house rather than this room, so all attic rooms lie under the
        // same two slopes.
        return {{0, floor() + eavesHeight}, {houseDepth / 2, floor() + height}, {houseDepth, floor() + eavesHeight}};
    }
    std::vector<Vec2> line;
    if (roof == Roof::vault) {
        constexpr int segments = 8;
        const Bounds box = bounds();
        for (int i = 0; i <= segments; ++i) {
            const float angle = platform::pi * float(i) / segments;
            // Nine points on half an ellipse, from west to east. In the drain tunnel the first is
            // at x = 7.5, y = -2.25 and the middle one at the crown, x = 10, y = -1.05.
            line.emplace_back(box.centre().x - std::cos(angle) * box.size().x / 2,
                              box.max.y - vaultRise * (1 - std::sin(angle)));
        }
    }
    return line;
}

// Extends each segment to an endless line and takes the lowest, which is right only while the
// ceiling bulges upward. At z = 8 in the attic the south slope gives 15 + 8 * 0.4 = 18.2 and the
// north one 24.6, so 18.2 wins. A flat or open room has no segments and keeps floor plus height.
float RoomPlan::ceilingOver(Vec3 point) const {
    const std::vector<Vec2> line = ceilingLine();
    float y = floor() + height;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 step = line[i] - line[i - 1];
        y = std::min(y, line[i].y + (point[ceilingAxis()] - line[i].x) * step.y / step.x);
    }
    return y;
}

float RoomPlan::wallFace(Wall wall, float along) const {
    // +1 for north and east, -1 for south and west, so that one comparison finds the outermost
    // edge on any side.
    const float outward = toward(wall).x + toward(wall).z;
    std::optional<float> face;
    for (const Area& area : areas) {
        // Both ends of an edge count. The kitchen's north face is at 11.5 for x = 5, but at x = 9,
        // where its two areas share a corner, the farther 18 is chosen.
        if (area.spans(wall, along) && (!face || (area.edge(wall) - *face) * outward > 0)) face = area.edge(wall);
    }
    if (!face) throw std::out_of_range("a place lies beyond the end of a wall of the " + std::string(name));
    return *face;
}

}  // namespace scenes
