/*
 * Lights small rooms and compares the brightness at chosen points with values worked out by hand
 * or with each other. A test draws into `shape` and `shutDoor`, perhaps changes `around`, and
 * calls `bake`, which leaves its result in `lit` for `seen`, `onFloor` and the probes to read.
 * Shapes pile up within a test, so a second `bake` lights everything drawn so far.
 */
#include <gtest/gtest.h>

#include "art/kit/shape.h"
#include "baking/light/lit_cell.h"
#include "baking/light/tracer.h"
#include "platform/assets/assets.h"

namespace baking {
namespace {

using namespace platform;

/// A closed room, 8 by 8 and 6 high, whose floor is centred on the origin. Its surfaces are black unless painted, so
/// that direct light can be judged alone.
class Light : public testing::Test {
protected:
    // Slabs 0.4 thick and centred 4.2 out have their inner faces at 4. The floor reaches from -0.4
    // to 0 and the roof from 6 to 6.4, both 8.8 wide so that they cover the tops and feet of the
    // walls.
    void enclose(Color paint = rgb(0x000000)) const {
        const art::Shape pen = shape.with({.color = paint});
        for (const art::Shape& side : pen.sides(4.2f)) side.slab({0, 3, 0}, {0.4f, 6, 8});
        for (const float z : {-4.2f, 4.2f}) pen.slab({0, 3, z}, {8.8f, 6, 0.4f});
        for (const float y : {-0.2f, 6.2f}) pen.slab({0, y, 0}, {8.8f, 0.4f, 8.8f});
    }

    void bake(int jobs = 2) {
        // Works on a copy, so that baking twice does not put the room into `around` twice. The
        // door goes in only as a movable thing and is no part of the mesh that is lit.
        Surroundings all = around;
        all.add({.fixed = shape.mesh(), .movable = shutDoor.mesh()}, {});
        Workers workers(jobs);
        lit = lightCell(shape.mesh(), std::array{Bounds{{-4, 0, -4}, {4, 6, 4}}}, all, draftQuality, workers);
    }

    /// The light on the first surface that a look meets, worked out as the renderer does.
    Vec3 seen(Vec3 from, Vec3 direction = axis::down) const {
        const std::vector<Face> faces = facesOf(lit.mesh);
        // Casters keep the order of the faces, so the index in a hit also finds the face. A look
        // that meets nothing throws at `value`.
        std::vector<Caster> casters;
        for (const Face& face : faces) casters.push_back({face.corners});
        const Tracer::Hit hit = Tracer(casters).trace(from, direction).value();
        // The hit gives the weights of the second and third corners; the first has what is left of
        // 1.
        const Vec3 weights{1 - hit.weights.x - hit.weights.y, hit.weights};
        Vec2 uv(0);
        Vec3 factor(0), texel(0);
        for (int corner = 0; corner < 3; ++corner) {
            const VertexLight& light = lit.mesh.light[faces[hit.caster].vertices[corner]];
            uv += light.uv * weights[corner];
            factor += Vec3(fromBytes(light.factor)) * weights[corner];
        }
        // Texel centres lie at halves: u = 0.5 on a map 4 wide gives 2 - 0.5 = 1.5, which is half
        // of texel 1 and half of texel 2.
        const Vec2 place = uv * Vec2(lit.lightMap.width, lit.lightMap.height) - 0.5f;
        for (const glm::ivec2 step : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
            const glm::ivec2 at = glm::ivec2(place) + step;
            const Vec2 share = 1.0f - glm::abs(place - Vec2(at));
            texel += Vec3(fromBytes(lit.lightMap.at(at.x, at.y))) * share.x * share.y;
        }
        // Texel and vertex factor are multiplied as stored, before the change to linear light, and
        // the product is a share of `brightestLight`.
        return toLinear(texel * factor) * brightestLight;
    }
    // Starts just above the floor, so that boards hung higher do not block the look.
    float onFloor(float x, float z = 0) const { return seen({x, 0.1f, z}).g; }

