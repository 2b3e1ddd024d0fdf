/*
 * Builds beds, each as a drawing routine with boxes that stand for it as solids. ironBed and
 * woodenBed give bedstead only the drawing of their frame; bedstead runs that first, adds the
 * shared bedding and derives the solids from the width alone. Both kinds therefore have the same
 * solids at the same width, and a change to the legs or ends in a frame must be carried over to
 * bedstead by hand. cot and mattress go their own way and give their size to solidProp.
 */
#include "art/furniture/beds.h"

namespace art {

namespace {

constexpr float endZ = bedLength / 2 - 0.08f, headHeight = 2.85f, footHeight = 2.2f;

void pillow(const Shape& shape, Vec3 place) {
    shape.with(materials::linen()).at(place, {14, 0, 0}).askew(10, 3).cushion(Vec3(0), {1, 0.3f, 0.68f}, 1);
}

// Stacked by height: the slats end at 1.2 + 0.07 + 0.03 = 1.3, just where the 0.38 thick mattress
// below bedTop begins. Changing one of these numbers alone opens a gap or makes them overlap.
void bedding(const Shape& shape, const Bed& bed) {
    const float width = bed.width - 0.14f, length = bedLength - 0.32f;
    shape.with(materials::ticking()).cushion({0, bedTop - 0.19f, 0}, {width, 0.38f, length - 0.06f}, 0);
    const Shape slats = finished(shape, Finish::pine).tinted(0.7f);
    for (int i = -3; i <= 3; ++i) {
        // The last argument names the faces to leave out: the mattress hides the tops and the side
        // rails the ends, while the undersides show to whoever looks up from below.
        slats.slab({0, bedClearance + 0.07f, 0.48f * float(i)}, {width, 0.06f, 0.2f},
                   face::top | face::left | face::right);
    }
    if (!bed.made) return;
    const Shape top = shape.at({0, bedTop, 0});
    top.with(materials::wool(), bed.blanket)
        .at({0, 0, 0.45f})
        .drape({.top = {width + 0.06f, length - 0.9f}, .drop = 0.52f, .folds = 0.04f, .rumple = 0.09f, .around = 28});
    const float x = width / 2;
    const Outline turnDown{{-x - 0.16f, -0.36f}, {-x - 0.11f, -0.06f}, {-x, 0.08f},         {-x * 0.4f, 0.125f},
                           {x * 0.4f, 0.11f},    {x, 0.08f},           {x + 0.11f, -0.06f}, {x + 0.16f, -0.3f}};
    top.with(materials::linen()).at({0, 0, -0.68f}, {0, 2, 0}).extrude(turnDown, 0.42f);
    // The default width of 2.2 gets one pillow in the middle; from 2.5 on there are two, at 2.8
    // about 0.62 to either side.
    if (bed.width < 2.5f) return pillow(top, {0, 0.14f, -1.3f});
    for (const Shape& side : top.sides(bed.width * 0.22f)) pillow(side, {0, 0.14f, -1.3f});
}

// `frame` and the bed are held by value in the drawing routine, because it goes out with the prop
// and can run when the caller's arguments are gone.
Prop bedstead(const Bed& bed, std::function<void(const Shape&)> frame) {
    const auto build = [bed, frame = std::move(frame)](Shape& shape) {
        frame(shape);
        bedding(shape, bed);
    };
    const float x = bed.width / 2;
    Prop prop{build, {bed.width, headHeight, bedLength}, {{{-x, bedClearance, -endZ}, {x, bedTop, endZ}}}};
    // Here x is where an end stands in z and y is the top of its solid, 2.65 at the head and 2.0
    // at the foot. These boxes start at bedClearance, as the mattress does, so that only the legs
    // reach the floor.
    for (const Vec2& end : {Vec2(-endZ, headHeight - 0.2f), Vec2(endZ, footHeight - 0.2f)}) {
        prop.solids.push_back({{-x, bedClearance, end.x - 0.06f}, {x, end.y, end.x + 0.06f}});
        for (const float side : {0.08f - x, x - 0.08f})
            prop.solids.push_back(standing({0.14f, bedClearance, 0.14f}, {side, 0, end.x}));
    }
    return prop;
}

void ironEnd(const Shape& shape, float width, float height) {
    const Shape iron = shape.with(materials::iron()), brass = shape.with(materials::brass());
    const float x = width / 2 - 0.06f, rail = height - 0.42f, bow = 0.28f;
    for (const Shape& post : iron.sides(x)) post.lathe({{0.07f, 0}, {0.045f, 0.14f}, {0.045f, height - 0.18f}}, 5);
    for (const Shape& post : brass.sides(x)) post.ellipsoid({0, height - 0.1f, 0}, Vec3(0.095f), 6);
    // The bowed rail at a share of the half width: the cosine adds the whole bow in the middle and
    // nothing at -1 and 1, where the posts are. A head 2.85 high bows from 2.43 up to 2.71.
    const auto railAt = [=](float share) {
        return Vec3(x * share, rail + bow * std::cos(share * platform::pi / 2), 0);
    };
    Path top;
    for (int i = -4; i <= 4; ++i) {
        top.push_back(railAt(float(i) / 4));
        if (std::abs(i) < 4) iron.rod({top.back().x, 1.3f, 0}, top.back(), 0.02f, 3);
    }
    iron.tube(top, 0.035f, 4);
    iron.rod({-x, 1.3f, 0}, {x, 1.3f, 0}, 0.035f, 4);
    iron.rod({-x, rail - 0.14f, 0}, {x, rail - 0.14f, 0}, 0.02f, 3);
}

void woodenEnd(const Shape& wood, float width, float height) {
    const float x = width / 2 - 0.08f, top = height - 0.42f;
    for (const Shape& post : wood.sides(x)) {
        post.lathe({{0.05f, 0}, {0.08f, 0.14f}, {0.05f, 0.24f}, {0.1f, 0.9f}, {0.06f, 1.12f}}, 6);
        post.slab({{-0.08f, 1.12f, -0.08f}, {0.08f, height - 0.24f, 0.08f}});
        post.at({0, height - 0.24f, 0}).lathe({{0.04f, 0}, {0.095f, 0.12f}, {0.06f, 0.2f}, {0, 0.25f}}, 6);
    }
    const Shape panel = wood.at({0, (bedClearance + top) / 2, 0.04f});
    const Vec2 size{2 * x - 0.16f, top - bedClearance};
    // The frame's profile is 0.13 wide, hence the 0.26 less for the panel inside it. The slab
    // after that adds only a back, which the frame and panel do not have.
    mitredFrame(panel, size, {{0, -0.08f}, {0, 0}, {0.13f, 0}});
    raisedPanel(panel, size - 0.26f, 0.04f);
    panel.slab({0, 0, -0.08f}, {size, 0}, face::all & ~face::back);
    crest(wood.at({0, top, 0}), size.x, height > 2.5f ? 0.42f : 0.22f);
}

}  // namespace

Prop ironBed(const Bed& bed) {
    return bedstead(bed, [=](const Shape& shape) {
        ironEnd(shape.at({0, 0, -endZ}), bed.width, headHeight);
        ironEnd(shape.at({0, 0, endZ}), bed.width, footHeight);
        for (const Shape& side : shape.with(materials::iron()).sides(bed.width / 2 - 0.06f)) {
            side.slab({0, bedClearance + 0.06f, 0}, {0.05f, 0.12f, 2 * endZ}, face::front | face::back);
        }
    });
}

Prop woodenBed(const Bed& bed) {
    return bedstead(bed, [=](const Shape& shape) {
        const Shape wood = finished(shape, bed.finish);
        woodenEnd(wood.at({0, 0, -endZ}), bed.width, headHeight);
        woodenEnd(wood.at({0, 0, endZ}), bed.width, footHeight);
        for (const Shape& side : wood.sides(bed.width / 2 - 0.08f)) {
            side.slab({0, bedClearance + 0.12f, 0}, {0.08f, 0.24f, 2 * endZ}, face::front | face::back);
        }
    });
}

Prop cot() {
    return solidProp({1.6f, 0.8f, 3.4f}, [](Shape& shape) {
        const Shape iron = shape.with(materials::iron());
        for (const Vec2& end : {Vec2(-1.66f, 1.45f), Vec2(1.66f, 1.1f)}) {
            const Shape hoop = iron.at({0, 0, end.x}).askew(1, 1);
            const float h = end.y;
            hoop.tube({{-0.76f, 0, 0},
                       {-0.76f, h - 0.22f, 0},
                       {-0.7f, h - 0.06f, 0},
                       {-0.54f, h, 0},
                       {0.54f, h, 0},
                       {0.7f, h - 0.06f, 0},
                       {0.76f, h - 0.22f, 0},
                       {0.76f, 0, 0}},
                      0.04f);
            for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) hoop.rod({x, 0.55f, 0}, {x, h, 0}, 0.018f, 4);
        }
        iron.slab({0, 0.53f, 0}, {1.52f, 0.08f, 3.32f});
        shape.with(materials::ticking()).cushion({0, 0.68f, 0}, {1.48f, 0.24f, 3.12f}, 0.1f);
        pillow(shape.at({0.05f, 0.88f, -1.2f}).scaled(0.85f), Vec3(0));
        // Lifts the blanket into a ridge 0.16 high along the slanting line p.y = -0.3 - 0.3 * p.x.
        // Half a unit from it in p.y, exp(-2) leaves about 0.02.
        const auto heaped = [](Vec2 p) {
            return 0.16f * std::exp(-8 * (p.y + 0.3f + 0.3f * p.x) * (p.y + 0.3f + 0.3f * p.x));
        };
        shape.with(materials::wool(), rgb(0x7a7462))
            .at({0, 0.8f, 0.82f})
            .drape({.top = {1.5f, 1.5f}, .drop = 0.42f, .folds = 0.05f, .rumple = 0.1f, .around = 28, .lift = heaped});
    });
}

Prop mattress() {
    return solidProp({1.6f, 0.28f, 3.2f}, [](Shape& shape) {
        shape.with(materials::ticking()).cushion({0, 0.14f, 0}, {1.6f, 0.28f, 3.2f}, 0.3f);
    });
}

}  // namespace art
