/*
 * Builds the well as a standing prop and its moving parts, the drum, crank, bucket and rope, as
 * separate models. Shapes are drawn in a real well's measures and scaled as a whole, while the
 * header's figures are already scaled and are divided by `scale` before use here. The rope is the
 * exception, being drawn at its final size. Drum and crank both have their axis along their own z,
 * so the same turn about it suits both.
 */
#include "art/mechanisms/well.h"

#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art::well {
namespace {

using namespace materials;

constexpr float ringOuter = 0.92f, ringInner = 0.62f, ringHeight = 0.86f;
// As a real well's; what the header gives is scaled.
constexpr float postX = 1.06f, postTop = 2.5f, ridge = 3.05f, eaves = 0.95f;
// Dividing here cancels the later scaling, so the finished parts land exactly on the header's
// figures. A header value used undivided in the drawing would be scaled twice.
constexpr float axleHeight = axle.y / scale, drumR = drumRadius / scale, socketX = crankSocket.x / scale;
constexpr float armLength = crankRadius / scale, floorY = bucketFloor / scale, bailY = bailTop / scale;
constexpr Color ironRed = rgb(0x9a7860), gripRed = rgb(0xa05a44);

void buildRing(const Shape& shape) {
    const Shape stone = shape.with(tinted(fieldstone(), rgb(0xb8b4a8))).varied(0.25f);
    // The profile runs up the outside, over the rim and down to the shaft, as pairs of radius and
    // height. Its last point is the first of the darker lining below, so the two meet without a
    // gap.
    stone.lathe({{ringOuter, 0},
                 {ringOuter - 0.02f, ringHeight - 0.06f},
                 {ringOuter + 0.04f, ringHeight - 0.04f},
                 {ringOuter + 0.03f, ringHeight + 0.06f},
                 {ringInner - 0.03f, ringHeight + 0.06f},
                 {ringInner - 0.04f, ringHeight - 0.04f},
                 {ringInner, ringHeight - 0.06f}},
                18);
    // Inside, the stones darken with the depth, and nothing of the bottom can be made out.
    stone.tinted(0.45f).lathe({{ringInner, ringHeight - 0.06f}, {ringInner, 0.5f}}, 18);
    stone.tinted(0.15f).lathe({{ringInner, 0.5f}, {ringInner, 0.18f}}, 18);
    // The black disc is turned to face up and lies at 0.2, a little above the lining's lower end
    // at 0.18, so no edge of the wall shows under it. The whole shaft stays above the floor, which
    // needs no hole.
    shape.with(plain(), rgb(0x040404)).at({0, 0.2f, 0}, {-90, 0, 0}).disc(ringInner - 0.01f, 18);
    // A few stones that have worked loose.
    for (int stoneIndex = 0; stoneIndex < 3; ++stoneIndex) {
        // Turns of 40, 135 and 230 degrees keep the stones away from the posts, which stand at 0
        // and 180.
        const float turn = 40.0f + 95.0f * float(stoneIndex);
        stone.turned({0, turn, 0}).askew(30, 10).box({ringOuter + 0.25f, 0.07f, 0}, {0.22f, 0.14f, 0.18f}, 0.05f);
    }
}

void buildFrame(const Shape& shape) {
    const Shape wood = finished(shape, Finish::weathered), iron = shape.with(rust()).tinted(ironRed);
    for (const Shape& side : wood.sides(postX)) {
        side.box({0, postTop / 2, 0}, {0.16f, postTop, 0.18f}, 0.03f);
        side.bar({0, 0.05f, -0.55f}, {0, 1.1f, -0.06f}, Vec2(0.1f, 0.09f));
        side.bar({0, 0.05f, 0.55f}, {0, 1.1f, 0.06f}, Vec2(0.1f, 0.09f));
        side.box({0, 0.06f, 0}, {0.22f, 0.12f, 1.25f}, 0.02f);
        // The axle's bearing: an iron strap round the post.
        iron.at({0, axleHeight, 0}).tube(arc(Vec3(0), Vec2(0.11f, 0.12f), 0, 360, 8), 0.02f, 4);
    }
    wood.box({0, postTop + 0.06f, 0}, {2 * postX + 0.4f, 0.14f, 0.14f}, 0.02f);
    const Shape roof = shape.with(shingles()).varied(0.15f);
    for (const float side : {-1.0f, 1.0f}) {
        roof.bar({0, postTop - 0.1f, side * (eaves + 0.1f)}, {0, ridge, 0}, {2 * postX + 0.7f, 0.06f});
        // A board lining just under the shingles, 0.15 narrower so that they overhang it at both
        // ends.
        wood.bar({0, postTop - 0.14f, side * (eaves + 0.1f)}, {0, ridge - 0.06f, 0}, {2 * postX + 0.55f, 0.04f});
    }
    for (const Shape& side : wood.sides(postX)) {
        side.bar({0, postTop, 0}, {0, ridge - 0.05f, 0}, Vec2(0.1f, 0.1f));
        side.bar({0, postTop - 0.1f, -eaves}, {0, postTop - 0.1f, eaves}, Vec2(0.08f, 0.1f));
    }
    // The ridge beam covers the seam where the two slopes meet.
    wood.box({0, ridge, 0}, {2 * postX + 0.75f, 0.1f, 0.12f}, 0.02f);
}

}  // namespace

