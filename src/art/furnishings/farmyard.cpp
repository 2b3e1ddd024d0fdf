/*
 * Builds yard pieces as props, each wrapping a lambda that draws into a Shape; the ones that block
 * the way also carry solid boxes. Sizes and counts are captured by value, because the lambda is
 * stored in the prop and can outlive the call that made it. The small helpers at the top draw
 * limbs, cards, stalks and wheels for the props below them. Chance detail is drawn from the
 * shape's own generator while building, so adding or moving a draw can change what is drawn after
 * it.
 */
#include "art/furnishings/farmyard.h"

#include "art/furniture/joinery.h"

namespace art {
namespace {

using namespace materials;

// The braces fix the order of the three draws from left to right, which a plain function call
// would not. The result is not a unit vector, so callers scale or normalise it.
Vec3 anyWay(platform::Random& random) {
    return {random.spread(1), random.spread(1), random.spread(1)};
}

/// A crooked limb, and `forks` generations of lesser ones on it.
void growLimb(const Shape& wood, Vec3 from, Vec3 reach, float radius, int forks) {
    platform::Random& random = wood.random();
    // The reach must not be zero, since it is divided by this length further down.
    const float length = glm::length(reach);
    Path path{from};
    // The first point stays exactly at `from`, so the limb remains joined to its parent. The other
    // three are knocked aside in proportion to the length, which makes twigs as crooked as boughs.
    for (float share : {0.35f, 0.7f, 1.0f}) path.push_back(from + reach * share + anyWay(random) * length * 0.11f);
    // The tube loses a side with each generation, from six at three forks to three at none. It
    // tapers to half its radius, which is the radius its children start with, so the joint at the
    // tip shows no step.
    wood.tube(path, radius, forks + 3, forks > 0 ? radius * 0.5f : 0.008f);
    // The recursion stops here. Each limb with forks left bears three more, so three forks give 1
    // + 3 + 9 + 27 = 40 limbs and two give 13; one more generation roughly triples the cost.
    if (forks == 0) return;
    for (std::size_t joint = 1; joint < path.size(); ++joint) {
        // The branch at the last joint strays less, so that it reads as the limb going on, while
        // those along the way turn off sharply.
        const float stray = joint + 1 < path.size() ? 1.1f : 0.45f;
        // Chance may bend the way far from the parent's, and the small upward push makes the twigs
        // seek the light. Normalising afterwards keeps each child at exactly 0.62 of its parent's
        // length.
        const Vec3 way = glm::normalize(reach / length + anyWay(random) * stray + Vec3(0, 0.2f, 0));
        growLimb(wood, path[joint], way * length * 0.62f, radius * 0.5f, forks - 1);
    }
}

// The origin is on the bough and `drop` is its height above the ground, so a y of 0.9 - drop lies
// 0.9 above the ground. One cord ends 0.25 higher than the other across 0.9, about 15 degrees,
// which is the roll given to the seat; change them together.
void hangSwing(const Shape& shape, float drop) {
    const Shape cord = shape.with(rope());
    cord.rod({-0.5f, 0, 0}, {-0.45f, 0.9f - drop, 0}, 0.03f, 4);
    cord.rod({0.5f, 0, 0}, {0.45f, 1.15f - drop, 0.1f}, 0.03f, 4);
    finished(shape, Finish::red).at({0, 1.02f - drop, 0.05f}, {0, -6, 15}).box(Vec3(0), {1.2f, 0.07f, 0.45f});
}

// Two upright pictures at right angles, so that one still shows when the other is seen edge on.
// Each is raised by half its height to stand on the origin.
void crossedCards(const Shape& shape, Vec2 size) {
    for (float yaw : {0.0f, 90.0f}) shape.turned({0, yaw, 0}).picture({0, size.y / 2, 0}, size);
}

/// Last summer's cow parsley.
void dryStalk(const Shape& shape, float height) {
    const Vec3 top{0.15f, height, 0};
    shape.tube({Vec3(0), {0.02f, height * 0.6f, 0}, top}, 0.022f, 3, 0.012f);
    // The scatter is multiplied axis by axis: wide in x and z, slight in y, so the five rays end
    // in a flat head.
    for (int ray = 0; ray < 5; ++ray)
        shape.rod(top, top + Vec3(0, 0.22f, 0) + anyWay(shape.random()) * Vec3(0.2f, 0.05f, 0.2f), 0.009f, 3);
}

void cartWheel(const Shape& wood, float radius) {
    // The wheel lies in the xy plane with its hub along z. The rim's centre line is drawn in by
    // 0.07 to leave room for the thickness of the tube.
    wood.tube(arc(Vec3(0), Vec2(radius - 0.07f), 0, 360, 14), 0.08f, 4);
    wood.rod({0, 0, -0.16f}, {0, 0, 0.2f}, 0.15f, 6, true);
    // From 10 to 334 degrees in nine steps of 36 gives ten spokes, and the gap left between the
    // last and the first is 36 as well.
    for (Vec3 end : arc(Vec3(0), Vec2(radius - 0.07f), 10, 334, 9)) wood.rod(Vec3(0), end, 0.035f, 3);
}

}  // namespace

Prop deadTree() {
    // The solid box covers the foot of the trunk alone, so one can walk under the boughs and up to
    // the swing.
    return solidProp({1.5f, 5, 1.5f}, [](Shape& shape) {
        const Shape wood = shape.with(bark()).aligned();
        // The trunk starts below the ground so that no gap shows at its foot. The limbs further
        // down take their starting points from this list, so moving a point moves its limb too.
        const Path trunk{{0, -0.2f, 0}, {0.1f, 1.5f, 0.1f}, {-0.25f, 3.4f, 0}, {0.2f, 5.4f, -0.2f}, {0.1f, 7.4f, 0.1f}};
        wood.tube(curve(trunk, 2), 0.85f, 9, 0.36f);
        // Six roots, 60 degrees apart before chance turns them. Each begins inside the trunk and
        // ends at -0.08, so its tip runs into the ground instead of stopping on it.
        for (float yaw = 0; yaw < 360; yaw += 60) {
            wood.turned({0, yaw, 0})
                .askew(18)
                .tube({{0.3f, 1.1f, 0}, {0.8f, 0.25f, 0.05f}, {1.3f, 0.03f, -0.1f}, {2.1f, -0.08f, 0.15f}}, 0.38f, 5,
                      0.06f);
        }
        const Path bough{{0, 4.8f, -0.1f}, {1.3f, 5.9f, 0}, {2.2f, 6.1f, 0}, {3.6f, 6.15f, 0}};
        // The bough ends with a radius of 0.19, and the limb grown from its last point begins with
        // the same. The limb on the trunk's top matches the trunk's end in the same way, at 0.36.
        wood.tube(bough, 0.36f, 6, 0.19f);
        growLimb(wood, bough.back(), {3.2f, 1, -0.8f}, 0.19f, 2);
        growLimb(wood, trunk[4], {1.2f, 3.6f, -0.6f}, 0.36f, 3);
        growLimb(wood, trunk[2], {-2.4f, 3.2f, -1}, 0.34f, 3);
        growLimb(wood, trunk[3], {0.8f, 2.2f, -3.4f}, 0.28f, 2);
        growLimb(wood, trunk[3], {0.4f, 2.6f, 2.6f}, 0.26f, 2);
        // The height is given twice: once to place the swing on the bough, once as its drop to the
        // ground. The two must agree, or the seat hangs at the wrong height.
        hangSwing(shape.at({2.9f, 6.1f, 0}), 6.1f);
    });
}

Prop weeds(Vec2 size, int count) {
    return {[=](Shape& shape) {
        platform::Random& random = shape.random();
        for (int i = 0; i < count; ++i) {
            // Roots sit slightly below the ground, so that a leaning card does not lift its lower
            // edge into view.
            const Shape root = shape.at({random.spread(size.x / 2), -0.02f, random.spread(size.y / 2)}).askew(180, 8);
            crossedCards(root.with(grassTuft()).varied(0.35f), Vec2(1.2f, 1) * random.between(0.6f, 1.35f));
            // Every fifth tuft, the first included, also bears a stalk from the same root: a count
            // of 12 gives three, at 0, 5 and 10. A count of zero draws nothing.
            if (i % 5 == 0) dryStalk(root.with(straw()), random.between(1.2f, 2.2f));
        }
    }};
}

Prop groundPatch(const Material& ground, Vec2 size, int layer) {
    return {[=](Shape& shape) {
        Outline edge;
        const float phase = shape.random().between(0, 6);
        // Twenty-nine steps of 12 degrees stop at 348, so the first point is not repeated when the
        // outline closes.
        for (Vec3 point : arc(Vec3(0), size / 2.0f, 0, 348, 29)) {
            // The number of points so far serves as the index. Thirty steps of 0.63 make 18.9,
            // almost exactly three full turns, so the wave gives three lobes and meets itself at
            // the seam. Another number of points needs another factor.
            const float lobes = 0.12f * std::sin(float(edge.size()) * 0.63f + phase);
            edge.push_back(Vec2(point) * (0.88f + lobes + shape.random().spread(0.06f)));
        }
        // Each layer raises the top by 0.02, so overlapping patches do not flicker through each
        // other. Layer 0 would lie level with the floor.
        const float height = 0.02f * float(layer);
        // The outline is drawn upright and tipped back by 90 degrees, which turns its front
        // upward. The mask names the faces to leave out, so only the top is drawn and the ragged
        // rim has no sides.
        shape.with(ground)
            .aligned()
            .at({0, height / 2, 0}, {-90, 0, 0})
            .extrude(edge, height, face::all & ~face::front);
    }};
}

Prop steppingStones(const Path& through) {
    return {[=](Shape& shape) {
        platform::Random& random = shape.random();
        for (Vec3 place : curve(through, 3)) {
            // These are half-widths, as they multiply a cosine and a sine: a stone is 1 to 1.36
            // long. They are drawn once per stone, outside the lambda, so that all its points
            // agree on one shape.
            const Vec2 size{random.between(0.5f, 0.68f), random.between(0.42f, 0.58f)};
            const float lobe = random.spread(3), twist = random.spread(3), rise = random.between(0.06f, 0.1f);
            const float tilt = random.spread(0.012f);
            // Around the edge (u) and in from it (v): sunk into the gravel, a rounded shoulder, a top worn hollow.
            const auto stone = [=](float u, float v) {
                const float angle = -2 * platform::pi * u;
                // Whole multiples of the angle bring the edge back to its starting value after a
                // full turn, so the sheet closes without a seam.
                const float edge = 1 + 0.1f * std::sin(3 * angle + lobe) + 0.06f * std::sin(5 * angle + twist);
                // Adding a half before the cast rounds v to the nearest of five rings, one for
                // each row of the four-step sheet. A v of 0.75 gives 3.5 and so ring 3. Another
                // number of rows needs tables of another length.
                const float in = std::array{1.04f, 1.0f, 0.92f, 0.6f, 0.0f}[std::size_t(v * 4 + 0.5f)];
                // The outer ring dips just below the ground, and the middle, at 0.94, is lower
                // than the ring around it, at 1. With a rise of 0.08 the hollow is about 0.005
                // deep.
                const float up = std::array{-0.03f, 0.55f, 0.92f, 1.0f, 0.94f}[std::size_t(v * 4 + 0.5f)];
                const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * size * edge * in;
                return Vec3(at.x, rise * up + tilt * at.x, at.y);
            };
            shape.with(concrete(), rgb(0xb4b0a8)).varied(0.35f).at(place).askew(180).sheet(18, 4, stone);
        }
    }};
}

Prop treeLine(float length) {
    return {[=](Shape& shape) {
        platform::Random& random = shape.random();
        // Trees stand at most 5 apart while the narrowest card is 6 wide, so neighbours overlap
        // and the row shows no gaps.
        for (float x = -length / 2; x < length / 2; x += random.between(2.8f, 5)) {
            const float height = random.between(12, 18);
            shape.with(spruce())
                .tinted(0.5f)
                .at({x, 0, random.spread(1)})
                .askew(12, 2)
                .picture({0, height / 2, 0}, {height / 2, height});
        }
    }};
}

Prop woodpile() {
    const auto build = [](Shape& shape) {
        platform::Random& random = shape.random();
        const Shape wood = finished(shape, Finish::weathered);
        // What is drawn for one end is repeated at the other: a front post, a sloping rafter and a
        // brace between them.
        for (const Shape& end : wood.sides(2.9f)) {
            end.bar({0, 0, 1.5f}, {0, 3.45f, 1.5f}, Vec2(0.2f));
            end.bar({0, 4, 0}, {0, 3.35f, 1.9f}, Vec2(0.18f));
            end.bar({0, 2.5f, 1.5f}, {0, 3.7f, 0.6f}, Vec2(0.12f));
        }
        shape.with(corrugatedIron()).at({0, 3.78f, 1}, {19, 0, 1}).slab(Vec3(0), {6.6f, 0.05f, 2.3f});
        for (int row = 0; row < 7; ++row) {
            // Odd rows shift by about half a log, so that logs lie in the hollows of the row
            // below. The right-hand limit falls with the square of the row, from 2.7 at the bottom
            // to 0 at row 6, so the stack slopes down on that side.
            for (float x = -2.55f + 0.2f * float(row % 2); x < 2.7f - 0.075f * float(row * row); x += 0.42f) {
                const float radius = random.between(0.17f, 0.23f), length = random.between(1.05f, 1.25f);
                // The last turn points the log's own y at the wall, so its y = 0 end faces the
                // yard. The wide random roll about its axis shows split faces at different angles.
                const Shape log = shape
                                      .at({x, 0.2f + 0.35f * float(row), random.between(1.2f, 1.45f)},
                                          {random.spread(2), random.spread(3), random.spread(90)})
                                      .turned({-90, 0, 0});
                if (random.unit() < 0.4f) {
                    // Split in two: the bark round the back, the white wood of the split face outward.
                    Outline half;
                    Path back, front;
                    for (int i = 0; i <= 6; ++i) {
                        const float angle = platform::pi * float(i) / 6;
                        // Half a circle, lowered by a quarter of the radius so that the piece sits
                        // nearer the middle of its place in the stack.
                        half.push_back(Vec2(std::cos(angle), std::sin(angle) - 0.25f) * radius);
                        // The bark lies 2 per cent outside the wood, so that the two surfaces do
                        // not fight. Its strip is left open along the flat split face.
                        const Vec2 skin = Vec2(std::cos(angle), std::sin(angle) - 0.25f) * radius * 1.02f;
                        back.emplace_back(skin, -length / 2);
                        front.emplace_back(skin, length / 2);
                    }
                    // The extrusion is centred on its own z. Turning it and moving it half a
                    // length along makes it fill 0 to `length`, as a round log does.
                    const Shape split = log.at({0, length / 2, 0}, {90, 0, 0});
                    split.with(paleWood()).varied(0.4f).extrude(half, length);
                    split.with(bark()).varied(0.3f).loft({back, front}, 60);
                    continue;
                }
                const float far = radius * random.between(0.88f, 1.04f);
                log.with(bark()).varied(0.3f).lathe(
                    {{radius * 0.96f, 0}, {radius, 0.04f}, {far, length - 0.04f}, {far * 0.96f, length}}, 8);
                // The pale ends meet the bark at the same radius and bulge by 0.01 at the axis.
                // The three profiles follow one another in one direction, from the near axis round
                // to the far one.
                const Shape ends = log.with(paleWood()).varied(0.55f);
                ends.lathe({{0, -0.01f}, {radius * 0.55f, -0.006f}, {radius * 0.96f, 0}}, 8);
                ends.lathe({{far * 0.96f, length}, {far * 0.55f, length + 0.006f}, {0, length + 0.01f}}, 8);
            }
        }
    };
    // The solid box is centred 0.8 out because the origin is at the wall, and it stops at 3.4,
    // below the ridge of the roof.
    return {build, {6, 4, 1.6f}, {standing({6, 3.4f, 1.6f}, {0, 0, 0.8f})}};
}

Prop splittingStump() {
    return solidProp({1.1f, 0.95f, 1.1f}, [](Shape& shape) {
        shape.with(bark()).aligned().lathe({{0.72f, 0}, {0.58f, 0.25f}, {0.57f, 0.95f}}, 9);
        shape.with(paleWood()).tinted(0.7f).lathe({{0.57f, 0.95f}, {0, 0.95f}}, 9);
        shape.with(paleWood()).tube({{1, 0.1f, 0}, {0.8f, 0.7f, 0}, {0.5f, 1.4f, 0}}, 0.04f, 5);
        shape.with(rust())
            .at({1, 0.12f, 0}, {0, 90, 0})
            .extrude({{-0.12f, -0.08f}, {0.34f, -0.14f}, {0.36f, 0.17f}, {-0.12f, 0.08f}}, 0.06f);
        for (int i = 0; i < 12; ++i) {
            // Turning before moving out scatters the chips in a ring around the stump; the other
            // way round, they would spin on one spot.
            const Shape chip =
                shape.with(paleWood()).varied(0.5f).askew(180).at({shape.random().between(0.9f, 1.8f), 0.05f, 0});
            chip.askew(180, 10).slab(Vec3(0), Vec3(0.6f, 0.1f, 0.16f) * shape.random().between(0.4f, 1.3f),
                                     face::bottom);
        }
    });
}

Prop washingLine(float length) {
    constexpr float height = 3.9f;
    const auto build = [=](Shape& shape) {
        for (const Shape& post : finished(shape, Finish::weathered).sides(length / 2)) {
            post.bar({0.15f, 0, 0}, {0, height + 0.3f, 0}, Vec2(0.2f));
            post.bar({0, height, -0.7f}, {0, height + 0.06f, 0.7f}, Vec2(0.14f));
        }
        // A parabola that hangs 0.45 lower in the middle whatever the length: 3.45 at x = 0, and
        // 3.9, the full height, at the posts. The length must not be zero.
        const auto cordAt = [=](float x) { return Vec3(x, height - 0.45f + 1.8f * x * x / (length * length), 0); };
        Path cord;
        for (int i = -4; i <= 4; ++i) cord.push_back(cordAt(length * float(i) / 8));
        shape.with(rope()).tube(cord, 0.02f, 3);

        Material cloth = linen();
        cloth.twoSided = true;
        const struct {
            float along, width, drop;
            Color tint;
        } washing[] = {{-0.34f, 2.2f, 2.8f, Color(1)},
                       {-0.1f, 1.9f, 2.3f, rgb(0xd0ccc0)},
                       {0.08f, 0.8f, 1.3f, rgb(0xb04840)},
                       {0.31f, 2.4f, 2.9f, Color(1)}};
        // The place is a share of the length, but the width is fixed. On a line of 10 the first
        // sheet spans -4.5 to -2.3 and the next begins at -1.95; below about 8.5 the two overlap.
        for (const auto& [along, width, drop, tint] : washing) {
            const Vec3 left = cordAt(along * length - width / 2), right = cordAt(along * length + width / 2);
            const float phase = shape.random().between(0, 6);
            shape.with(cloth, tint).sheet(10, 5, [&](float u, float v) {
                // Both terms vanish at v = 0, so the cloth stays on the cord, and grow toward the
                // hem: a drop of 2.8 blows out by about 0.6.
                const float wind = v * v * 0.22f * drop + v * 0.14f * std::sin(u * 13 + v * 3 + phase);
                // The sine is zero at both pegs, so the top edge dips only between them. The
                // random part is scaled by v and leaves the top edge still while it frays the hem.
                const float sag = 0.12f * std::sin(u * platform::pi) + v * (drop + shape.random().spread(0.08f));
                return glm::mix(left, right, u) + Vec3(v * v * 0.25f, -sag, wind);
            });
            for (Vec3 peg : {left, right}) shape.with(paleWood()).slab(peg, {0.05f, 0.22f, 0.07f});
        }
    };
    const Vec3 post{0.3f, height, 0.3f};
    // Only the posts are solid, so one can walk through the washing.
    return {build, {length, height, 1}, {standing(post, {-length / 2, 0, 0}), standing(post, {length / 2, 0, 0})}};
}

Prop handCart() {
    return solidProp({2.5f, 1.25f, 2.8f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered), painted = finished(shape, Finish::blue);
        // Five planks from -0.76 to 0.76, with gaps of 0.02. The limit lies a little past the last
        // one, so rounding cannot drop it.
        for (float x = -0.76f; x < 0.8f; x += 0.38f) wood.slab({x, 1.2f, 0}, {0.36f, 0.1f, 2.8f});
        for (const Shape& side : painted.sides(0.95f)) {
            side.slab({0.02f, 1.45f, 0}, {0.07f, 0.3f, 2.8f});
            for (float z : {-1.2f, 0.0f, 1.2f}) side.bar({0.06f, 1.05f, z}, {0.12f, 1.85f, z}, Vec2(0.09f));
        }
        for (const Shape& side : wood.sides(0.7f)) {
            side.tube({{0, 1.08f, -1.4f}, {0, 1.08f, 1.4f}, {-0.1f, 1.2f, 2.5f}}, 0.08f, 4, 0.05f);
            side.bar({0, 0, 1.3f}, {0, 1.1f, 1.15f}, Vec2(0.11f));
            // The hub's height equals the radius, so the wheel stands on the ground, and 0.7 + 0.5
            // puts it at 1.2, where the axle ends.
            cartWheel(side.at({0.5f, 0.95f, -0.35f}, {0, 90, 0}), 0.95f);
        }
        wood.rod({-1.2f, 0.95f, -0.35f}, {1.2f, 0.95f, -0.35f}, 0.08f);
    });
}

