/*
 * Models a trap in iron or in flesh, and makes the clips that move it. Both kinds are laid out
 * from the same radius, jaw curve and chain path, so they fit the same hinge and the same clips.
 * `base` and `jaw` give separate models for the clips to move, while `build` sets the same shapes
 * into one still piece.
 */
#include "art/traps/bear_trap.h"

#include "art/materials/materials.h"

namespace art::bearTrap {
namespace {

using platform::ClipData;
using platform::fromEuler;
using platform::pi;
using platform::Pose;

// The radius of a jaw's half circle. The bars of the base and the eyes of the springs follow it,
// but the spring outlines and the chain are plain numbers and have to be moved by hand.
constexpr float reach = 0.38f;

/// Steel gone brown, with rust in every joint.
Shape oldSteel(const Shape& shape) {
    return shape.with(materials::steel(), rgb(0x6e5a4c));
}

Shape rustedIron(const Shape& shape) {
    return shape.with(materials::rust(), rgb(0xb89a88)).varied(0.15f);
}

/// A point on a jaw's half circle: `share` runs from one hinge, 0, to the other, 1.
Vec3 onBow(float share) {
    // Share 0 gives (0.38, 0, 0), 0.5 gives (0, 0, 0.38) and 1 gives (-0.38, 0, 0), so the bow
    // lies flat and bulges toward +z.
    const float angle = pi * share;
    return reach * Vec3(std::cos(angle), 0, std::sin(angle));
}

/// The run of the chain from the frame's end, out and back along the floor.
Path chainRun() {
    return curve({{0.74f, 0.05f, 0}, {0.88f, 0.035f, 0.16f}, {0.78f, 0.035f, 0.38f}}, 3);
}

/// A strap folded back on itself, whose upper eye rides on the jaws.
void buildSpring(const Shape& iron) {
    // The outline runs out along the floor, round the bend at x = 0.75 and back along the top,
    // then returns on the inside, which leaves the gap between the two arms.
    iron.extrude({{0.3f, 0},
                  {0.7f, 0},
                  {0.75f, 0.03f},
                  {0.75f, 0.1f},
                  {0.7f, 0.13f},
                  {0.33f, 0.115f},
                  {0.33f, 0.095f},
                  {0.69f, 0.105f},
                  {0.72f, 0.065f},
                  {0.69f, 0.025f},
                  {0.3f, 0.025f}},
                 0.1f);
    iron.slab({reach + 0.02f, 0.08f, 0}, {0.03f, 0.16f, 0.15f}, face::bottom);
}

void buildChain(const Shape& iron) {
    const Path run = chainRun();
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        // The two turns are 90 degrees apart, so each link stands across its neighbours as in a
        // real chain.
        const Shape link = iron.aimed(run[i], run[i + 1]).turned({0, i % 2 ? 70 : -20, 0});
        link.tube(arc({0, 0.04f, 0}, {0.03f, 0.06f}, 0, 360, 6), 0.01f, 3);
    }
}

void buildIronBase(const Shape& shape) {
    const Shape iron = rustedIron(shape);
    iron.slab({0, 0.015f, 0}, {2 * reach, 0.03f, 0.11f}, face::bottom);
    // This crossbar is 0.036 high against 0.03 for the other, so their tops do not share a plane
    // and flicker where they cross.
    iron.slab({0, 0.018f, 0}, {0.08f, 0.036f, 2 * reach + 0.06f}, face::bottom);
    for (const Shape& side : iron.sides()) buildSpring(side);
    // Outside the loop over the sides, so that only the end at +x has a chain.
    buildChain(iron);
    shape.with(materials::rust()).lathe({{0.02f, 0.03f}, {0.15f, 0.07f}, {0.15f, 0.085f}, {0, 0.075f}}, 10);
}

void buildIronJaw(const Shape& shape) {
    constexpr int teeth = 9;
    const Shape iron = oldSteel(shape);
    for (int i = 0; i < teeth; ++i) {
        // Nine straight bars of 20 degrees each make up the half circle. `middle` is the midpoint
        // of the bar, not of the arc, so the tooth stands on the metal.
        const Vec3 from = onBow(float(i) / teeth), to = onBow(float(i + 1) / teeth), middle = (from + to) / 2.0f;
        iron.bar(from, to, {0.035f, 0.05f});
        const float half = glm::distance(from, to) / 2;
        // Filed steel gone dull, some of it rusted red.
        const Color tint = i % 4 == 2 ? rgb(0x8a5444) : rgb(0xa29c92);
        // The yaw points the tooth's z axis away from the centre, so its outline runs along the
        // bar; for the first bar it is 80 degrees. The base of the tooth spans the whole bar,
        // about 0.13, and the tip sits off centre, which gives a saw edge.
        iron.with(materials::steel(), tint)
            .at(middle, {0, glm::degrees(std::atan2(middle.x, middle.z)), 0})
            .extrude({{-half, 0.02f}, {half, 0.02f}, {0.3f * half, 0.135f}}, 0.022f);
    }
}

Shape rawFlesh(const Shape& shape, std::uint32_t tint) {
    return shape.with(materials::flesh(), rgb(tint));
}

/// Where the iron trap has a folded strap, this one has a curled muscle with a knuckle of bone for its eye.
void buildMuscle(const Shape& shape) {
    const Path curl =
        curve({{0.3f, 0.03f, 0}, {0.6f, 0.03f, 0.01f}, {0.74f, 0.07f, 0}, {0.62f, 0.12f, -0.01f}, {0.36f, 0.1f, 0}}, 4);
    rawFlesh(shape, 0xa0524a).tube(curl, 0.04f, 7, 0.022f);
    // At the same x as the eye of the iron spring, just outside the ends of the jaws.
    shape.with(materials::bone(), rgb(0xd6c8a8)).ellipsoid({reach + 0.02f, 0.09f, 0}, {0.035f, 0.05f, 0.07f}, 7);
    const Shape vein = rawFlesh(shape, 0x4a1a24);
    vein.tube(curve({{0.32f, 0.06f, 0.03f}, {0.58f, 0.06f, 0.04f}, {0.72f, 0.1f, 0.03f}}, 3), 0.007f, 4);
}

/// The chain is a string of knuckle bones.
void buildSpine(const Shape& shape) {
    const Shape bones = shape.with(materials::bone(), rgb(0xcbbb98)).varied(0.25f);
    const Path run = chainRun();
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const float half = glm::distance(run[i], run[i + 1]) / 2;
        // The bone fills 85% of its stretch. In a stretch of 0.08 it ends 0.006 short of each
        // point, and the small ball at the joint covers the gap.
        bones.aimed(run[i], run[i + 1]).ellipsoid({0, half, 0}, {0.03f, half * 0.85f, 0.026f}, 6);
        bones.at(run[i + 1]).ellipsoid(Vec3(0), Vec3(0.02f), 5);
    }
}

