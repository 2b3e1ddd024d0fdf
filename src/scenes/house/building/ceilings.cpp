/*
 * Shapes whatever follows a ceiling: it trims wall polygons to a roof or vault, splits the slope
 * into strips, and builds beams, rafters and ribs. A room's ceiling line is the base of the sloped
 * work: its points hold a position across the room in x and a height in y, and each pair of
 * neighbours gives one plane. `buildRafters` uses the strips of `slopesOf` and the heights of
 * `raisedToCeiling`, while beams need just the areas and the stairwells.
 */
#include "scenes/house/building/ceilings.h"

#include <algorithm>

namespace scenes {
namespace {

using art::Path;
using art::Shape;

/// The part of a convex polygon in which the linear function `clearance` is not negative.
Path clipped(const Path& polygon, auto clearance) {
    // Corners this close count as lying on the plane. They are kept as they are, and no crossing
    // point is added beside them.
    constexpr float onPlane = 1e-3f;
    Path kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float atA = clearance(a), atB = clearance(b);
        if (atA > -onPlane) kept.push_back(a);
        // Adds the point where the edge crosses the plane. With clearances of 3 and -1 it lies 3 /
        // (3 + 1), or three quarters, of the way from a to b.
        if (std::min(atA, atB) < -onPlane && std::max(atA, atB) > onPlane)
            kept.push_back(glm::mix(a, b, atA / (atA - atB)));
    }
    return kept;
}

/// Evenly spread between two walls, about `spacing` apart.
std::vector<float> spread(float from, float to, float spacing) {
    // From 0 to 10 at 2.8 gives 3.57, rounded to 4 places: 1.25, 3.75, 6.25 and 8.75. A short span
    // still gets one, in its middle.
    const int count = std::max(1, int(std::round((to - from) / spacing)));
    std::vector<float> places;
    for (int i = 0; i < count; ++i) places.push_back(glm::mix(from, to, (float(i) + 0.5f) / float(count)));
    return places;
}

/// Shortens a beam that would cross a stairwell to its longer end.
Bounds clearOfWells(Bounds beam, int along, RoomId room) {
    for (const Opening& well : openings()) {
        // A floor hole whose `to` is this room opens through this room's ceiling. The slight
        // growth also counts wells that just touch the beam.
        if (well.kind != OpeningKind::floorHole || well.to != room || !well.box.grown(0.01f).overlaps(beam)) continue;
        // Compares what is left on either side. A beam from 0 to 10 with a well from 3 to 5 has 3
        // before it and 5 after, so it becomes 5 to 10. On a tie the upper end stays.
        if (well.box.min[along] - beam.min[along] > beam.max[along] - well.box.max[along]) {
            beam.max[along] = well.box.min[along];
        } else {
            beam.min[along] = well.box.max[along];
        }
    }
    return beam;
}

}  // namespace

// Cuts with the whole plane of each segment in turn, even beyond the segment's ends. That suits a
// line that bends only downwards, like a gable or an arch; a valley would lose too much. With
// fewer than two points nothing is cut.
Path underCeiling(const RoomPlan& room, Path polygon) {
    const std::vector<Vec2> line = room.ceilingLine();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 step = line[i] - line[i - 1];
        const Bounds box = room.bounds();
        const int across = room.ceilingAxis();
        // Reveals reach past the room's sides, where a vault would run down steeply and cut them off.
        if (std::ranges::any_of(polygon,
                                [&](Vec3 p) { return p[across] < box.min[across] || p[across] > box.max[across]; }))
            break;
        // For a segment from (0, 3) to (4, 5) the plane is at 4 where the position across is 2, so
        // a point there at height 4.5 has a clearance of -0.5 and is cut off.
        polygon = clipped(polygon, [&](Vec3 p) { return line[i].y + (p[across] - line[i].x) * step.y / step.x - p.y; });
    }
    return polygon;
}