Prop frame() {
    const Prop well{[](Shape& shape) {
                        buildRing(shape);
                        buildFrame(shape);
                    },
                    {2 * postX + 0.75f, ridge + 0.1f, 2 * eaves + 0.3f},
                    {}};
    Prop solid = well;
    // The ring as four walls, so that the mouth stays open to the look and to what comes up it.
    const float wall = ringOuter - ringInner + 0.06f, middle = (ringOuter + ringInner) / 2;
    // Each wall reaches from 0.59 to 0.95 off the middle, leaving a square mouth. The solids are
    // added before the scaling because they are in real measures like the shapes. Only the ring
    // and the posts get them.
    for (const float side : {-middle, middle}) {
        solid.solids.push_back(standing({2 * ringOuter, ringHeight + 0.06f, wall}, {0, 0, side}));
        solid.solids.push_back(standing({wall, ringHeight + 0.06f, 2 * ringOuter}, {side, 0, 0}));
    }
    for (const float side : {-postX, postX}) solid.solids.push_back(standing({0.2f, postTop, 0.2f}, {side, 0, 0}));
    return solid.scaled(scale);
}

platform::MeshRecipe drum() {
    return model("well/drum", [](Shape& built) {
        const Shape shape = built.scaled(scale), wood = finished(shape, Finish::weathered);
        wood.rod({0, 0, -postX + 0.1f}, {0, 0, postX - 0.1f}, drumR, 10, true);
        for (const float end : {-postX + 0.12f, postX - 0.12f})
            wood.rod({0, 0, end - 0.03f}, {0, 0, end + 0.03f}, drumR + 0.05f, 10, true);
        // The axle is longer on the +z side, where it has to reach into the crank's socket.
        shape.with(iron()).rod({0, 0, -postX - 0.1f}, {0, 0, socketX + 0.02f}, 0.035f, 8, true);
        // The rope, wound on in a few turns where it leaves the drum.
        const Shape coil = shape.with(materials::rope());
        for (int turn = 0; turn < 9; ++turn) {
            // Nine closed rings stand in for a winding. They are 0.04 apart and 0.044 thick, so
            // neighbours overlap slightly and no wood shows between them.
            const float z = -0.16f + 0.04f * float(turn);
            coil.at({0, 0, z}).tube(arc(Vec3(0), Vec2(drumR + 0.02f), 0, 360, 10), 0.022f, 4);
        }
    });
}

platform::MeshRecipe crank() {
    return model("well/crank", [](Shape& built) {
        const Shape shape = built.scaled(scale);
        const Shape iron = shape.with(rust()).tinted(ironRed);
        // A lathe turns its profile about y; the quarter turn about x lays that axis along z, the
        // axle's direction.
        const Shape boss = iron.at({0, 0, 0.05f}, {90, 0, 0});
        boss.lathe({{0.085f, -0.06f}, {0.09f, -0.04f}, {0.09f, 0.04f}, {0.07f, 0.06f}, {0, 0.065f}}, 12);
        iron.tube(curve({{0, -0.05f, 0.08f},
                         {0, -armLength * 0.6f, 0.085f},
                         {0, -armLength + 0.05f, 0.09f},
                         {0, -armLength, 0.12f}},
                        2),
                  0.03f, 8, 0.026f);
        // The pin's origin is the end of the arm, and profile heights now run outward along z. The
        // grip fills the stretch from 0.02 to 0.34 between the iron collar and the end cap, so
        // these three profiles must change together.
        const Shape pin = shape.at({0, -armLength, 0.12f}, {90, 0, 0});
        pin.with(rust()).tinted(ironRed).lathe({{0.04f, -0.02f}, {0.045f, 0.01f}, {0.04f, 0.02f}, {0, 0.02f}}, 10);
        pin.with(rust()).tinted(ironRed).lathe({{0, 0.34f}, {0.032f, 0.34f}, {0.036f, 0.36f}, {0, 0.37f}}, 10);
        // Red paint once, worn to the wood where the hand has held it.
        pin.with(paleWood(), gripRed)
            .varied(0.25f)
            .lathe({{0.046f, 0.02f},
                    {0.06f, 0.06f},
                    {0.063f, 0.12f},
                    {0.05f, 0.24f},
                    {0.043f, 0.29f},
                    {0.055f, 0.31f},
                    {0.05f, 0.335f},
                    {0.03f, 0.34f}},
                   14);
    });
}

platform::MeshRecipe bucket() {
    return model("well/bucket", [](Shape& built) {
        const Shape shape = built.scaled(scale);
        const Shape wood = finished(shape, Finish::weathered);
        constexpr int staves = 14;
        for (int stave = 0; stave < staves; ++stave) {
            // The staves lean out from 0.21 at the foot to 0.245 at the top. At 0.104 wide they
            // overlap at the foot, where they stand about 0.094 apart, and leave hairline gaps at
            // the top, where it is 0.11.
            wood.varied(0.35f)
                .turned({0, 360.0f * float(stave) / staves, 0})
                .bar({0, 0, 0.21f}, {0, 0.3f, 0.245f}, {0.104f, 0.025f});
        }
        wood.tinted(0.6f).cylinder(Vec3(0), 0.212f, floorY, 12);
        const Shape iron = shape.with(rust());
        for (const auto& [y, radius] : {std::pair{0.05f, 0.23f}, std::pair{0.25f, 0.254f}})
            iron.at({0, y, 0}, {90, 0, 0}).tube(arc(Vec3(0), Vec2(radius), 0, 360, 14), 0.014f, 4);
        // Half an ellipse whose upward radius is what remains above 0.27, so its top comes out at
        // bailY exactly.
        iron.tube(arc({0, 0.27f, 0}, Vec2(0.262f, bailY - 0.27f), 0, 180, 8), 0.012f, 4);
    });
}

platform::MeshRecipe rope() {
    return model("well/rope", [](Shape& shape) {
        // One unit long whatever the scale, so a stretch along y equals the rope's length; only
        // the thickness is scaled. The material needs its namespace spelled out, since a bare
        // rope() would name this function.
        shape.with(materials::rope()).rod({0, 0, 0}, {0, 1, 0}, 0.022f * scale, 5);
    });
}

}  // namespace art::well
