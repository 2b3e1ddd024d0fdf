/*
 * Draws the parts that wooden furniture is put together from: legs, handles, panels, mouldings and
 * cut boards. A caller takes a look from finished, places the Shape and hands it on, and the part
 * adds its geometry about that Shape's origin. Panels, moulded tops and cornices run their edges
 * through mitredFrame, so a change to how it reads a profile reaches all three.
 */
#include "art/furniture/joinery.h"

namespace art {

Shape finished(const Shape& shape, Finish finish) {
    struct Look {
        Material (*material)();
        std::uint32_t tint;
    };
    // Indexed by the value of Finish, so the rows must keep the order of that enum: Finish::oak is
    // 2 and takes the third row.
    static constexpr Look looks[] = {
        {materials::darkWood, 0xffffff},     {materials::paleWood, 0xe6d6c0},     {materials::paleWood, 0xa88460},
        {materials::greyWood, 0xffffff},     {materials::chippedPaint, 0xf0ead8}, {materials::chippedPaint, 0x7f9a80},
        {materials::chippedPaint, 0x748ca0}, {materials::chippedPaint, 0x9a4c3e}, {materials::chippedPaint, 0xcaa458},
    };
    const Look& look = looks[int(finish)];
    return shape.with(look.material(), rgb(look.tint)).varied(0.14f);
}

void turnedLeg(const Shape& shape, float height, float radius, float block) {
    // The turned part ends where the block begins: a height of 0.9 with a block of 0.25 gives h =
    // 0.65, and the block fills 0.65 to 0.9.
    const float h = height - block, r = radius;
    shape.lathe({{r * 0.55f, 0},
                 {r * 0.8f, h * 0.09f},
                 {r * 0.5f, h * 0.16f},
                 {r * 1.15f, h * 0.72f},
                 {r * 0.6f, h * 0.86f},
                 {r * 1.05f, h * 0.93f},
                 {r * 0.7f, h}},
                6);
    if (block > 0) shape.slab({0, h + block / 2, 0}, {r * 2, block, r * 2}, face::top);
}

void taperedLeg(const Shape& shape, float height, float halfWidth) {
    shape.lathe({{halfWidth * 0.6f, 0}, {halfWidth, height}}, 4);
}

void knob(const Shape& shape, float radius) {
    shape.turned({90, 0, 0}).lathe({{radius * 0.4f, 0}, {radius, radius * 1.2f}, {0, radius * 1.7f}}, 6);
}

void bowHandle(const Shape& shape, float width, float radius) {
    // The width must exceed five radii, or the two inner points of the bar cross over.
    const float x = width / 2, out = radius * 5;
    shape.tube({{-x, 0, 0}, {-x + out / 2, 0, out}, {x - out / 2, 0, out}, {x, 0, 0}}, radius, 4);
}

void mitredFrame(const Shape& shape, Vec2 size, const Outline& profile) {
    Outline outward;
    for (const Vec2& point : profile) outward.emplace_back(-point.x, point.y);
    const Shape upright = shape.turned({90, 0, 0});
    const Path edge = rectangle(size.x, size.y);
    // Member by member, so that the grain turns at each mitre and the corners stay sharp.
    for (std::size_t i = 0; i < 4; ++i) {
        std::vector<Path> ends;
        // The last round reads edge[4], so the rectangle has to end on its first corner again.
        // Moving a point equally in x and z makes the mitre: at corner (1, 0, 0.5), a point 0.02
        // in from the edge lands at x = 0.98, z = 0.48.
        for (const Vec3& corner : {edge[i], edge[i + 1]}) {
            Path& section = ends.emplace_back();
            for (const Vec2& p : outward) section.push_back(corner + glm::sign(corner) * p.x + Vec3(0, p.y, 0));
        }
        upright.loft(ends, 30);
    }
}

void raisedPanel(const Shape& shape, Vec2 size, float depth) {
    // Capped at a quarter of the shorter side, so the raised field keeps at least half of it: 0.4
    // by 0.8 gives a slope of 0.1 and a field of 0.2 by 0.6.
    const float slope = std::min(0.12f, std::min(size.x, size.y) * 0.25f);
    mitredFrame(shape.tinted(0.7f), size, {{0, 0}, {0.02f, -depth}});
    mitredFrame(shape.tinted(0.9f), size, {{0.02f, -depth}, {slope, 0}});
    shape.slab(Vec3(0), {size - 2 * slope, 0}, face::all & ~face::front);
}

void mouldedTop(const Shape& shape, Vec2 size, float top, float thickness) {
    const float t = thickness, inset = t * 0.45f;
    // This turn cancels the one in mitredFrame, so the profile's second value becomes a height.
    mitredFrame(shape.turned({-90, 0, 0}), size,
                {{inset, top - t}, {0, top - t * 0.6f}, {0, top - t * 0.25f}, {inset, top}});
    // The mask names the faces to leave out; only top and bottom remain, and they meet the ends of
    // the moulding at `inset`.
    shape.slab({0, top - t / 2, 0}, {size.x - 2 * inset, t, size.y - 2 * inset},
               face::all & ~(face::top | face::bottom));
}

void cornice(const Shape& shape, Vec2 size, float top, float height) {
    const float h = height, flare = h * 0.5f;
    // Negative distances lead outward from the carcass, by half the height at the top.
    mitredFrame(shape.at({0, top - h, 0}, {-90, 0, 0}), size,
                {{0, 0}, {-flare * 0.25f, h * 0.1f}, {-flare * 0.35f, h * 0.5f}, {-flare, h * 0.8f}, {-flare, h}});
    shape.slab({0, top, 0}, {size.x + 2 * flare, 0, size.y + 2 * flare}, face::all & ~face::top);
}

void scallopedBoard(const Shape& shape, float width, float height, float thickness) {
    const float x = width / 2, h = height, foot = std::min(0.16f, width * 0.12f);
    shape.extrude({{-x, h},
                   {-x, 0},
                   {-x + foot, 0},
                   {-x + foot * 1.3f, h * 0.45f},
                   {-x + foot * 2.4f, h * 0.68f},
                   {0, h * 0.5f},
                   {x - foot * 2.4f, h * 0.68f},
                   {x - foot * 1.3f, h * 0.45f},
                   {x - foot, 0},
                   {x, 0},
                   {x, h}},
                  thickness, face::back);
}

void crest(const Shape& shape, float width, float height, float thickness) {
    const Outline half{{1, 0}, {1, 0.3f}, {0.68f, 0.38f}, {0.42f, 0.78f}, {0.16f, 1}};
    Outline outline;
    for (const Vec2& p : half) outline.emplace_back(p.x * width / 2, p.y * height);
    // Backwards through the mirrored half, so that the outline runs one way round without crossing
    // itself.
    for (auto p = half.rbegin(); p != half.rend(); ++p) outline.emplace_back(-p->x * width / 2, p->y * height);
    shape.extrude(outline, thickness);
}

Color fadedCloth(platform::Random& random) {
    static constexpr std::uint32_t colours[] = {0xd8d0bc, 0x8a5a50, 0x66788a, 0x74805e, 0xb09a6c, 0x6a625c, 0xc0b4a8};
    return rgb(colours[random.range(0, std::size(colours))]);
}

}  // namespace art
