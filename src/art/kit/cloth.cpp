/*
 * Makes cushions, draped cloths and hanging curtains as meshes of facets. Cushions and drapes
 * start from points round a rectangle: a cushion stacks them in closed rows, while a drape runs a
 * strand from each to the middle. A curtain uses strands side by side, left open at the edges.
 * Drapes and curtains take numbers from the shape's random source as they go, so adding or
 * reordering a draw changes the cloth that follows.
 */
#include <algorithm>

#include "art/kit/shape.h"

namespace art {

using namespace platform;

namespace {

struct RimPoint {
    Vec2 position, outward;
};

/// About `count` points round a rectangle, in the order of a lathe's ring, two of them on each cut corner.
std::vector<RimPoint> rim(Vec2 size, int count, float cut) {
    constexpr std::array<Vec2, 4> outwards{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    std::vector<RimPoint> points;
    for (const Vec2& outward : outwards) {
        const Vec2 along{outward.y, -outward.x};
        const float length = std::abs(glm::dot(along, size));
        // Steps are shared out by side length, with at least one per side. A square with a count
        // of 12 gets 2 steps a side, hence 3 points on each and 12 in all.
        const int steps = std::max(1, int(std::lround(float(count - 4) * length / (2 * (size.x + size.y)))));
        for (int i = 0; i <= steps; ++i) {
            // At a side's two ends the direction leans towards the corner, while points between
            // face straight out. With one step both points are ends.
            const float t = float(i) / float(steps) - 0.5f, end = i % steps ? 0 : t;
            points.push_back(
                {outward * size * 0.5f + along * t * (length - 2 * cut), glm::normalize(outward + along * end)});
        }
    }
    return points;
}

}  // namespace

void Shape::cushion(Vec3 centre, Vec3 size, float plump) const {
    // The box is turned until y is its smallest side, as the code below expects: {1, 3, 2} becomes
    // {3, 1, 2}. One turn is enough, and the strict comparisons keep equal sides from turning for
    // ever.
    if (size.z < size.y && size.z <= size.x)
        return at(centre, {90, 0, 0}).cushion(Vec3(0), {size.x, size.z, size.y}, plump);
    if (size.x < size.y) return at(centre, {0, 0, 90}).cushion(Vec3(0), {size.y, size.x, size.z}, plump);

    const Vec2 plan{size.x, size.z};
    // The cap at 0.45 of the smaller side keeps the inner rows at no less than 0.55 of full size,
    // so they cannot turn inside out.
    const float least = std::min(size.x, size.z), shoulder = std::min(size.y * (0.5f + plump), least * 0.45f);
    const float seam = 0.3f - 0.24f * plump, crown = 0.48f - 0.08f * plump;
    const std::vector<RimPoint> points = rim(plan, 12, std::min(size.y * 0.25f, least * 0.2f));
    const auto level = [&](Vec2 share, float height) {
        Path row;
        for (const RimPoint& point : points) {
            row.push_back(centre + Vec3(point.position.x * share.x, height * size.y, point.position.y * share.y));
        }
        // Repeating the first point closes the row.
        row.push_back(row.front());
        return row;
    };
    const Vec2 inner = 1.0f - shoulder / plan;
    // Rows go from bottom to top. A share of 0 gathers the first and last into a point, which
    // closes the cushion.
    std::vector<Facet> facets = skin({level(Vec2(0), -0.5f), level(inner, -crown), level(Vec2(1), -seam),
                                      level(Vec2(1), seam), level(inner, crown), level(Vec2(0), 0.5f)});
    for (Facet& facet : facets) {
        for (Corner& corner : facet) {
            const Vec3 p = corner.position - centre;
            // The scale grows from 1 at the top as the cloth goes down; without it the texture
            // would smear on upright sides, where x and z stay the same.
            corner.uv = Vec2(p.x, p.z) * (1 + (size.y / 2 - p.y) / least);
        }
    }
    emit(std::move(facets), 120);
}

void Shape::drape(const Drape& cloth) const {
    const std::vector<RimPoint> points = rim(cloth.top, cloth.around, 0.01f);
    constexpr std::array pleat{0.0f, 2.6f, 1.2f};  // lopsided, so that smooth normals still show the folds
    const bool uneven = cloth.rumple > 0 || cloth.lift;
    const float phase = random().between(0, 2 * pi);
    const auto onTop = [&](Vec2 p, float rumple) {
        const float crease = std::abs(std::sin(p.x * 2.3f + p.y * 3.1f + phase + std::sin(p.y * 2.1f) * 1.5f));
        return Corner{{p.x, 0.012f + rumple * crease + (cloth.lift ? cloth.lift(p) : 0), p.y}, p};
    };
    // One strand runs from the hem up over the edge to the middle.
    std::vector<Facet> strands;
    for (const auto& [p, outward] : points) {
        // The count of finished strands picks the pleat, so out-swings follow the pattern 0, 2.6,
        // 1.2.
        const float swing = cloth.folds * pleat[strands.size() % pleat.size()] * random().between(0.7f, 1.3f);
        const Corner edge = onTop(p + outward * 0.012f, 0);
        const auto hanging = [&](float out, float y) {
            const Vec2 place = p + outward * out;
            // The texture carries on outwards by the distance hung, so the pattern runs over the
            // edge unbroken.
            return Corner{{place.x, y, place.y}, p + outward * (edge.position.y - y + out)};
        };
        // The bend is at most half the drop, which keeps it above the hem on a short cloth.
        const float hem = cloth.drop * random().between(0.94f, 1), bend = std::min(0.14f, cloth.drop / 2);
        Facet strand{hanging(0.05f + swing, -hem), hanging(0.05f + swing * 0.15f, edge.position.y - bend), edge};
        // Flat cloths skip these corners. The choice is the same for all strands, so they can be
        // joined corner by corner.
        if (uneven) strand.insert(strand.end(), {onTop(p * 0.75f, cloth.rumple), onTop(p * 0.4f, cloth.rumple)});
        strand.push_back(onTop(Vec2(0), cloth.rumple));
        strands.push_back(std::move(strand));
    }
    std::vector<Facet> facets;
    for (std::size_t i = 0; i < strands.size(); ++i) {
        // The remainder joins the last strand to the first, closing the ring.
        const Facet &a = strands[i], &b = strands[(i + 1) % strands.size()];
        for (std::size_t j = 1; j < a.size(); ++j) facets.push_back({a[j - 1], b[j - 1], b[j], a[j]});
    }
    emit(std::move(facets), 100);
}

void Shape::hang(const Hanging& cloth) const {
    // Levels run from hem to rail. Gathering pulls hardest at 0.64 of the way down, where a tie
    // would be, and not at all at the rail.
    constexpr std::array<float, 4> falls{1, 0.64f, 0.35f, 0}, ties{0.85f, 1, 0.4f, 0};
    const int columns = cloth.folds * 4;
    std::vector<Facet> strands;
    for (int i = 0; i <= columns; ++i) {
        const float step = cloth.width / float(columns), flat = float(i) * step - cloth.width / 2;
        // Four columns make a fold: flat, forward, flat, back. There must be at least one fold, as
        // the step divides by the columns.
        const float wave = std::sin(float(i) * pi / 2) * cloth.depth * random().between(0.6f, 1.2f);
        const float drift = random().spread(step * 0.4f), length = cloth.drop - random().between(0, cloth.ragged);
        Facet& strand = strands.emplace_back();
        for (std::size_t j = 0; j < falls.size(); ++j) {
            // With a width of 2 and a gather of -0.5, the tie level moves a point at 0.6 halfway
            // to the edge at -1, to -0.2. The texture still uses the flat place, so the pattern
            // bunches with the cloth.
            const float x = glm::mix(flat + drift * falls[j], std::copysign(cloth.width / 2, cloth.gather),
                                     std::abs(cloth.gather) * ties[j]);
            const float y = -length * falls[j];
            strand.push_back({{x, y, wave * (0.6f + 0.4f * falls[j])}, {flat * 1.3f, -y}});
        }
    }
    std::vector<Facet> facets;
    for (std::size_t i = 1; i < strands.size(); ++i) {
        const Facet &a = strands[i - 1], &b = strands[i];
        for (std::size_t j = 1; j < a.size(); ++j) facets.push_back({a[j - 1], b[j - 1], b[j], a[j]});
    }
    emit(std::move(facets), 150);
}

}  // namespace art