void buildLivingBase(const Shape& shape) {
    const Shape meat = rawFlesh(shape, 0x8e4440);
    meat.ellipsoid({0, 0.03f, 0}, {reach + 0.06f, 0.035f, 0.085f}, 10);
    meat.ellipsoid({0, 0.025f, 0}, {0.07f, 0.03f, reach + 0.05f}, 8);
    // Gets `shape` rather than `meat`, as the muscle picks its own colours and materials.
    for (const Shape& side : shape.sides()) buildMuscle(side);
    buildSpine(shape);
    // The pan is a lidded eye of bone.
    shape.with(materials::bone(), rgb(0xd8ccb0))
        .lathe({{0.02f, 0.03f}, {0.15f, 0.065f}, {0.14f, 0.08f}, {0, 0.09f}}, 10);
    rawFlesh(shape, 0x3a0e14).ellipsoid({0, 0.088f, 0}, {0.05f, 0.012f, 0.03f}, 8);
}

/// Gums along the bow, and teeth of every size, none quite straight.
void buildLivingJaw(const Shape& shape) {
    constexpr int teeth = 12, steps = 18;
    Path bow;
    // Both ends are included, so 18 steps give 19 points and the bow reaches each hinge.
    for (int i = 0; i <= steps; ++i) bow.push_back(onBow(float(i) / steps));
    rawFlesh(shape, 0x7a2a2c).tube(bow, 0.045f, 7);
    Path lip;
    for (const Vec3 point : bow) lip.push_back(point * 0.96f + Vec3(0, 0.035f, 0));
    rawFlesh(shape, 0xb06058).tube(lip, 0.025f, 5);
    // Balls cover the ends of the gum at the hinges.
    for (const Vec3 end : {bow.front(), bow.back()}) rawFlesh(shape, 0x7a2a2c).ellipsoid(end, Vec3(0.05f), 6);

    // A reference to the shape's own dice, so each draw moves them on. Adding or reordering draws
    // reshapes the teeth that follow.
    platform::Random& dice = shape.random();
    const Shape bone = shape.with(materials::bone(), rgb(0xe2d6b8)).varied(0.3f);
    for (int i = 0; i < teeth; ++i) {
        // The half step centres each tooth in its twelfth of the bow, so the first stands 7.5
        // degrees from the hinge and not on it. The lift of 0.035 matches that of the lip.
        const Vec3 root = onBow((float(i) + 0.5f) / teeth) * 0.97f + Vec3(0, 0.035f, 0);
        const float height = dice.between(0.09f, 0.18f);
        const float inward = glm::degrees(std::atan2(root.x, root.z));
        // A negative pitch leans the tooth toward the middle of the trap, so most lean inward, by
        // up to 25 degrees.
        bone.at(root, {dice.between(-25, 5), inward, dice.spread(10)})
            .lathe({{0.03f, 0}, {0.024f, height * 0.4f}, {0, height}}, 5);
    }
}