Prop smallGrave() {
    return {[](Shape& shape) {
        // A dome of radius and height 1, squeezed to 1.1 wide, 0.3 high and 2 long.
        shape.with(earth()).scaled({0.55f, 0.3f, 1}).lathe({{1, 0}, {0.75f, 0.6f}, {0.35f, 0.95f}, {0, 1}}, 9);
        const Shape cross = finished(shape, Finish::white).at({0, 0, -1}).askew(14, 10);
        cross.slab({0, 0.75f, 0}, {0.13f, 1.7f, 0.05f});
        // The crosspiece lies 0.05 forward, one thickness, so it is nailed onto the upright and
        // not sunk in it.
        cross.at({0, 1.15f, 0.05f}, {0, 0, shape.random().spread(9)}).slab(Vec3(0), {0.85f, 0.13f, 0.05f});
    }};
}

Prop lanternPost(Glow light) {
    const Prop post = solidProp({0.3f, 5, 0.3f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered);
        wood.bar({0, 0, -0.1f}, {0, 5.1f, 0}, Vec2(0.26f));
        wood.bar({0, 4.8f, -0.3f}, {0, 4.8f, 1.25f}, Vec2(0.18f));
        wood.bar({0, 4.1f, 0}, {0, 4.75f, 0.6f}, Vec2(0.1f));
        shape.with(rope()).rod({0, 4.35f, 1}, {0, 4.75f, 1}, 0.02f, 3);
    });
    // The lantern hangs at the z of the rope and the beam's outer end, so all three must move
    // together.
    return post.with(lantern(light), {0, 3.6f, 1});
}

