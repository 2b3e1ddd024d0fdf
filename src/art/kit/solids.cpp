/*
 * Builds the solids as facets and hands them to emit. Boxes and flat pieces make their facets
 * directly, round and swept ones lay out rows of points that skin joins, and extrude and moulding
 * close their ends with cap, which cuts an outline into triangles. Each call to emit is a piece of
 * its own, with its own shade and cut of the texture. The functions at the end make point lists
 * that can serve as paths.
 */
#include <algorithm>
#include <numeric>

#include "art/kit/shape.h"

namespace art {

using namespace platform;

namespace {

// In degrees: a lathe's profile shades round where it bends by less than this.
constexpr float roundCrease = 62;
constexpr float profileCrease = 40;

constexpr unsigned faceOf(int axisIndex, float sign) {
    // Matches the bits in `face`: the z axis is 2, so its positive side is 1 << 5 = 32, the front.
    return 1u << (axisIndex * 2 + (sign > 0));
}

float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle, positive when a, b, c run counterclockwise with x to
    // the right and y up.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool isClockwise(const Outline& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += turnOf(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

/// Ear clipping. The triangles wind as the outline does.
std::vector<std::array<std::size_t, 3>> triangulate(const Outline& outline) {
    const float sign = isClockwise(outline) ? -1.0f : 1.0f;
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::size_t, 3>> triangles;
    // `tries` counts corners looked at since the last cut. A full round without an ear ends the
    // loop, so an outline that crosses itself may stay partly unfilled but cannot hang.
    for (std::size_t i = 0, tries = 0; left.size() > 2 && tries < left.size(); ++tries) {
        i = (i + 1) % left.size();
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto inside = [&](std::size_t other) {
            const Vec2 p = outline[other];
            // Points in the same place as a corner of the ear do not block it; those on its edges
            // do.
            return p != a && p != b && p != c && sign * turnOf(a, b, p) >= 0 && sign * turnOf(b, c, p) >= 0 &&
                   sign * turnOf(c, a, p) >= 0;
        };
        // A straight corner has a turn of 0 and passes; emit later drops its empty triangle.
        if (sign * turnOf(a, b, c) < 0 || std::ranges::any_of(left, inside)) continue;
        triangles.push_back(ear);
        left.erase(left.begin() + std::ptrdiff_t(i));
        // The loop's increment wraps this round to 0.
        tries = std::size_t(-1);
    }
    return triangles;
}

bool isClosed(const Path& path) {
    return path.size() > 2 && glm::distance(path.front(), path.back()) < 1e-4f;
}

/// The directions in which a path reaches and leaves one of its points.
std::pair<Vec3, Vec3> headings(const Path& path, std::size_t i) {
    // At the ends of an open path both directions are those of the end segment. On a closed path
    // the first and last points get the same pair, so the seam fits. The path needs at least two
    // points.
    const std::size_t last = path.size() - 1;
    const auto segment = [&](std::size_t from) { return unitOrZero(path[from + 1] - path[from]); };
    const bool closed = isClosed(path);
    return {segment(i > 0 ? i - 1 : closed ? last - 1 : 0), segment(i < last ? i : closed ? 0 : last - 1)};
}

/// The outward normal at one end of a step of a lathe's profile, shared with the next step unless they meet sharply.
Vec2 profileNormal(const Outline& profile, std::size_t step, bool atEnd) {
    const auto across = [&](std::size_t i) {
        // The step turned by a quarter: going up gives a normal away from the axis, going down one
        // toward it, as the inside of a vessel needs. It keeps the step's length, so longer steps
        // weigh more in a shared normal.
        return Vec3(profile[i + 1].y - profile[i].y, profile[i].x - profile[i + 1].x, 0);
    };
    const Vec3 own = across(step);
    if (atEnd ? step + 2 == profile.size() : step == 0) return unitOrZero(own);
    const Vec3 other = across(atEnd ? step + 1 : step - 1);
    const bool soft = glm::dot(unitOrZero(own), unitOrZero(other)) > std::cos(glm::radians(roundCrease));
    return unitOrZero(soft ? own + other : own);
}

Path ring(Vec3 centre, Vec3 x, Vec3 z, int sides) {
    Path points;
    for (int i = 0; i <= sides; ++i) {
        // The half step puts a flat side, not a corner, toward z, so four sides lie square to the
        // axes. The remainder makes the last point repeat the first exactly, which closes the
        // ring.
        const float angle = 2 * pi * (float(i % sides) + 0.5f) / float(sides);
        points.push_back(centre + x * std::sin(angle) + z * std::cos(angle));
    }
    return points;
}

}  // namespace

void Shape::box(Vec3 centre, Vec3 size, float bevel, unsigned omit) const {
    size = glm::abs(size);
    // Leaves at least a tenth of the shortest side flat: at 0.02 thick, a bevel of 0.02 becomes
    // 0.009.
    bevel = std::min(bevel, 0.45f * std::min({size.x, size.y, size.z}));
    const auto shows = [&](int k, Vec3 sign) { return !(omit & faceOf(k, sign[k])); };
    std::vector<Facet> facets;
    // Each entry is a corner of the box, and the axis of the face on which the point lies.
    const auto add = [&](std::vector<std::pair<Vec3, int>> entries) {
        Path points;
        Vec3 outward{0};
        for (const auto& [sign, k] : entries) {
            // One omitted face is enough to drop a facet, so the bevels and tips along it go as
            // well.
            if (!shows(k, sign)) return;
            Vec3 reach = size * 0.5f;
            // A face draws back only from neighbours that show. Beside an omitted one it runs to
            // the full edge and leaves no gap.
            for (int other = 0; other < 3; ++other) reach[other] -= other != k && shows(other, sign) ? bevel : 0;
            points.push_back(centre + sign * reach);
            outward[k] += sign[k];
        }
        // Entries are given without regard to winding; this turns them outward, and the entries
        // must follow the points for the normals below.
        if (glm::dot(glm::cross(points[1] - points[0], points[2] - points[0]), outward) < 0) {
            std::ranges::reverse(points);
            std::ranges::reverse(entries);
        }
        Facet facet = flatFacet(points, size);
        // Each corner takes the normal of the face it lies on, so the faces shade flat and the
        // bevels blend from one to the other.
        for (std::size_t i = 0; i < facet.size(); ++i) {
            facet[i].normal[entries[i].second] = entries[i].first[entries[i].second];
        }

        facets.push_back(std::move(facet));
    };
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3, last = (k + 2) % 3;
        const auto corner = [&](float a, float b, float c) {
            Vec3 sign;
            sign[k] = a, sign[next] = b, sign[last] = c;
            return sign;
        };
        for (const float a : {-1.0f, 1.0f}) {
            // Six faces, twelve bevel strips and eight tips make 12 + 24 + 8 = 44 triangles.
            // Pairing each axis with the next only, and cutting tips for the first axis alone,
            // keeps any from being made twice.
            add({{corner(a, -1, -1), k}, {corner(a, 1, -1), k}, {corner(a, 1, 1), k}, {corner(a, -1, 1), k}});
            if (bevel <= 0) continue;
            for (const float b : {-1.0f, 1.0f}) {
                const Vec3 from = corner(a, b, -1), to = corner(a, b, 1);
                add({{from, k}, {to, k}, {to, next}, {from, next}});
                if (k > 0) continue;
                for (const Vec3& tip : {from, to}) add({{tip, 0}, {tip, 1}, {tip, 2}});
            }
        }
    }
    emit(std::move(facets));
}

