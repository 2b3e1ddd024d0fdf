/*
 * Builds the coffin as two props that meet at `coffinHinge`: the open box on its bier, and the lid
 * with its origin on the hinge. Both take their shape from `plan`, a six-cornered outline that
 * `layer` turns into flat slabs and that `coffinBox` follows edge by edge to raise the walls. The
 * order of its corners matters, because it decides which way the walls face and which one is
 * split.
 */
#include "art/mechanisms/coffin.h"

namespace art {
namespace {

constexpr float bierTop = 0.6f, wallHeight = coffinHinge.y - bierTop, plank = 0.06f;
constexpr Color shroudRed = rgb(0x4a1c1c);

/// In x and z, from the foot along the front to the head, and back.
Outline plan(float inset = 0) {
    // The inset draws in the ends and the long edges; the shoulders keep their x of 0.85. A
    // negative inset widens the outline, as for the floor that juts out under the walls.
    const float end = 1.85f - inset;
    return {{-end, 0.5f - inset}, {0.85f, 0.75f - inset}, {end, 0.48f - inset},
            {end, inset - 0.48f}, {0.85f, inset - 0.75f}, {-end, inset - 0.5f}};
}

void layer(const Shape& shape, float inset, float bottom, float thickness) {
    // The pitch turns the outline's second coordinate into z. The extrusion is centred on its
    // plane, so it is raised by half its thickness to start at `bottom`.
    shape.at({0, bottom + thickness / 2, 0}, {90, 0, 0}).extrude(plan(inset), thickness);
}

/// The boards of a side that reaches `half` each way, in x and y.
std::vector<Outline> soundBoards(float half) {
    const auto board = [=](float low, float high) {
        return Outline{{-half, low}, {half, low}, {half, high}, {-half, high}};
    };
    return {board(0, wallHeight / 2), board(wallHeight / 2, wallHeight)};
}

/// The same where they have been forced apart from within.
std::vector<Outline> splitBoards(float half) {
    Outline lower{{half, 0}, {-half, 0}}, upper{{half, wallHeight}, {-half, wallHeight}};
    // `x` is a share of `half`, while `low` and `high` are heights above the foot of the wall.
    // Where the two are equal the boards still touch; the gap is widest at 0.2, from 0.47 to 0.77.
    // `coffinEye` looks out near x 0.26 at a height of 0.58, so the gap must stay open there.
    constexpr struct {
        float x, low, high;
    } gap[] = {{-1, 0.6f, 0.6f},      {-0.6f, 0.6f, 0.6f},    {-0.42f, 0.53f, 0.66f}, {-0.2f, 0.5f, 0.73f},
               {-0.1f, 0.52f, 0.72f}, {-0.08f, 0.49f, 0.76f}, {0.2f, 0.47f, 0.77f},   {0.42f, 0.5f, 0.75f},
               {0.44f, 0.48f, 0.72f}, {0.66f, 0.54f, 0.7f},   {0.88f, 0.62f, 0.62f},  {1, 0.62f, 0.62f}};
    for (const auto& [x, low, high] : gap) {
        lower.emplace_back(x * half, low);
        upper.emplace_back(x * half, high);
    }
    return {lower, upper};
}

void addSide(const Shape& wood, Vec2 from, Vec2 to, bool split) {
    const Vec2 middle = (from + to) / 2.0f, along = to - from;
    const float half = glm::length(along) / 2;
    // Following `plan` in its order, this yaw points the side's +z outward on each wall. The
    // boards and the lining are therefore set back toward negative z, and swapping `from` and `to`
    // would put them outside.
    const Shape side = wood.at({middle.x, bierTop, middle.y}, {0, -glm::degrees(std::atan2(along.y, along.x)), 0});
    const Shape lining = side.with(materials::velvet(), shroudRed).at({0, 0, -plank - 0.005f});
    for (const Outline& board : split ? splitBoards(half) : soundBoards(half)) {
        side.at({0, 0, -plank / 2}).extrude(board, plank);
        lining.extrude(board, 0.01f, face::front);
    }
    // The long sides have a `half` of about 1.36, which gives two handles at a quarter and three
    // quarters of the length. The four short sides come to less than one and get none, so the
    // division below is not reached.
    const int handles = int(half * 1.9f);
    for (int i = 0; i < handles; ++i) {
        const float x = half * (float(2 * i + 1) / float(handles) - 1);
        bowHandle(side.with(materials::brass()).at({x, 0.28f, 0}), 0.42f, 0.022f);
    }
}

void addBier(const Shape& wood) {
    for (const Shape& end : wood.sides(1.1f)) {
        end.box({0, bierTop - 0.15f, 0}, {0.24f, 0.16f, 1.6f});
        for (const Shape& corner : end.corners(0, 0.58f))
            corner.bar({0.26f, 0, 0.08f}, {0.06f, 0.42f, 0}, {0.13f, 0.1f});
    }
}

}  // namespace

Prop coffinBox(Finish finish) {
    return solidProp({3.7f, coffinHinge.y, 1.5f}, [=](Shape& shape) {
        const Shape wood = finished(shape, finish);
        addBier(finished(shape, Finish::weathered));
        // The floor starts at 0.53, exactly on top of the bier's beams, and rises to 0.64, a
        // little above the foot of the walls.
        layer(wood, -0.06f, bierTop - 0.07f, 0.11f);
        layer(shape.with(materials::velvet(), shroudRed), plank, bierTop + 0.04f, 0.08f);
        shape.with(materials::linen(), rgb(0x8a8070)).cushion({1.35f, bierTop + 0.22f, 0}, {0.6f, 0.24f, 0.8f}, 1);
        const Outline corners = plan();
        for (std::size_t i = 0; i < corners.size(); ++i)
            addSide(wood, corners[i], corners[(i + 1) % corners.size()], i == 0);
    });
}

Prop hingedCoffinLid(Finish finish) {
    return {[=](Shape& shape) {
        // Moves the lid forward by 0.76, so that the origin falls on the hinge line and the lid is
        // centred over the box when shut.
        const Shape lid = finished(shape, finish).at({0, 0, -coffinHinge.z});
        layer(lid, -0.04f, 0, 0.07f);
        layer(lid, 0.08f, 0.07f, 0.07f);
        layer(lid, 0.22f, 0.14f, 0.05f);
        // The lining hangs just below the lid's underside and is inset by 0.12, which clears the
        // walls and their own lining when the lid is down.
        layer(lid.with(materials::velvet(), shroudRed), 0.12f, -0.015f, 0.015f);

        const Shape brass = lid.with(materials::brass());
        brass.slab({0.3f, 0.2f, 0}, {1.6f, 0.03f, 0.1f});
        brass.slab({0.7f, 0.2f, 0}, {0.1f, 0.04f, 0.66f});
        for (const float x : {0.45f, 1.0f}) brass.slab({x, 0.03f, -0.66f}, {0.12f, 0.11f, 0.26f});

        // Whoever lay here last clawed through the lining.
        for (const Shape& hand : lid.tinted(1.4f).at({0.45f, -0.018f, 0}).turned({0, 90, 0}).sides(0.25f)) {
            for (const float x : {-0.09f, -0.03f, 0.03f, 0.09f})
                hand.askew(5).bar({x, 0, 0.35f}, {x * 0.6f, 0, shape.random().between(-0.6f, -0.3f)}, {0.014f, 0.006f});
        }
    }};
}

}  // namespace art