Prop yardLamp(Glow light) {
    const Prop arm{[](Shape& shape) {
        const Shape neck = shape.with(iron());
        neck.rod(Vec3(0), {0, 0, 0.06f}, 0.16f, 7, true);
        neck.tube(curve({Vec3(0), {0, 0.15f, 0.4f}, {0, 0.5f, 0.9f}, {0, 0.3f, 1.3f}}), 0.04f, 5);
    }};
    return arm.with(pendantLamp(light, 0.5f), {0, 0.3f, 1.3f});
}

Prop doorHood(float width) {
    return {[=](Shape& shape) {
        // Tilted by 27 degrees, the slab's back edge runs just into the wall, about 0.7 up, and
        // its front edge comes down level with the origin.
        shape.with(shingles()).at({0, 0.35f, 0.65f}, {27, 0, 0}).slab(Vec3(0), {width, 0.12f, 1.6f});
        for (const Shape& bracket : finished(shape, Finish::white).sides(width / 2 - 0.2f)) {
            bracket.bar({0, 0.55f, 0}, {0, -0.08f, 1.25f}, Vec2(0.14f));
            bracket.bar({0, -1.1f, 0}, {0, 0, 1}, Vec2(0.12f));
        }
    }};
}

Prop wallFraming(Vec2 size) {
    return {[=](Shape& shape) {
        for (const Shape& side : finished(shape, Finish::white).sides(size.x / 2 - 0.2f)) {
            side.slab({0, size.y / 2, 0.04f}, {0.4f, size.y, 0.08f}, face::back);
        }
        // Thicker than the side boards, so that it covers their upper ends without sharing a plane
        // with them.
        finished(shape, Finish::white).slab({0, size.y - 0.15f, 0.06f}, {size.x, 0.3f, 0.12f}, face::back);
    }};
}