    art::Shape shape, shutDoor;
    const art::Shape black = shape.with({.color = rgb(0x000000)});
    // On the floor straight below, 4 away, a strength of 16 gives 16 / 4² = 1.
    Surroundings around{.lamps = {{.position = {0, 4, 0}, .color = Vec3(16)}}};
    LitCell lit;
};

TEST_F(Light, FallsOffWithDistanceAndSlantAlikeOnLargeAndSmallThings) {
    enclose();
    black.slab({0, 0.05f, 3}, Vec3(0.1f));
    bake();
    EXPECT_NEAR(onFloor(0), 1, 0.04);
    // At 3 to the side the squared distance is 16 + 9 = 25 and the slant 4 / 5, which makes 0.512.
    // The small cube lies equally far off along z.
    EXPECT_NEAR(onFloor(3), 16.0 / 25 * 0.8, 0.03);
    EXPECT_NEAR(seen({0, 1, 3}).g, onFloor(3), 0.03);
}

TEST_F(Light, ALargerLampCastsASofterShadow) {
    enclose();
    // The board ends at x = 0, halfway between lamp and floor, so the blurred edge on the floor is
    // about twice the lamp's radius wide: 1.8 for 0.9. At x = 0 half the lamp shows.
    black.slab({-2, 2, 0}, {4, 0.05f, 8});
    const auto penumbraWidth = [this](float radius) {
        around.lamps[0].radius = radius;
        bake();
        EXPECT_LT(onFloor(-1.5f), 0.001);
        EXPECT_NEAR(onFloor(0), 0.5, 0.1);
        EXPECT_GT(onFloor(1.2f), 0.8);
        float width = 0;
        for (float x = -1.2f; x < 1.2f; x += 0.1f) width += onFloor(x) > 0.1f && onFloor(x) < 0.8f ? 0.1f : 0;
        return width;
    };
    EXPECT_LT(penumbraWidth(0.02f), 0.45);
    EXPECT_GT(penumbraWidth(0.9f), 0.9);
}

TEST_F(Light, PutsAShadowWhereItBelongsOnALongNarrowBoard) {
    // The shadow's edge falls in the middle of a face 30 long, far from its corners, so light held
    // at the vertices alone could not show it.
    black.slab({0, -0.05f, 0}, {30, 0.1f, 0.3f});
    black.slab({-2, 2, 0}, {4, 0.05f, 8});
    bake();
    for (const float z : {-0.1f, 0.1f}) {
        EXPECT_LT(onFloor(-0.4f, z), 0.05);
        EXPECT_GT(onFloor(0.4f, z), 0.9);
    }
}

TEST_F(Light, AShutDoorCastsAShadowButGlassAndTheLampsOwnBulbDoNot) {
    enclose();
    black.ellipsoid({0, 4, 0}, Vec3(0.09f));
    // Glass and door hang at half the lamp's height, at x = 1 and -1, so the middles of their
    // shadows would fall at 2 and -2. Unshaded, the floor there gets about 0.72.
    shape.with({.blending = Blending::alpha}).slab({1, 2, 0}, {1, 0.1f, 1});
    shutDoor.slab({-1, 2, 0}, {1, 0.1f, 1});
    bake();
    EXPECT_GT(onFloor(2), 0.65);
    EXPECT_LT(onFloor(-2), 0.01);
}

TEST_F(Light, BouncesInTheColourOfWhatItHit) {
    enclose(rgb(0x808080));
    shape.with({.color = rgb(0xff1010)}).slab({3.9f, 3, 0}, {0.1f, 6, 8});
    // From the lamp, this board shades the floor from about x = 2.8 to 3.9. What arrives at 3.3
    // has therefore bounced, much of it off the red wall close by.
    black.slab({2.5f, 1, 0}, {0.8f, 0.05f, 2});
    bake();
    const Vec3 inShade = seen({3.3f, 0.1f, 0});
    EXPECT_GT(inShade.r, 0.04);
    EXPECT_GT(inShade.r, 2 * inShade.g);
}

TEST_F(Light, NeitherLeaksUnderAThinWallNorDarkensItsFoot) {
    enclose(rgb(0xc0c0c0));
    // The wall stands from x = 0.87 to 1.27 on a floor that runs on beneath it. The looks fall
    // 0.01 from either side, where dark and bright floor lie close together.
    shape.slab({1.07f, 3, 0}, {0.4f, 6, 8}, art::face::bottom);
    bake();
    for (float z = -3.9f; z < 4; z += 0.6f) {
        EXPECT_LT(onFloor(1.28f, z), 0.001) << z;
        EXPECT_GT(onFloor(0.86f, z), 0.85 * onFloor(0.5f, z)) << z;
    }
}

TEST_F(Light, ShowsNoSeamBetweenTheSlabsOfOneFloor) {
    around.ambient = Vec3(0.2f);
    // The slabs meet at x = 0 but are shifted against each other along z by 4 / 7, so their edges
    // do not line up. The block above throws its shadow across the joint.
    for (const float x : {-2.0f, 2.0f}) shape.slab({x, -0.2f, x / 7}, {4, 0.4f, 8});
    shape.slab({0.5f, 1, 0}, Vec3(1));
    bake();
    for (float z = -2; z < 2; z += 0.3f) EXPECT_NEAR(onFloor(-0.001f, z), onFloor(0.001f, z), 0.01) << z;
}

TEST_F(Light, ComesFromSkyAndMoonOnlyWhereTheyAreSeenAndAmbientIsShadedInCorners) {
    // Each source has a channel to itself: ambient red, sky green, moon blue. The roof's top gets
    // all three, the closed room only red.
    around = {.ambient = {0.5f, 0, 0}, .sky = {{0, 0.5f, 0}, {0, 0, 0.5f}, axis::up}};
    enclose();
    bake();
    const Vec3 roof = seen({0, 7, 0}), middle = seen({0, 1, 0}), corner = seen({3.95f, 1, 3.95f});
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(roof[channel], 0.5, 0.02);
    EXPECT_EQ(middle.g + middle.b, 0);
    EXPECT_NEAR(middle.r, 0.5, 0.02);
    EXPECT_LT(corner.r, 0.35);
    EXPECT_GT(corner.r, 0.1);
}

TEST_F(Light, ReachesAVertexThatIsBuriedInSomethingElse) {
    enclose();
    // The post reaches from -0.4 to 0.1, so its lower corners are inside the floor slab while the
    // look meets the strip that stands out.
    black.slab({2, -0.15f, 0}, {0.2f, 0.5f, 0.2f});
    bake();
    EXPECT_GT(seen({1, 0.02f, 0}, axis::right).g, 0.25);
}

TEST_F(Light, DropsFacesThatAreCoveredForGoodAndKeepsThoseBehindADoor) {
    shape.slab({0, -0.5f, 0}, {8, 1, 8});
    shape.slab({0, 0.5f, 0}, Vec3(1));
    shutDoor.slab({1, 0.5f, 0}, {1, 2, 2});
    bake();
    // Two boxes have 24 triangles, and the cube's underside on the floor loses its 2. The door
    // hides the cube's side at x = 0.5 completely, but it can move away, so that side stays.
    EXPECT_EQ(lit.mesh.triangleCount(), 22u);
}

TEST_F(Light, ProbesKnowWhereItComesFromAndAreNotBlackInsideFurniture) {
    enclose();
    black.slab({-2.1f, 0.6f, -2.1f}, {1, 1.2f, 1});
    black.slab({2.5f, 1.4f, 2.5f}, {3, 0.1f, 3});
    bake();
    const AmbientCube beside = lit.probes.sample({-2.5f, 4, 0});
    // Entries 0, 1 and 2 are the light from +x, -x and above. The lamp is 2.5 away towards +x,
    // which gives 16 / 6.25 = 2.56 before any smoothing.
    EXPECT_GT(beside[0].g, 1.5);
    EXPECT_LT(beside[1].g, 0.01);
    // This point is inside the solid block and yet must have light, whereas the one under the
    // board is in open air and must stay dark.
    EXPECT_GT(lit.probes.sample({-2.1f, 0.55f, -2.1f})[2].g, 0.3);
    EXPECT_LT(lit.probes.sample({2.5f, 0.5f, 2.5f})[2].g, 0.01);
}

TEST_F(Light, IsTheSameForAnyNumberOfWorkers) {
    enclose(rgb(0xc0a080));
    shape.ellipsoid({1, 1, 1}, Vec3(0.7f));
    bake(1);
    const std::string alone = encodeAsset(lit);
    bake(5);
    // Compared within `EXPECT_TRUE` so that a failure does not print two long binary strings.
    EXPECT_TRUE(encodeAsset(lit) == alone);
}

}  // namespace
}  // namespace baking
