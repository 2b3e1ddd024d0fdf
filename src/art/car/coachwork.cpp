/*
 * Models the car's shell and the parts that come off it. Curves over z, `halfWidth`, `belt` and
 * `sill`, feed `onFlank` and `flankSection`, from which flanks, end caps and lids are drawn; a
 * change to a curve moves these together, while glass, lamps and trim stand at fixed points and
 * have to be moved by hand. Sides are built on the right, and `sides` or `mirrored` gives the
 * left. The loose parts use the same builders and constants as `body`, which is why they fit the
 * openings it leaves.
 */
#include "art/car/sections.h"

namespace art::car {
namespace {

using glm::mix;
using glm::smoothstep;

constexpr float end = 3.52f;                           ///< of the panels, short of the bumpers
constexpr float doorFront = 1.25f, doorBack = -0.25f;  ///< of the front doors
constexpr float axles[] = {2.3f, -2.05f}, wheelRadius = 0.53f, archRadius = 0.65f;
constexpr float lidHalfWidth = 0.98f, crease = 1.19f;

/// The corners of the cabin's glass, on the right.
constexpr Vec3 screenFoot{1.24f, 1.52f, 1.28f}, screenTop{1.05f, 2.28f, 0.68f};
constexpr Vec3 postFoot{1.3f, 1.52f, doorBack}, postTop{1.09f, 2.3f, -0.32f};
constexpr Vec3 rearFoot{1.22f, 1.52f, -2.1f}, rearTop{1.03f, 2.27f, -1.45f};

// 1.4 amidships and 1.27 at z = ±3.52. The fourth power keeps the sides nearly straight: halfway
// to the end they have lost only 0.13 / 16, about 0.008.
float halfWidth(float z) {
    return 1.4f - 0.13f * std::pow(std::abs(z) / end, 4.0f);
}

/// The height of the shoulder line, which droops to the nose.
float belt(float z) {
    // The max keeps the droop out of everything behind z = 1.2, where the square would lower the
    // line again. From 1.52 beside the cabin it falls to about 1.39 at the nose and 1.45 at the
    // tail.
    return 1.52f - 0.13f * std::pow(std::max(0.0f, z - 1.2f) / 2.3f, 2.0f) - 0.07f * smoothstep(2.1f, end, -z);
}

/// The height of the lower edge, which arches over the wheels.
float sill(float z) {
    float height = 0.4f + 0.16f * smoothstep(2.8f, end, std::abs(z));
    for (const float axle : axles) {
        // Positive only within 0.65 of the axle, so the root is never taken of a negative number.
        // The circle is centred at hub height: over the axle the edge reaches 0.5 + 0.65 = 1.15. A
        // radius above 0.69 would lift it past the crease and fold the section back on itself.
        const float squared = archRadius * archRadius - (z - axle) * (z - axle);
        if (squared > 0) height = std::max(height, 0.5f + std::sqrt(squared));
    }
    return height;
}

Vec3 onFlank(float y, float z) {
    const float tuck = std::max(0.0f, crease - y) / 0.8f;
    return {halfWidth(z) - 0.13f * tuck * tuck, y, z};
}

/// From the sill up over the shoulder. Behind the cabin the shoulder rises into a low fin.
Path flankSection(float z) {
    const float x = halfWidth(z), top = belt(z), fin = 0.2f * smoothstep(1.7f, end, -z);
    // Beside the cabin the top runs in only 0.2, toward the foot of the glass; elsewhere it goes
    // on to the edge of the lid's opening. Either way there are six points, so neighbouring
    // sections match in the loft.
    const bool besideCabin = z < 1.3f && z > -2.12f;
    return {onFlank(sill(z), z),       onFlank(mix(sill(z), crease, 0.5f), z),
            onFlank(crease, z),        {x - 0.03f, top - 0.1f + fin * 0.6f, z},
            {x - 0.11f, top + fin, z}, {besideCabin ? x - 0.2f : lidHalfWidth, top, z}};
}

void buildFlank(const Shape& shape, float from, float to) {
    std::vector<Path> sections;
    Path strip;
    // The exact comparison with `to` ends the loop because std::min hands back `to` itself on the
    // last step, so the final section lies precisely on the panel's edge.
    for (float z = from;;) {
        sections.push_back(flankSection(z));
        // The strip takes sections 1, 5, 9 and so on, and the last one, so that it reaches the
        // panel's edge.
        if (sections.size() % 4 == 1 || z == to) strip.push_back(onFlank(crease + 0.02f, z));
        if (z == to) break;
        // Fine steps run from 1.0 behind an axle to 0.8 ahead of it. The window is shifted back
        // because z only grows: a coarse step of 0.3 taken just before it lands at least 0.7 away,
        // short of the arch, which starts at 0.65.
        const bool nearWheel = std::ranges::any_of(axles, [&](float axle) { return std::abs(z - axle + 0.1f) < 0.9f; });
        z = std::min(to, z + (nearWheel ? 0.11f : 0.3f));
    }
    painted(shape).loft(sections);
    chromed(shape).tube(strip, 0.022f, 4);
}

void buildPane(const Shape& shape, const Path& corners) {
    Material glass = materials::glass();
    glass.twoSided = true;
    shape.with(glass).polygon(corners);
    Path frame = corners;
    frame.push_back(corners.front());
    chromed(shape).tube(frame, 0.025f, 4);
}

void buildHandle(const Shape& shape, float z) {
    chromed(shape).box({1.42f, 1.34f, z}, {0.06f, 0.05f, 0.3f}, 0.015f);
}

// The 0.015 taken off at either end meets the same margin in `buildSide`, which leaves a gap of
// 0.03 before and behind the door.
void buildFrontDoor(const Shape& shape) {
    buildFlank(shape, doorBack + 0.015f, doorFront - 0.015f);
    buildHandle(shape, 0.02f);
    buildDoorCard(shape, doorBack, doorFront);
    const Vec3 in{0, 0, 0.07f};
    buildPane(shape, {postFoot + in, postTop + in, screenTop - in, screenFoot - in});
    chromed(shape).rod({1.27f, 1.52f, 0.7f}, {1.06f, 2.28f, 0.55f}, 0.018f, 4);
}

// Lathed about y, with the outer face toward +y. The pairs are radius and height. Tyre, ivory ring
// and painted rim share their end points, so (0.45, 0.01) and (0.34, 0.02) have to change in both
// places or a gap opens.
void buildWheel(const Shape& hub) {
    blackened(hub).lathe({{0.42f, -0.3f}, {wheelRadius, -0.24f}, {wheelRadius, -0.06f}, {0.45f, 0.01f}}, 16);
    ivory(hub).tinted(0.75f).lathe({{0.45f, 0.01f}, {0.34f, 0.02f}}, 16);
    painted(hub).tinted(0.5f).lathe({{0.34f, 0.02f}, {0.3f, -0.05f}, {0.2f, -0.03f}}, 16);
    chromed(hub).lathe({{0.22f, -0.04f}, {0.2f, 0.04f}, {0.1f, 0.09f}, {0, 0.1f}}, 10);
}

void buildLamps(const Shape& side) {
    const Shape lamp = side.at(headlampAt, {90, 0, 0});
    chromed(lamp).lathe({{0.25f, -0.1f}, {0.25f, 0.04f}, {0.2f, 0.06f}}, 12);
    lamp.with(materials::porcelain(), rgb(0xe8e4c0)).lathe({{0.2f, 0.04f}, {0.13f, 0.1f}, {0, 0.12f}}, 12);
    plastic(side, 0xd08a28).box({1.02f, 0.76f, end}, {0.26f, 0.09f, 0.08f});
    plastic(side, 0xa01810).ellipsoid({1.14f, 1.3f, -end}, {0.1f, 0.26f, 0.1f});
    chromed(side).box({1.14f, 1.3f, -end + 0.02f}, {0.25f, 0.6f, 0.08f}, 0.035f);
}

void buildSide(const Shape& side) {
    buildFlank(side, doorFront + 0.015f, end);
    buildFlank(side, -end, doorBack - 0.015f);
    buildHandle(side, -1.25f);
    buildDoorCard(side, -2.1f, doorBack);
    // The back edge of the rear door, which is only a line on the flank. It stays ahead of the
    // wheel arch, which starts at z = -1.4, until it is high enough to pass over it.
    blackened(side).tube(
        {onFlank(0.42f, -1.3f), onFlank(0.85f, -1.36f), onFlank(crease, -1.55f), {1.36f, 1.43f, -1.6f}}, 0.012f, 3);
    ivory(side).bar(screenFoot, screenTop, {0.08f, 0.09f});
    ivory(side).bar(postFoot, postTop, {0.07f, 0.13f});
    const Vec3 quarterFoot{1.27f, 1.52f, -1.6f}, quarterTop{1.06f, 2.29f, -1.18f};
    ivory(side).polygon({rearFoot, rearTop, quarterTop, quarterFoot});
    buildPane(side, {quarterFoot, quarterTop, postTop, postFoot});
    // A hub at 0.5 and a radius of 0.53 sink the tyre 0.03 into the floor. The turn of -90 brings
    // the wheel's outer face to +x.
    for (const float axle : axles) buildWheel(side.at({1.3f, wheelRadius - 0.03f, axle}, {0, 0, -90}));
    for (const float axle : axles) blackened(side).tinted(0.4f).slab({0.98f, 0.85f, axle}, {0.04f, 0.9f, 1.5f});
    buildLamps(side);
    // Closes the open end of the wing. The section already stops at lidHalfWidth, and one more
    // corner drops from there to the sill. At the tail the order is reversed, or the cap would
    // face forward.
    for (const float z : {end, -end}) {
        Path cap = flankSection(z);
        cap.push_back({lidHalfWidth, sill(z), z});
        if (z < 0) std::ranges::reverse(cap);
        painted(side).polygon(cap);
    }
}

Vec3 across(Vec3 point) {
    return {-point.x, point.y, point.z};
}

void buildRoof(const Shape& shape) {
    const auto roof = [](float u, float v) {
        // u runs from back to front and v across, both stretched to -1..1. The crown is 0 along
        // all four edges, so the rim stays level at 2.27 near the top of the glass, and 1 in the
        // middle, which gives 2.43.
        const float along = 2 * u - 1, out = 2 * v - 1;
        const float crown = (1 - std::pow(std::abs(along), 4.0f)) * (1 - std::pow(std::abs(out), 4.0f));
        return Vec3(out * (1.12f - 0.05f * along * along), 2.27f + 0.16f * crown, mix(-1.52f, 0.76f, u));
    };
    ivory(shape).sheet(8, 8, roof);
    plastic(shape, 0x8a8068).slab({0, 2.275f, -0.38f}, {2.1f, 0.01f, 2.2f}, face::all & ~face::bottom);
    buildPane(shape, {screenFoot, screenTop, across(screenTop), across(screenFoot)});
    buildPane(shape, {rearFoot, rearTop, across(rearTop), across(rearFoot)});
    painted(shape).box({0, 1.5f, 1.34f}, {2.4f, 0.09f, 0.2f}, 0.03f);
    for (const float x : {-0.75f, 0.2f})
        blackened(shape).bar({x, 1.56f, 1.3f}, {x + 0.6f, 1.66f, 1.2f}, {0.02f, 0.02f});
    chromed(shape).rod({-1.2f, 1.48f, 1.9f}, {-1.24f, 1.72f, 1.9f}, 0.015f, 4);
    chromed(shape).ellipsoid({-1.24f, 1.78f, 1.9f}, {0.11f, 0.08f, 0.03f});
}

/// About its own middle, bowed toward +z.
void buildBumper(const Shape& shape) {
    const Path bow{{1.36f, 0, -0.5f}, {1.32f, 0, -0.12f},  {1.05f, 0, 0},
                   {-1.05f, 0, 0},    {-1.32f, 0, -0.12f}, {-1.36f, 0, -0.5f}};
    chromed(shape).scaled({1, 1.5f, 1}).tube(bow, 0.06f, 6);
    for (const Shape& side : chromed(shape).sides(0.55f)) side.ellipsoid({0, 0.04f, 0.05f}, {0.06f, 0.2f, 0.07f}, 6);
    plastic(shape, 0xb8b49c).slab({0, -0.04f, 0.07f}, {0.8f, 0.2f, 0.02f});
    for (const float x : {-0.3f, -0.2f, 0.0f, 0.1f, 0.2f, 0.3f})
        blackened(shape).slab({x, -0.04f, 0.08f}, {0.05f, 0.12f, 0.01f});
}

void buildEnds(const Shape& shape) {
    painted(shape).slab({0, 0.97f, end - 0.03f}, {2 * lidHalfWidth, 0.82f, 0.06f});
    blackened(shape).tinted(0.3f).slab({0, 1.03f, end + 0.005f}, {1.36f, 0.44f, 0.02f});
    chromed(shape).tube(
        {{-0.62f, 0.8f, end}, {-0.72f, 1.26f, end}, {0.72f, 1.26f, end}, {0.62f, 0.8f, end}, {-0.62f, 0.8f, end}},
        0.04f, 4);
    // The teeth fan out as their frame does: tooth 6 runs from x = 0.54 at the foot to 0.63 at the
    // head. Tooth 3 is left out, so twelve stand.
    for (int tooth = -6; tooth <= 6; ++tooth) {
        if (tooth == 3) continue;
        const float x = float(tooth) * 0.1f;
        chromed(shape).bar({x * 0.9f, 0.8f, end + 0.03f}, {x * 1.05f, 1.26f, end + 0.03f}, {0.025f, 0.03f});
    }
    painted(shape).slab({0, 0.95f, -end + 0.03f}, {2 * lidHalfWidth, 0.8f, 0.06f});
    buildBumper(shape.at({0, bumperAt.y, -bumperAt.z + 0.06f}, {0, 180, 0}));
    shape.with(materials::rust()).rod({-0.8f, 0.36f, -2.6f}, {-0.8f, 0.3f, -3.7f}, 0.05f);
    blackened(shape).tinted(0.3f).slab({0, 0.42f, 0}, {1.94f, 0.4f, 6.7f});
    blackened(shape).at(fillerAt, {0, 0, -90}).cylinder({0, -0.05f, 0}, 0.09f, 0.06f);
}

void buildBoot(const Shape& shape) {
    const Shape felt = plastic(shape, 0x4a443c);
    felt.slab({0, 0.9f, -2.83f}, {1.94f, 0.2f, 1.3f});
    felt.slab({0, 1.25f, -2.14f}, {1.94f, 0.55f, 0.06f});
    for (const Shape& side : felt.sides(0.96f)) side.slab({0, 1.2f, -2.83f}, {0.03f, 0.48f, 1.3f});
}

/// A crowned panel between the wings, whose far edge turns down.
void buildLid(const Shape& shape, float from, float to, float edge) {
    const auto skin = [=](float u, float v) {
        // `fall` is 1 at the edge and 0 from 0.45 away; it takes off the crown of up to 0.09 and
        // lowers the skin by 0.04. Both callers pass the lower z as `from`, which keeps the
        // sheet's winding the same for bonnet and boot.
        const float z = mix(from, to, u), out = 2 * v - 1, fall = 1 - smoothstep(0.0f, 0.45f, std::abs(z - edge));
        return Vec3(out * (lidHalfWidth - 0.015f), belt(z) + (0.09f * (1 - out * out)) * (1 - fall) - 0.04f * fall, z);
    };
    painted(shape).sheet(8, 6, skin);
    // Running v backwards reverses the winding, so that this copy faces down as the lid's
    // underside.
    painted(shape).tinted(0.45f).sheet(8, 4, [&](float u, float v) { return skin(u, 1 - v) - Vec3(0, 0.025f, 0); });
    for (const float v : {0.15f, 0.85f})
        blackened(shape).bar(skin(0.1f, v) - Vec3(0, 0.05f, 0), skin(0.9f, 1 - v) - Vec3(0, 0.05f, 0), {0.08f, 0.03f});
}

}  // namespace

platform::MeshRecipe body() {
    return model("car/body", [](Shape& shape) {
        for (const Shape& side : shape.sides()) buildSide(side);
        // Only the left door belongs to the body; `looseDoor` builds the right one, unmirrored.
        buildFrontDoor(shape.mirrored());
        buildRoof(shape);
        buildEnds(shape);
        buildBoot(shape);
        buildCabin(shape);
        buildEngineBay(shape);
    });
}

platform::MeshRecipe shadow() {
    return model("car/shadow", [](Shape& shape) {
        shape.with(materials::carShadow()).at({0, 0.05f, 0}, {-90, 0, 0}).picture(Vec3(0), {4.2f, 8.8f});
    });
}

platform::MeshRecipe bonnet() {
    return model("car/bonnet", [](Shape& shape) {
        // Brings the hinge to the origin, so that turning the part swings it about the hinge,
        // while its shapes are still written in the car's coordinates.
        const Shape car = shape.at(-bonnetHinge);
        buildLid(car, bonnetHinge.z, end + 0.03f, end);
        chromed(car).tube({{0, 1.61f, 1.5f}, {0, 1.58f, 2.4f}, {0, 1.53f, 3.1f}, {0, 1.4f, 3.45f}}, 0.018f, 4);
        chromed(car).ellipsoid({0, 1.58f, 3.1f}, {0.025f, 0.06f, 0.16f}, 6);
    });
}

platform::MeshRecipe bootLid() {
    return model("car/boot_lid", [](Shape& shape) {
        const Shape car = shape.at(-bootHinge);
        buildLid(car, -end - 0.03f, bootHinge.z, -end);
        painted(car).slab({0, 1.37f, -end - 0.02f}, {1.92f, 0.09f, 0.02f});
        chromed(car).box({0, 1.38f, -end - 0.05f}, {0.36f, 0.07f, 0.07f});
    });
}

platform::MeshRecipe looseDoor() {
    return model("car/loose_door", [](Shape& shape) { buildFrontDoor(shape.at(-looseDoorAt)); });
}

platform::MeshRecipe frontBumper() {
    return model("car/bumper", buildBumper);
}

platform::MeshRecipe fillerCap() {
    return model("car/filler_cap", [](Shape& shape) {
        chromed(shape).turned({0, 0, -90}).lathe({{0, 0}, {0.13f, 0}, {0.13f, 0.05f}, {0.08f, 0.08f}, {0, 0.08f}}, 10);
        chromed(shape).box({0.09f, 0, 0}, {0.05f, 0.04f, 0.2f}, 0.01f);
    });
}

platform::MeshRecipe headlampGlare() {
    return model("car/headlamp_glare", [](Shape& shape) {
        for (const Shape& side : shape.sides()) {
            // Clear of the lamp's glass, which bulges 0.12 ahead of the same point.
            const Shape lamp = side.at(headlampAt + Vec3(0, 0, 0.14f));
            lamp.with(materials::glowing(materials::plain(), {3, 2.7f, 1.9f})).disc(0.19f);
            lamp.with(materials::halo(), rgb(0xffe2a0)).picture({0, 0, 0.15f}, Vec2(2.1f));
        }
    });
}

}  // namespace art::car