void Shape::slab(Vec3 centre, Vec3 size, unsigned omit) const {
    box(centre, size, 0, omit);
}

void Shape::bar(Vec3 from, Vec3 to, Vec2 section) const {
    const float length = glm::distance(from, to);
    aimed(from, to).slab({0, length / 2, 0}, {section.x, length, section.y});
}

void Shape::polygon(const Path& corners) const {
    Bounds bounds;
    for (const Vec3& point : corners) bounds.add(point);
    emit({flatFacet(corners, bounds.size())});
}

void Shape::disc(float radius, int sides) const {
    Facet facet;
    for (const Vec3& point : arc(Vec3(0), Vec2(radius), 0, 360, sides)) facet.push_back({point, -Vec2(point)});
    // The arc ends where it began, and a facet must not repeat its first corner.
    facet.pop_back();
    emit({facet});
}

void Shape::picture(Vec3 centre, Vec2 size) const {
    Facet facet;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // (0, 0) falls at +x, +y, the upper left for someone who faces the front.
        facet.push_back({centre + Vec3((0.5f - uv) * size, 0), uv});
    }
    Shape pen = *this;
    // The texture corners set by `mapped` stay in force, so such a pen shows only that part.
    pen.mapping_ = Mapping::whole;
    pen.emit({facet});
}

