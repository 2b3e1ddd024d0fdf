/*
 * Turns a room plan into flat, labelled rectangles by sampling. Surroundings names the surface at
 * a point from what lies just before and behind it. facesOf walks the planes on which the room's
 * air ends, and appendPlane samples the middle of each cell between the cuts there, then drops
 * needless cuts. joined and wallRuns need only the resulting faces, one to merge them and the
 * other to chain wall stretches into paths.
 */
#include "scenes/house/building/faces.h"

#include <algorithm>

#include "art/architecture/trim.h"

namespace scenes {
namespace {

// Coordinates closer than this count as one, and surfaces are sampled this far to either side of a
// plane.
constexpr float hair = 0.005f;

bool same(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < hair;
}

// Slices off what sticks out of the hole, axis by axis, while `box` shrinks to the part inside the
// hole, which is dropped at the end. A box from 0 to 10 and a hole from 4 to 6 yield 0 to 4 and 6
// to 10. Height comes last, so pieces beside the hole keep their full height.
void appendDifference(Bounds box, const Bounds& hole, std::vector<Bounds>& rest) {
    // The hole is shrunk first, so that a box which merely touches it passes through uncut.
    if (!box.overlaps(hole.grown(-hair))) return rest.push_back(box);
    for (int axis : {2, 0, 1}) {
        if (box.min[axis] < hole.min[axis]) {
            rest.emplace_back(box).max[axis] = hole.min[axis];
            box.min[axis] = hole.min[axis];
        }
        if (box.max[axis] > hole.max[axis]) {
            rest.emplace_back(box).min[axis] = hole.max[axis];
            box.max[axis] = hole.max[axis];
        }
    }
}

/// An opening's box, and a little of whatever lies open beyond it.
Bounds reachOf(const Opening& opening, RoomId room) {
    Vec3 onward(0);
    if (opening.kind == OpeningKind::window) onward = toward(opening.heading);
    if (opening.kind == OpeningKind::floorHole && opening.to == room) onward = platform::axis::up;
    Bounds reach = opening.box;
    reach.add({opening.box.min + onward * 0.1f, opening.box.max + onward * 0.1f});
    return reach;
}

/// What fills the space in and around a room. Whatever no region holds is solid.
class Surroundings {
public:
    enum class Stuff { air, framedAir, elsewhere, block, solid };
    struct Region {
        Bounds box;
        Stuff stuff;
    };

    Surroundings(const RoomPlan& room, bool splitAtDado) : room_(room), splitAtDado_(splitAtDado) {
        // The first region that holds a point wins, so an opening's share for this room has to
        // precede its reach, or the reach would claim that space as elsewhere.
        for (const Opening& opening : openings()) {
            if (!opening.touches(room.id)) continue;
            regions_.push_back({opening.shareOf(room.id), opening.framed() ? Stuff::framedAir : Stuff::air});
            regions_.push_back({reachOf(opening, room.id), Stuff::elsewhere});
        }
        for (const Bounds& box : airOf(room)) regions_.push_back({box, Stuff::air});
        for (const Area& block : room.blocks) {
            regions_.push_back({block.between(room.floor(), room.floor() + room.blockHeight()), Stuff::block});
        }
    }

    /// The surface at a point of a plane, seen from the side of `normal`.
    Surface surfaceAt(Vec3 point, Vec3 normal) const {
        const Stuff front = stuffAt(point + normal * hair), behind = stuffAt(point - normal * hair);
        // Air against air, as where the room meets its doorway, gives no face; only solid or a
        // block behind does.
        if (!isOwn(front) || (behind != Stuff::solid && behind != Stuff::block)) return Surface::none;
        if (normal.y > 0 && behind == Stuff::block) return Surface::none;
        // Tested before the framing, so the bottom of a framed doorway at floor level becomes
        // floor, while a raised sill goes on to be lining.
        if (normal.y > 0 && point.y < floorOf(room_.level) + hair) return Surface::floor;
        if (front == Stuff::framedAir) return Surface::lining;
        if (normal.y < 0 && point.y > room_.floor() + room_.height - hair) {
            return room_.roof == Roof::flat ? Surface::ceiling : Surface::none;
        }
        if (behind == Stuff::block) return Surface::accent;
        if (room_.roof == Roof::sky) {
            // Comes before the height test, so the house side is kept above the garden wall, where
            // other walls stop.
            if (normal == -toward(room_.houseSide)) return Surface::accent;
            const bool inReveal = !room_.bounds().grown(hair).contains(point);
            if (point.y > room_.floor() + gardenWallHeight) return inReveal ? Surface::lining : Surface::none;
        }
        return splitAtDado_ && point.y < room_.floor() + art::dadoHeight ? Surface::wainscot : Surface::wall;
    }