void buildBase(const Shape& shape, Kind kind) {
    kind == Kind::iron ? buildIronBase(shape) : buildLivingBase(shape);
}

void buildJaw(const Shape& shape, Kind kind) {
    kind == Kind::iron ? buildIronJaw(shape) : buildLivingJaw(shape);
}

// Gives "bear_trap/jaw" for iron and "bear_trap/living_jaw" for flesh, which keeps the names of
// the two kinds apart.
std::string nameOf(Kind kind, std::string_view part) {
    return std::string(kind == Kind::iron ? "bear_trap/" : "bear_trap/living_") + std::string(part);
}

/// Degrees of a jaw at `time` seconds into the snap: it gathers speed, strikes the other and rebounds twice.
float snappingPitch(float time) {
    constexpr float strike = 0.07f, rebound = 9, bounceSeconds = 0.09f;
    // Squaring the share of time makes the jaw speed up: halfway, at 0.035 s, it has turned only a
    // quarter of the way, to -19.5.
    if (time < strike) return shutPitch * (time / strike) * (time / strike);
    const float since = time - strike;
    // The sine is 0 at the strike, so the two parts join without a jump. Its absolute value lets
    // the jaw rebound only toward open, never through the other; the first bounce gets to about
    // -73.
    return shutPitch + rebound * std::exp(-since * 12) * std::abs(std::sin(since * pi / bounceSeconds));
}

}  // namespace

platform::MeshRecipe base(Kind kind) {
    return model(nameOf(kind, "base"), [kind](Shape& shape) { buildBase(shape, kind); });
}

platform::MeshRecipe jaw(Kind kind) {
    return model(nameOf(kind, "jaw"), [kind](Shape& shape) { buildJaw(shape, kind); });
}

void build(const Shape& shape, Kind kind, float jawPitch) {
    buildBase(shape, kind);
    // Each jaw is pitched in its own frame and then turned by its yaw, so one pitch closes both. A
    // pitch of 0 leaves them open.
    for (const float yaw : {0.0f, 180.0f}) buildJaw(shape.at(hinge, {jawPitch, yaw, 0}), kind);
}

platform::ClipRecipe snapShut() {
    return {"trap/snap_shut", [] {
                ClipData clip;
                clip.length = 0.5f;
                clip.turn(nearJaw, [](float time) { return fromEuler({snappingPitch(time), 0, 0}); });
                clip.turn(farJaw, [](float time) { return fromEuler({snappingPitch(time), 180, 0}); });
                // The blow lifts the whole trap off the boards, and it rocks as it comes down.
                clip.pose(bodyPart, [](float time) {
                    // The hop starts 0.01 s before the jaws meet at 0.07 s; until then the body
                    // rests.
                    const float since = std::max(0.0f, time - 0.06f);
                    const float swing = std::exp(-since * 9) * std::sin(since * pi / 0.13f);
                    // Height takes the absolute value, so the trap never sinks into the floor,
                    // while the roll keeps its sign and tips the other way on each hop.
                    return Pose{{0, 0.05f * std::abs(swing), 0}, fromEuler({0, 0, 4 * swing})};
                });
                // `writhing` scales this part too, so this clip states its plain size.
                clip.resize(bodyPart, [](float) { return Vec3(1); });
                return clip;
            }};
}

platform::ClipRecipe writhing() {
    return {"trap/writhing", [] {
                ClipData clip;
                // A whole number of breaths has to fit for the loop to close: 1.5 s goes in twice,
                // and the doubled rate used for the jaws four times.
                clip.length = 3;
                clip.loops = true;
                const auto breath = [](float time, float phase) { return std::sin(2 * pi * time / 1.5f + phase); };
                clip.turn(nearJaw, [=](float time) {
                    // The two waves add up to at most 7 either way, so the pitch stays between -14
                    // and 0 and the jaw never dips below flat.
                    return fromEuler({-7 - 5 * breath(time, 0) - 2 * breath(2 * time, 1), 0, 0});
                });
                clip.turn(farJaw, [=](float time) {
                    // Other phases than the near jaw's keep the two from moving in step.
                    return fromEuler({-7 - 5 * breath(time, 0.6f) - 2 * breath(2 * time, 2.5f), 180, 0});
                });
                // The events below are timed from this phase: the swell crosses zero on its way up
                // at 0.4 * 1.5 / (2 * pi), about 0.095 s, and again 1.5 s later. A positive phase
                // would put the first event before the clip starts.
                constexpr float phase = -0.4f;
                clip.resize(bodyPart, [=](float time) {
                    const float swell = breath(time, phase);
                    return Vec3(1 + 0.02f * swell, 1 + 0.08f * swell, 1 + 0.02f * swell);
                });
                // As it begins to swell.
                const float first = -phase * 1.5f / (2 * pi);
                for (const float at : {first, first + 1.5f}) clip.events.push_back({at, std::string(breathEvent)});
                return clip;
            }};
}

}  // namespace art::bearTrap
