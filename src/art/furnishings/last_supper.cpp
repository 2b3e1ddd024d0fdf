/*
 * Draws a sheeted figure seated on a dining chair, and the dishes, plate rail and sideboard around
 * it. The body is a table of level slices that one function turns into closed rings; the sheet is
 * lofted through them, and the face and the ropes are placed on rings made afresh from the same
 * slices. `slump` therefore has to be the same in every call for one figure, or face and ropes
 * would leave the sheet.
 */
#include "art/furnishings/last_supper.h"

#include "art/furniture/clutter.h"
#include "art/furniture/seats.h"
#include "art/furniture/tables.h"

namespace art {
namespace {

using namespace materials;

constexpr Color sheetTint = rgb(0xa8a49c);

/// A level slice through a sheeted body.
struct Slice {
    // `forward` shifts the slice's centre along z. `folds` is the depth of the pleats as a share
    // of the radii, so 0.1 lets them swing by a tenth.
    float y, forward;
    Vec2 radii;
    float folds;
};

// clang-format off
constexpr Slice seatedBody[] = {
    {0.08f, 0.22f, {0.5f, 0.6f}, 0.13f},    {0.55f, 0.2f, {0.47f, 0.56f}, 0.08f},  {0.98f, 0.2f, {0.45f, 0.55f}, 0.03f},
    {1.12f, 0.05f, {0.4f, 0.36f}, 0.07f},   {1.4f, -0.02f, {0.37f, 0.25f}, 0.05f}, {1.75f, 0.02f, {0.43f, 0.25f}, 0.07f},
    {1.92f, 0.05f, {0.37f, 0.2f}, 0.06f},   {2.02f, 0.08f, {0.14f, 0.14f}, 0.2f},  {2.08f, 0.1f, {0.1f, 0.11f}, 0.1f},
    {2.17f, 0.14f, {0.16f, 0.19f}, 0.06f},  {2.35f, 0.17f, {0.19f, 0.22f}, 0.02f}, {2.5f, 0.19f, {0.14f, 0.16f}, 0},
    {2.56f, 0.2f, {0, 0}, 0},
};
// clang-format on

Path ringOf(const Slice& slice, float slump, float swell = 0) {
    constexpr int points = 18;
    // Nothing leans below 1.1, the trunk leans a little, and above 2 the neck and head lean fully.
    // A slump of 10 degrees shifts the slice at 2.5 sideways by about 0.14.
    const float lean =
        std::tan(glm::radians(slump)) * (std::max(0.0f, slice.y - 2) + 0.2f * std::max(0.0f, slice.y - 1.1f));
    Path ring;
    for (int i = 0; i <= points; ++i) {
        // The modulo makes the last point equal to the first, which closes the ring without a
        // seam. Point 0 faces +z.
        const float angle = 2 * platform::pi * float(i % points) / points;
        const Vec2 reach = slice.radii * (1 + slice.folds * std::sin(7 * angle + 2 * slice.y + slump)) + swell;
        ring.emplace_back(lean + reach.x * std::sin(angle), slice.y, slice.forward + reach.y * std::cos(angle));
    }
    return ring;
}

/// The eyes have wept through the sheet, and the mouth is sewn shut.
void sunkenFace(const Shape& shape, float slump) {
    const Shape damp = shape.with(linen(), rgb(0x483830));
    // Slices are picked by position: 10 is at the eyes and 9 at the mouth, and the ropes use 4 and
    // 8. A slice inserted lower in the table shifts them all.
    const Path brow = ringOf(seatedBody[10], slump), jaw = ringOf(seatedBody[9], slump);
    // Points 1 and 17 of the 19 lie 20 degrees to either side of the front.
    for (const std::size_t side : {std::size_t(1), brow.size() - 2}) {
        damp.ellipsoid(brow[side] - Vec3(0, 0, 0.018f), {0.052f, 0.026f, 0.03f}, 6);
        damp.tube({brow[side] - Vec3(0, 0, 0.012f), jaw[side]}, 0.024f, 4, 0.003f);
    }
    for (int stitch = -2; stitch <= 2; ++stitch) {
        damp.at(jaw[0] + Vec3(0.022f * float(stitch), 0.01f, 0)).askew(0, 15).slab(Vec3(0), {0.008f, 0.05f, 0.02f});
    }
}

/// A bony forearm that reaches out from under the sheet and rests on the table.
void arm(const Shape& side) {
    side.with(linen(), sheetTint)
        .tube(curve({{0.3f, 1.85f, 0.04f}, {0.45f, 1.6f, 0.12f}, {0.46f, 1.38f, 0.3f}, {0.43f, 1.35f, 0.55f}}, 2),
              0.12f, 6, 0.08f);
    const Shape hand = side.with(bone(), rgb(0x988870)).at({0.43f, 1.31f, 0.5f});
    hand.tube({{0, 0.04f, -0.1f}, {0, 0, 0.2f}}, 0.075f, 5, 0.03f);
    for (int finger = -2; finger <= 2; ++finger) {
        hand.at({0, 0, 0.15f}, {0, 13 * float(finger), 0})
            .tube({Vec3(0), {0, 0.03f, 0.17f}, {0, -0.05f, 0.28f}}, 0.02f, 3, 0.01f);
    }
}

}  // namespace

Prop shroudedGuest(float slump) {
    return diningChair().with({[=](Shape& shape) {
        std::vector<Path> rings;
        for (const Slice& slice : seatedBody) rings.push_back(ringOf(slice, slump));
        shape.with(linen(), sheetTint).loft(rings, 180);
        sunkenFace(shape, slump);
        for (const Shape& side : shape.sides()) arm(side);
        // The ropes follow the pleats of the sheet, and the swell of 0.015 keeps them just outside
        // it, at the waist and at the neck.
        for (const int tied : {4, 8}) shape.with(rope()).tube(ringOf(seatedBody[tied], slump, 0.015f), 0.025f, 3);
    }});
}

Prop pickedRoast() {
    return {[](Shape& shape) {
                shape.with(porcelain())
                    .scaled({1.5f, 1, 1})
                    .lathe({{0.3f, 0}, {0.44f, 0.07f}, {0.3f, 0.03f}, {0, 0.03f}}, 10);
                shape.with(flesh()).tinted(0.45f).ellipsoid({0, 0.07f, 0}, {0.44f, 0.09f, 0.2f}, 6);
                for (int i = -3; i <= 3; ++i) {
                    // The ribs shrink with the square of the distance from the middle: full size
                    // at 0, 0.84 at 2 and 0.64 at 3.
                    const float size = 1 - 0.04f * float(i * i);
                    for (const Shape& side : shape.with(bone()).at({0.11f * float(i), 0.06f, 0}, {0, 90, 0}).sides()) {
                        side.tube(arc({0, 0.2f * size, 0}, Vec2(0.23f, 0.2f) * size, -70, 60, 3), 0.022f, 3, 0.01f);
                    }
                }
            },
            {1.3f, 0.5f, 0.9f}};
}

Prop plateRail(float width) {
    return {[=](Shape& shape) {
                const Shape wood = finished(shape, Finish::walnut);
                wood.box({0, -0.04f, 0.13f}, {width, 0.08f, 0.26f});
                wood.slab({0, 0.12f, 0.24f}, {width, 0.03f, 0.03f});
                for (const Shape& end : wood.sides(width / 2 - 0.03f))
                    end.slab({0, -0.02f, 0.13f}, {0.05f, 0.4f, 0.25f});
                for (int i = 0; i < int(width / 0.55f); ++i) {
                    // The third place in each four stays empty, so a rail 3 wide has five places
                    // and four plates.
                    if (i % 4 != 2)
                        shape.at({0.35f - width / 2 + 0.55f * float(i), 0.22f, 0.07f}, {76, 0, 0}).add(plate());
                }
            },
            {width, 0.5f, 0.26f}};
}

Prop servingTable() {
    return table({.top = {3.4f, 1}, .height = 1.5f, .finish = Finish::walnut}).with({[](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut);
        crest(wood.at({0, 1.5f, -0.45f}), 3.3f, 0.55f);
        // The shelf's top is at 0.395, and the things on it are set at 0.4.
        wood.box({0, 0.36f, 0}, {3.1f, 0.07f, 0.75f});
        shape.at({0.9f, 0.4f, 0}).add(plateStack(7));
        shape.at({0, 0.4f, 0}).add(foldedLinen());
        shape.at({-0.9f, 0.4f, 0}).add(jug());
    }});
}

}  // namespace art