void Shape::loft(const std::vector<Path>& rows, float crease) const {
    emit(skin(rows), crease);
}

// Both counts must be at least 1, as they divide.
void Shape::sheet(int columns, int rows, const std::function<Vec3(float, float)>& point) const {
    std::vector<Path> grid;
    for (int j = 0; j <= rows; ++j) {
        Path& row = grid.emplace_back();
        for (int i = 0; i <= columns; ++i) row.push_back(point(float(i) / float(columns), float(j) / float(rows)));
    }
    loft(grid, 120);
}

void Shape::lathe(const Outline& profile, int sides) const {
    // The ring's corners lie at 45 degrees, so a radius of 0.5 needs about 0.707 to make a square
    // 1 wide.
    const float reach = sides == 4 ? std::sqrt(2.0f) : 1;
    std::vector<Path> rows;
    for (const Vec2& p : profile) rows.push_back(ring({0, p.y, 0}, {p.x * reach, 0, 0}, {0, 0, p.x * reach}, sides));
    std::vector<Facet> facets = skin(rows);
    for (std::size_t i = 0; i < facets.size(); ++i) {
        // skin gives `sides` facets for each step: with 8 sides, facet 19 belongs to step 2.
        const std::size_t step = i / std::size_t(sides);
        const Vec2 run = glm::abs(profile[step + 1] - profile[step]);
        for (std::size_t k = 0; k < 4; ++k) {
            Corner& corner = facets[i][k];
            // Nearly level steps, such as lids and bases, are textured as seen from above; an
            // unrolled band would pinch toward the centre.
            if (run.y < run.x * 0.4f) corner.uv = {corner.position.x, corner.position.z};
            // Square lathes leave their normals to smooth, whose crease keeps the four edges
            // sharp.
            if (sides == 4) continue;
            const Vec2 normal = profileNormal(profile, step, k >= 2);
            // On the axis there is no direction outward, so only the upright part is left and a
            // tip's normal points straight along y.
            corner.normal = unitOrZero(unitOrZero(corner.position * Vec3(1, 0, 1)) * normal.x + axis::up * normal.y);
        }
    }
    emit(std::move(facets), profileCrease);
}

void Shape::cylinder(Vec3 base, float radius, float height, int sides) const {
    // The profile runs out from the axis, up and back in, which closes both ends.
    at(base).lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides);
}

void Shape::rod(Vec3 from, Vec3 to, float radius, int sides, bool capped) const {
    if (capped) return aimed(from, to).cylinder(Vec3(0), radius, glm::distance(from, to), sides);
    tube({from, to}, radius, sides);
}

void Shape::ellipsoid(Vec3 centre, Vec3 radii, int sides) const {
    const int steps = std::max(3, sides * 5 / 8);
    std::vector<Path> rows;
    for (int i = 0; i <= steps; ++i) {
        // The sine of pi is not quite 0 in floating point; an exact 0 at the poles lets emit drop
        // the empty triangles there.
        const float angle = pi * float(i) / float(steps), spread = i % steps ? std::sin(angle) : 0;
        rows.push_back(ring(centre - Vec3(0, radii.y * std::cos(angle), 0), {radii.x * spread, 0, 0},
                            {0, 0, radii.z * spread}, sides));
    }
    loft(rows, 120);
}

void Shape::tube(const Path& path, float radius, int sides, float endRadius) const {
    if (path.size() < 2) return;
    std::vector<Path> rows;
    Vec3 x{0};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto [in, out] = headings(path, i);
        const Vec3 along = unitOrZero(in + out);
        if (i == 0) x = std::abs(along.z) < 0.9f ? axis::forward : axis::right;
        // Carrying x on from the last point, less its part along the path, keeps the rings from
        // twisting. The first x must not run along the path, hence the choice above.
        x = unitOrZero(x - along * glm::dot(x, along));
        // The taper goes by point, not by length, so unevenly spaced points taper unevenly.
        const float r = endRadius < 0 ? radius : glm::mix(radius, endRadius, float(i) / float(path.size() - 1));
        rows.push_back(ring(path[i], x * r, glm::cross(x, along) * r, sides));
    }
    // Even a three-sided tube, whose sides meet at 120 degrees, shades round.
    loft(rows, 125);
}