    /// Every coordinate along `axis` at which something may change, in rising order.
    std::vector<float> cuts(int axis) const {
        std::vector<float> all;
        for (const Region& region : regions_) all.insert(all.end(), {region.box.min[axis], region.box.max[axis]});
        // The surface changes at these two heights without any box having to end there, so they
        // need cuts of their own.
        if (axis == 1 && splitAtDado_) all.push_back(room_.floor() + art::dadoHeight);
        if (axis == 1 && room_.roof == Roof::sky) all.push_back(room_.floor() + gardenWallHeight);
        std::ranges::sort(all);
        all.erase(std::unique(all.begin(), all.end(), [](float a, float b) { return b - a < hair; }), all.end());
        return all;
    }

    /// Whether any of the room's air ends at that coordinate, with `normal` pointing back into it.
    bool airEndsAt(int axis, float coordinate, float normal) const {
        return std::ranges::any_of(regions_, [&](const Region& region) {
            const float end = (normal > 0 ? region.box.min : region.box.max)[axis];
            return isOwn(region.stuff) && std::abs(end - coordinate) < hair;
        });
    }

private:
    static bool isOwn(Stuff stuff) { return stuff == Stuff::air || stuff == Stuff::framedAir; }

    Stuff stuffAt(Vec3 point) const {
        for (const Region& region : regions_) {
            if (region.box.contains(point)) return region.stuff;
        }
        return Stuff::solid;
    }

    std::vector<Region> regions_;  ///< the first that holds a point counts
    // Held by reference, so the plan must outlive this object.
    const RoomPlan& room_;
    bool splitAtDado_;
};

using Grid = std::vector<std::vector<Surface>>;

/// Drops each row that repeats the one before it, with the cut between them, and returns the rest transposed.
Grid thinAndTranspose(const Grid& grid, std::vector<float>& cuts) {
    Grid turned(grid.front().size());
    std::vector<float> kept;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        // Comparing with the previous row is enough, as a dropped row equals the last one kept.
        // Rows A, A, B with cuts 0, 1, 2, 5 become A, B with cuts 0, 2, 5.
        if (row > 0 && grid[row] == grid[row - 1]) continue;
        kept.push_back(cuts[row]);
        for (std::size_t column = 0; column < turned.size(); ++column) turned[column].push_back(grid[row][column]);
    }
    kept.push_back(cuts.back());
    cuts = std::move(kept);
    return turned;
}

void appendPlane(const Surroundings& around, int axis, float coordinate, float sign, std::vector<Face>& faces) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    std::vector<float> us = around.cuts(u), vs = around.cuts(v);
    Vec3 normal(0);
    normal[axis] = sign;
    // Reads `us` and `vs` by reference, so after the thinning below the indices give the larger
    // cells.
    const auto extent = [&](std::size_t i, std::size_t j) {
        Bounds box{Vec3(coordinate), Vec3(coordinate)};
        box.min[u] = us[i], box.max[u] = us[i + 1];
        box.min[v] = vs[j], box.max[v] = vs[j + 1];
        return box;
    };

    Grid grid(us.size() - 1);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        for (std::size_t j = 0; j + 1 < vs.size(); ++j)
            grid[i].push_back(around.surfaceAt(extent(i, j).centre(), normal));
    }
    // Each pass thins one direction and turns the grid, so two passes thin both and put u before v
    // again.
    grid = thinAndTranspose(thinAndTranspose(grid, us), vs);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        for (std::size_t j = 0; j < grid[i].size(); ++j) {
            if (grid[i][j] != Surface::none) faces.push_back({grid[i][j], extent(i, j), normal});
        }
    }
}

/// Whether `next` carries on where `face` ends along `axis`, and is as wide.
bool continues(const Face& face, const Face& next, int axis) {
    // Both corners are moved to the seam to be compared. Faces from x 0 to 2 and from 2 to 5 both
    // give 2, and match if the other axes agree.
    Vec3 start = face.extent.min, end = next.extent.max;
    start[axis] = end[axis] = face.extent.max[axis];
    return face.normal == next.normal && face.normal[axis] == 0 && same(start, next.extent.min) &&
           same(end, face.extent.max);
}