Prop watchedWindow() {
    return {[](Shape& shape) {
        shape.with(glowing(linen(), {0.55f, 0.3f, 0.1f})).picture({0, 1.3f, 0.03f}, {2, 2.6f});
        const Outline figure{{-0.75f, 0},    {0.35f, 0},      {0.3f, 1.05f}, {-0.02f, 1.3f}, {0.12f, 1.55f},
                             {0.08f, 1.85f}, {-0.12f, 1.95f}, {-0.3f, 1.8f}, {-0.3f, 1.32f}, {-0.65f, 1.1f}};
        // The order in depth makes the scene: glowing blind at 0.03, dark figure at 0.06, glazing
        // bars at about 0.1.
        shape.with(iron()).tinted(0.1f).at({0, 0, 0.06f}).extrude(figure, 0.02f);
        const Shape frame = finished(shape, Finish::white).at({0, 1.3f, 0});
        mitredFrame(frame, {2.5f, 3.1f}, {{0, 0}, {0, 0.16f}, {0.27f, 0.16f}, {0.27f, 0}});
        frame.slab({0, 0, 0.11f}, {0.08f, 2.6f, 0.05f});
        frame.slab({0, 0.75f, 0.1f}, {2, 0.08f, 0.05f});
    }};
}

Prop privySeat() {
    return solidProp({4, 0.95f, 1.3f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::pine);
        for (float x = -1.75f; x < 2; x += 0.5f)
            finished(shape, Finish::weathered).slab({x, 0.43f, 0.55f}, {0.47f, 0.86f, 0.08f});
        wood.box({0, 0.9f, 0}, {4, 0.1f, 1.3f});
        const Shape hole = wood.at({0.6f, 0.95f, 0.1f});
        hole.lathe({{0.46f, 0}, {0.42f, 0.05f}, {0.33f, 0.05f}, {0.31f, 0.01f}}, 12);
        // The seat is not cut through. A black disc just above the wood passes for the hole, and
        // the raised ring hides its edge.
        hole.tinted(0.0f).lathe({{0.32f, 0.015f}, {0, 0.015f}}, 12);
        // The lid is tipped up behind the hole. At 78 degrees its radius of 0.45 brings the lower
        // edge down to 0.01, so it rests on the seat.
        hole.at({0, 0.45f, -0.62f}, {78, 0, 0})
            .lathe({{0, 0}, {0.45f, 0}, {0.45f, 0.05f}, {0.06f, 0.06f}, {0, 0.18f}}, 12);
    });
}

}  // namespace art