// Crosses each area with each segment. An area from 0 to 6 under points at 0, 4 and 8 gives strips
// 0 to 4 and 4 to 6. The strips lie at height 0, so whoever uses them must raise them.
std::vector<Face> slopesOf(const RoomPlan& room) {
    const std::vector<Vec2> line = room.ceilingLine();
    const int across = room.ceilingAxis();
    std::vector<Face> slopes;
    for (const Area& area : room.areas) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            Bounds strip = area.between(0, 0);
            strip.min[across] = std::max(strip.min[across], line[i - 1].x);
            strip.max[across] = std::min(strip.max[across], line[i].x);
            // Where the segment misses the area the strip comes out empty or negative, and is
            // dropped.
            if (strip.size()[across] > 0) slopes.push_back({Surface::ceiling, strip, platform::axis::down});
        }
    }
    return slopes;
}

Path raisedToCeiling(const RoomPlan& room, Path points) {
    // The old height is replaced, so callers may pass 0 for it.
    for (Vec3& point : points) point.y = room.ceilingOver(point);
    return points;
}

void buildBeams(const Shape& wood, const RoomPlan& room) {
    // Rooms lower than `roomHeight` get shallow beams, which take less of the headroom.
    const float top = room.floor() + room.height, depth = room.height < roomHeight ? 0.14f : 0.45f;
    for (const Area& area : room.areas) {
        const Bounds layer = area.between(top - depth, top);
        // Beams span the shorter side, and x if the sides are equal. As the axes are 0 and 2, `2 -
        // along` gives the other one.
        const int along = layer.size().x <= layer.size().z ? 0 : 2, across = 2 - along;
        for (float place : spread(layer.min[across], layer.max[across], 2.8f)) {
            Bounds beam = layer;
            beam.min[across] = place - 0.2f;
            beam.max[across] = place + 0.2f;
            beam = clearOfWells(beam, along, room.id);
            // A stump of 1 or less left beside a stairwell is not built.
            if (beam.size()[along] > 1) wood.varied().box(beam.centre(), beam.size(), 0.04f, art::face::top);
        }
    }
}

// Expects a roof whose ridge runs along x: the rafters run in z, and the line's second point is
// taken as the ridge, so there must be at least two.
void buildRafters(const Shape& wood, const RoomPlan& room) {
    constexpr float spacing = 2.3f, firstRafter = 0.3f;
    constexpr Vec3 sag{0, 0.18f, 0};
    const Vec2 ridge = room.ceilingLine()[1];
    for (const Face& slope : slopesOf(room)) {
        // Counting starts at the same x for every strip, and places before the strip are skipped.
        // A strip that begins at 5 passes over 0.3, 2.6 and 4.9 and gets its first rafter at 7.2.
        const Bounds& strip = slope.extent;
        // They keep one spacing through the whole attic, so that they meet where a room's areas do.
        for (float x = firstRafter; x < strip.max.x - 0.15f; x += spacing) {
            if (x < strip.min.x + 0.15f) continue;
            const Path ends = raisedToCeiling(room, {{x, 0, strip.min.z}, {x, 0, strip.max.z}});
            wood.varied().bar(ends[0] - sag, ends[1] - sag, {0.28f, 0.45f});
        }
        // `ridge.x` is a z position here. The slope on the other side starts at the ridge instead
        // of ending there, so an area gets its ridge beam once. The exact comparison works because
        // `slopesOf` copies the value from the same line.
        if (strip.max.z == ridge.x) {
            wood.box({strip.centre().x, ridge.y - 0.7f, ridge.x}, {strip.size().x, 0.6f, 0.45f}, 0.05f);
        }
    }
}

// Here the line's x is used as world x, so the vault must arch across x. A room 12 long in z gets
// three ribs, at 2, 6 and 10 from its end.
void buildRibs(const Shape& masonry, const RoomPlan& room) {
    const Bounds box = room.bounds();
    for (float z : spread(box.min.z, box.max.z, 4.4f)) {
        Path rib;
        for (Vec2 point : room.ceilingLine()) rib.emplace_back(point.x, point.y, z);
        // The section is 0.6 wide and 0.16 deep, and is swept along the whole ceiling line.
        masonry.moulding({{0, -0.3f}, {0.16f, -0.3f}, {0.16f, 0.3f}, {0, 0.3f}}, rib, platform::axis::back);
    }
}

}  // namespace scenes