/// Adds a point to a run, in place of the last if that lies straight on the way to it.
void extendRun(std::vector<Vec3>& run, Vec3 point) {
    const Vec3 last = run.back();
    if (run.size() > 1 && same(glm::normalize(last - run[run.size() - 2]), glm::normalize(point - last)))
        run.pop_back();
    run.push_back(point);
}

}  // namespace

std::vector<Vec3> Face::corners() const {
    const int axis = normal.x != 0 ? 0 : normal.y != 0 ? 1 : 2;
    // Runs along the next axis and then the one after. For a floor that is z, then x, and z cross
    // x points up; a negative normal needs the reverse.
    std::vector<Vec3> points{extent.min, extent.min, extent.max, extent.min};
    points[1][(axis + 1) % 3] = extent.max[(axis + 1) % 3];
    points[3][(axis + 2) % 3] = extent.max[(axis + 2) % 3];
    if (normal[axis] < 0) std::ranges::reverse(points);
    return points;
}

std::vector<Bounds> airOf(const RoomPlan& room) {
    std::vector<Bounds> air;
    for (const Area& area : room.areas) air.push_back(area.between(room.floor(), room.floor() + room.height));
    for (const Area& block : room.blocks) {
        std::vector<Bounds> rest;
        for (const Bounds& box : air) {
            appendDifference(box, block.between(room.floor(), room.floor() + room.blockHeight()), rest);
        }
        air = std::move(rest);
    }
    return air;
}

std::vector<Face> facesOf(const RoomPlan& room, bool splitAtDado) {
    const Surroundings around(room, splitAtDado);
    std::vector<Face> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (float coordinate : around.cuts(axis)) {
            for (float sign : {1.0f, -1.0f}) {
                if (around.airEndsAt(axis, coordinate, sign)) appendPlane(around, axis, coordinate, sign, faces);
            }
        }
    }
    return faces;
}

std::vector<Face> joined(std::vector<Face> faces) {
    // Height goes first, so that wainscot and wall become one upright piece before widths are
    // compared. A merged face keeps the surface of its first piece.
    for (int axis : {1, 0, 2}) {
        // Only a face already in `fewer` can be extended, and only at its far end, so pieces must
        // come in rising order.
        std::ranges::stable_sort(faces, {}, [&](const Face& face) { return face.extent.min[axis]; });
        std::vector<Face> fewer;
        for (const Face& face : faces) {
            const auto before =
                std::ranges::find_if(fewer, [&](const Face& other) { return continues(other, face, axis); });
            if (before == fewer.end()) {
                fewer.push_back(face);
            } else {
                before->extent.add(face.extent);
            }
        }
        faces = std::move(fewer);
    }
    return faces;
}

std::vector<std::vector<Vec3>> wallRuns(const std::vector<Face>& faces, float y) {
    struct Stretch {
        Vec3 from, to;
    };
    std::vector<Stretch> stretches;
    for (const Face& face : faces) {
        const bool isWall = face.surface == Surface::wall || face.surface == Surface::wainscot;
        // The upper end is excluded, so at a seam between two stacked faces only the upper one
        // counts.
        if (!isWall || !face.upright() || y < face.extent.min.y || y >= face.extent.max.y) continue;
        const Vec3 low{face.extent.min.x, y, face.extent.min.z}, high{face.extent.max.x, y, face.extent.max.z};
        // A wall with air to its east has normal +x and is walked from low z to high, northwards,
        // which puts the wall on the left.
        stretches.push_back(face.normal.x - face.normal.z > 0 ? Stretch{low, high} : Stretch{high, low});
    }

    std::vector<std::vector<Vec3>> runs;
    while (!stretches.empty()) {
        // Starts where no other stretch ends, so an open run is not entered halfway. When there is
        // no such start, the stretches close on themselves and the first will do.
        auto next = std::ranges::find_if(stretches, [&](const Stretch& start) {
            return std::ranges::none_of(stretches, [&](const Stretch& other) { return same(other.to, start.from); });
        });
        if (next == stretches.end()) next = stretches.begin();
        std::vector<Vec3>& run = runs.emplace_back(1, next->from);
        while (next != stretches.end()) {
            extendRun(run, next->to);
            // Erasing invalidates `next`, so the search starts afresh. A loop ends once its first
            // stretch is gone, with the first point repeated at the end.
            stretches.erase(next);
            next = std::ranges::find_if(stretches, [&](const Stretch& other) { return same(other.from, run.back()); });
        }
    }
    return runs;
}

}  // namespace scenes