/// The face that fills `corners`, which are the points of `outline` placed in space.
std::vector<Shape::Facet> Shape::cap(const Outline& outline, const Path& corners, bool reversed) {
    // The extent of the whole cap goes to each triangle, so that all choose the same direction for
    // the grain.
    Bounds bounds;
    for (const Vec3& point : corners) bounds.add(point);
    std::vector<Facet> facets;
    for (const auto& [a, b, c] : triangulate(outline)) {
        facets.push_back(flatFacet({corners[a], corners[reversed ? c : b], corners[reversed ? b : c]}, bounds.size()));
    }
    return facets;
}

void Shape::extrude(const Outline& outline, float depth, unsigned omit) const {
    Outline points = outline;
    // The front cap faces +z and the sides look outward only for a counterclockwise outline.
    if (isClockwise(points)) std::ranges::reverse(points);
    Path back, front;
    for (const Vec2& point : points) {
        back.emplace_back(point, -depth / 2);
        front.emplace_back(point, depth / 2);
    }
    if (!(omit & face::front)) emit(cap(points, front, false));
    if (!(omit & face::back)) emit(cap(points, back, true));
    // Repeating the first point closes the sides. The outline must not be empty.
    back.push_back(back.front());
    front.push_back(front.front());
    loft({back, front}, profileCrease);
}

void Shape::moulding(const Outline& profile, const Path& path, Vec3 up) const {
    if (path.size() < 2) return;
    std::vector<Path> sections;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto [in, out] = headings(path, i);
        const Vec3 before = unitOrZero(glm::cross(up, in)), after = unitOrZero(glm::cross(up, out));
        // At a right angle the sum is 1.41 long and the divisor 1, just the stretch that keeps
        // both runs at full width. The floor of 0.1 limits the stretch at hairpins to about 4.5.
        const Vec3 mitre = (before + after) / std::max(0.1f, 1 + glm::dot(before, after));
        Path& section = sections.emplace_back();
        for (const Vec2& point : profile) section.push_back(path[i] + mitre * point.x + up * point.y);
    }
    loft(sections, profileCrease);
    if (isClosed(path)) return;
    // Caps and sides take their facing from the profile's order, which is not corrected here as
    // extrude does.
    emit(cap(profile, sections.front(), true));
    emit(cap(profile, sections.back(), false));
}

Path curve(const Path& through, int steps) {
    Path points;
    for (std::size_t i = 0; i + 1 < through.size(); ++i) {
        // A Catmull-Rom spline: it passes through b and c, and the points on either side set its
        // slopes. At the ends the end point stands in for its missing neighbour, so a closed path
        // gets no smooth join.
        const Vec3 a = through[i > 0 ? i - 1 : 0], b = through[i], c = through[i + 1];
        const Vec3 d = through[std::min(i + 2, through.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            points.push_back(b + 0.5f * t *
                                     (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each span leaves out its end, so the last point is added here: 4 points at 3 steps give 10.
    // `through` must not be empty.
    points.push_back(through.back());
    return points;
}

Path arc(Vec3 centre, Vec2 radii, float from, float to, int steps) {
    Path points;
    // Gives one point more than `steps`. After a full turn the last differs from the first by
    // rounding, which isClosed tolerates at ordinary sizes.
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(from, to, float(i) / float(steps)));
        points.push_back(centre + Vec3(radii.x * std::cos(angle), radii.y * std::sin(angle), 0));
    }
    return points;
}

Path rectangle(float width, float depth, float y) {
    const float x = width / 2, z = depth / 2;
    // Starts along +z on the +x side, so out is away from the middle. The repeated first point
    // lets moulding mitre all four corners.
    return {{x, y, -z}, {x, y, z}, {-x, y, z}, {-x, y, -z}, {x, y, -z}};
}

}  // namespace art
