#include "art/figures/keyframes.h"
#include "art/figures/spider.h"
#include "art/figures/spider_anatomy.h"
#include "art/figures/stance.h"

namespace art::figures {
namespace {

using namespace platform;
using namespace spider;

struct LegStance {
    Vec3 foot{0};      ///< where the claw is, in the figure
    float tarsus = 0;  ///< degrees that the tarsus rises from its slope as modelled, in the leg's plane
    float curl = 0;    ///< 1 draws every joint in tight, as in death; the foot is then wherever that leaves it
};

/// One moment of a clip. It holds only floats, so that poses blend number by number.
struct Posture {
    Vec3 body{0};      ///< moved from rest
    Vec3 tilt{0};      ///< Euler angles of the body: x pitches it down in front, z rolls it
    Vec3 abdomen{0};   ///< Euler angles against the body
    float breath = 0;  ///< of the abdomen: 1 is swollen with it
    float fangs = 0;   ///< 1 spread open, -1 struck home
    Vec2 palps{0};     ///< degrees that the left and right palps lift
    std::array<LegStance, legCount> legs;
};

/// Where a leg's planar angles stand as modelled: the rise of each segment from the floor, in radians.
std::array<float, clawTip> modelledRise(const Leg& leg) {
    std::array<float, clawTip> rise{};
    for (int segment = 0; segment < clawTip; ++segment) {
        const Vec2 along = leg.joints[segment + 1] - leg.joints[segment];
        rise[segment] = std::atan2(along.y, along.x);
    }
    return rise;
}

Posture standing() {
    Posture pose;
    const auto at = modelledJoints();
    for (int leg = 0; leg < legCount; ++leg) pose.legs[leg].foot = at[legJoint(leg, clawTip)];
    return pose;
}

/// Turns the coxa toward the foot and solves the femur and the stiff patella and tibia within the leg's plane, so that
/// the tarsus ends at the foot with the slope asked for.
void placeLeg(Rig& rig, int index, const LegStance& stance) {
    const Leg& leg = legs()[index];
    const std::array<float, clawTip> rest = modelledRise(leg);
    const auto& j = leg.joints;

    // The foot, as seen from the body at rest. A leg that is letting go first draws its foot up off the floor, so that
    // folding does not sweep it through.
    const platform::Pose carried = rig.pose(body);
    const Vec3 planted = bodyAt + glm::inverse(carried.rotation) * (stance.foot - carried.position);
    const float letting = ramp(0, 0.5f, stance.curl);
    const Vec3 foot = planted + ((leg.root - planted) * Vec3(0.25f, 0, 0.25f) + Vec3(0, 0.55f, 0)) * letting;
    Vec3 toward = foot - leg.root;
    toward.y = 0;
    toward = glm::length(toward) < 0.05f ? leg.outward() : glm::normalize(toward);
    const Vec3 out = leg.outward();
    const float yaw = std::atan2(glm::dot(glm::cross(out, toward), Vec3(0, 1, 0)), glm::dot(out, toward));
    const Vec2 target{glm::dot(foot - leg.root, toward), foot.y};

    const auto direction = [](float angle) { return Vec2(std::cos(angle), std::sin(angle)); };
    std::array<float, clawTip> rise = rest;
    rise[tarsus] = rest[tarsus] + glm::radians(stance.tarsus);
    const Vec2 hip = j[coxa] + glm::distance(j[coxa], j[femur]) * direction(rise[coxa]);
    const Vec2 ankle = target - glm::distance(j[tarsus], j[clawTip]) * direction(rise[tarsus]);
    const float a = glm::distance(j[femur], j[patella]), b = glm::distance(j[patella], j[tarsus]);
    const Vec2 reach = ankle - hip;
    const float span = glm::clamp(glm::length(reach), std::abs(a - b) + 0.02f, 0.999f * (a + b));
    const float heading = std::atan2(reach.y, reach.x);
    rise[femur] = heading + std::acos(glm::clamp((a * a + span * span - b * b) / (2 * a * span), -1.0f, 1.0f));
    const float link = heading - std::acos(glm::clamp((b * b + span * span - a * a) / (2 * b * span), -1.0f, 1.0f));
    const Vec2 modelledLink = j[tarsus] - j[patella];
    rise[patella] = link - (std::atan2(modelledLink.y, modelledLink.x) - rest[patella]);
    rise[tibia] = rise[patella] + rest[tibia] - rest[patella];

    // Death draws the legs together and folds them in under the belly, whatever the feet were doing: the femur points
    // down past it, and the rest folds back under it with the tarsus hooked.
    constexpr std::array<float, clawTip> curled{-24, -69, -68, 39, -24};
    const float gathered = 0.35f * (float(leg.side) * pi / 2 - leg.bearing);
    for (int segment = 0; segment < clawTip; ++segment) {
        const float bend = segment == 0 ? rise[0] - rest[0]
                                        : (rise[segment] - rise[segment - 1]) - (rest[segment] - rest[segment - 1]);
        // The outer joints fold first, which draws the foot in before the femur swings it down.
        const float folded = segment <= femur ? ramp(0.55f, 1, stance.curl) : ramp(0.4f, 0.95f, stance.curl);
        Quat local = glm::angleAxis(glm::mix(bend, glm::radians(curled[segment]), folded), leg.hinge());
        if (segment == coxa) local = glm::angleAxis(glm::mix(yaw, gathered, folded), Vec3(0, 1, 0)) * local;
        const int joint = legJoint(index, Segment(segment));
        rig.orient(joint, rig.pose(segment == coxa ? int(body) : joint - 1).rotation * local);
    }
}

void assume(Rig& rig, const Posture& pose) {
    rig.shift(body, pose.body);
    rig.bend(body, pose.tilt);
    rig.bend(abdomen, pose.abdomen);
    rig.bend(fangLeft, {-28 * pose.fangs, 0, -14 * std::max(pose.fangs, 0.0f)});
    rig.bend(fangRight, {-28 * pose.fangs, 0, 14 * std::max(pose.fangs, 0.0f)});
    rig.bend(palpLeft, {-pose.palps.x, 0, 0});
    rig.bend(palpTipLeft, {-0.7f * pose.palps.x, 0, 0});
    rig.bend(palpRight, {-pose.palps.y, 0, 0});
    rig.bend(palpTipRight, {-0.7f * pose.palps.y, 0, 0});
    for (int leg = 0; leg < legCount; ++leg) placeLeg(rig, leg, pose.legs[leg]);
}

/// A posture for each moment, in seconds.
using Postures = std::function<Posture(float)>;

/// The abdomen swells with its breath and wobbles after the body.
ClipData performSpider(float length, bool loops, const Postures& motion) {
    ClipData clip = record(spiderSkeleton(), {.length = length,
                                              .loops = loops,
                                              .pose = [&](Rig& rig, float t) { assume(rig, motion(t)); },
                                              .danglers = {{abdomen, {0, 0.1f, -0.5f}, 0, 2.6f}}});
    clip.resize("Abdomen", [&](float t) { return Vec3(1 + 0.035f * motion(t).breath); });
    return clip;
}

/// A foot's stride, in the spider's own coordinates: 0 where it lands and 1 where it lifts off, and how high it is. It
/// lands and lifts off moving back at the ground's speed, so that it neither stubs nor skids.
struct Step {
    float along, height;
};
Step stepAt(float phase, float planted) {
    if (phase < planted) return {phase / planted, 0};
    // A cubic from lift-off round to landing, leaving and arriving at the speed of the ground below.
    const float u = (phase - planted) / (1 - planted), pace = (1 - planted) / planted;
    return {2 * u * u * u - 3 * u * u + 1 + pace * (2 * u * u * u - 3 * u * u + u), std::sin(pi * u)};
}

ClipData walk() {
    constexpr float length = 0.4f, planted = spiderBearing, stride = spiderPace * length * planted, lift = 0.2f;
    return performSpider(length, true, [](float t) {
        Posture pose = standing();
        const float cycle = t / length;
        // It sinks as each set of feet takes its weight, and sways from one set to the other.
        pose.body = {0.012f * wave(t, length, 0.1f), -0.03f - 0.022f * std::cos(4 * pi * (cycle - 0.08f)), 0.02f};
        pose.tilt = {3 + 1.5f * wave(t, length / 2, 0.2f), 2.5f * wave(t, length, 0.15f), 2 * wave(t, length)};
        pose.abdomen = {-4, 0, 0};
        pose.breath = 0.5f + 0.5f * wave(t, length);
        pose.palps = Vec2(12, -12) * wave(t, length);
        for (int leg = 0; leg < legCount; ++leg) {
            LegStance& stance = pose.legs[leg];
            const Step step = stepAt(glm::fract(cycle - spiderFootfalls[leg]), planted);
            stance.foot.z += stride * (0.5f - step.along);
            stance.foot.y += lift * step.height;
            stance.foot += (legs()[leg].root - stance.foot) * Vec3(0.12f, 0, 0.12f) * step.height;
            stance.tarsus = 25 * step.height;
        }
        return pose;
    });
}

ClipData idle() {
    constexpr float length = 4;
    return performSpider(length, true, [](float t) {
        Posture pose = standing();
        pose.body = {0.01f * wave(t, length), -0.015f * wave(t, length / 2, 0.3f), 0};
        pose.tilt = {1.5f * wave(t, length, 0.2f), 1.5f * wave(t, length / 2), 0};
        pose.breath = wave(t, length / 2);
        pose.abdomen = {-2 * wave(t, length / 2, 0.1f), 0, 0};
        // The palps taste the air, one after the other, and the first left leg lifts to feel ahead.
        const float tasteLeft = ramp(0.6f, 0.8f, t) * ramp(1.3f, 1.1f, t) + ramp(2.4f, 2.5f, t) * ramp(2.8f, 2.6f, t);
        const float tasteRight = ramp(1.0f, 1.2f, t) * ramp(1.7f, 1.5f, t) + ramp(3.1f, 3.2f, t) * ramp(3.4f, 3.3f, t);
        pose.palps = {30 * tasteLeft, 30 * tasteRight};
        pose.fangs = 0.2f * ramp(2.4f, 2.6f, t) * ramp(3.2f, 2.9f, t);
        const float feel = ramp(1.4f, 1.8f, t) * ramp(3.0f, 2.5f, t);
        pose.legs[0].foot += Vec3(0.05f, 0.3f, 0.05f) * feel + Vec3(0, 0.04f, 0) * feel * std::sin(t * 18);
        pose.legs[0].tarsus = 40 * feel;
        const float shift = ramp(3.3f, 3.45f, t) * ramp(3.75f, 3.6f, t);
        pose.legs[6].foot.y += 0.08f * shift;
        return pose;
    });
}

ClipData attack() {
    const Posture stand = standing();

    Posture crouched = stand;
    crouched.body = {0, -0.12f, -0.06f};
    crouched.tilt = {8, 0, 0};
    crouched.palps = Vec2(-10);
    for (const int leg : {0, 4}) crouched.legs[leg].foot += Vec3(0, 0, -0.15f);

    Posture reared = stand;
    reared.body = {0, 0.16f, -0.12f};
    reared.tilt = {-38, 0, 0};
    reared.abdomen = {10, 0, 0};
    reared.fangs = 1;
    reared.palps = Vec2(45);
    reared.breath = 1;
    for (const int side : {0, 4}) {
        const float x = side == 0 ? -1.0f : 1.0f;
        reared.legs[side] = {{0.55f * x, 1.75f, 1.05f}, 70, 0};
        reared.legs[side + 1] = {{1.05f * x, 1.05f, 0.75f}, 50, 0};
    }

    Posture struck = stand;
    struck.body = {0, -0.1f, 0.32f};
    struck.tilt = {20, 0, 0};
    struck.abdomen = {-12, 0, 0};
    struck.fangs = -1;
    struck.palps = Vec2(-20);
    for (const int side : {0, 4}) {
        const float x = side == 0 ? -1.0f : 1.0f;
        struck.legs[side] = {{0.5f * x, 0.012f, 1.95f}, 10, 0};
        struck.legs[side + 1].foot += Vec3(0.05f * x, 0, 0.3f);
    }

    Posture held = struck;
    held.fangs = -0.8f;
    held.tilt.x = 17;
    const Postures keyed = passThrough<Posture>({{0, stand},
                                                 {0.3f, crouched},
                                                 {0.62f, reared},
                                                 {0.8f, blendNumbers(reared, crouched, 0.08f)},
                                                 {0.92f, struck},
                                                 {1.15f, held},
                                                 {1.7f, stand}});
    // Reared, its raised legs and palps shiver.
    return performSpider(1.7f, false, [keyed](float t) {
        Posture pose = keyed(t);
        const float shiver = ramp(0.5f, 0.62f, t) * ramp(0.84f, 0.76f, t);
        for (const int leg : {0, 1, 4, 5}) pose.legs[leg].foot += 0.035f * shiver * tremor(t + float(leg), 9);
        pose.palps += 12 * shiver * Vec2(tremor(t, 13));
        return pose;
    });
}

ClipData die() {
    const Posture stand = standing();

    Posture seized = stand;
    seized.body = {0, 0.08f, 0};
    seized.tilt = {-8, 0, 6};
    seized.fangs = 1;
    seized.palps = Vec2(40);
    for (LegStance& leg : seized.legs) leg.tarsus = 20;

    // Its legs give way and slide in under it.
    Posture slumped = stand;
    slumped.body = {0, -0.28f, 0};
    slumped.tilt = {4, 0, -12};
    slumped.abdomen = {6, 0, 0};
    for (int leg = 0; leg < legCount; ++leg) {
        LegStance& stance = slumped.legs[leg];
        stance.foot += (legs()[leg].root - stance.foot) * Vec3(0.25f, 0, 0.25f);
        stance.tarsus = -15;
    }

    // It heaves itself up on them once more, then draws them in and throws itself over.
    Posture heaved = stand;
    heaved.body = {0, 0.24f, 0};
    heaved.tilt = {-6, 4, -6};
    heaved.fangs = 0.8f;
    heaved.palps = Vec2(30);
    for (LegStance& leg : heaved.legs) leg.tarsus = 25;

    Posture drawn = heaved;
    drawn.body = {0, 0.46f, 0};
    drawn.tilt = {4, -6, -12};
    drawn.abdomen = {8, 0, 0};
    for (LegStance& leg : drawn.legs) leg.curl = 0.75f;

    Posture over = drawn;
    over.body = {0.1f, 0.22f, 0};
    over.tilt = {0, 10, -100};
    over.abdomen = {-10, 0, 0};
    for (LegStance& leg : over.legs) leg.curl = 0.9f;

    Posture dead = over;
    dead.body = {0.18f, -0.36f, 0};
    dead.tilt = {18, 14, -180};
    dead.abdomen = {-14, 0, 0};
    dead.fangs = -0.3f;
    dead.palps = Vec2(-30);
    dead.breath = -1;
    for (LegStance& leg : dead.legs) leg.curl = 1;

    return performSpider(2.6f, false,
                         passThrough<Posture>({{0, stand},
                                               {0.18f, seized},
                                               {0.5f, slumped},
                                               {0.78f, heaved},
                                               {1.15f, drawn},
                                               {1.4f, over},
                                               {1.65f, blendNumbers(dead, over, 0.2f)},
                                               {2.0f, dead}}));
}

}  // namespace

std::vector<NamedClip> spiderClips() {
    return {{"idle", {"spider/idle", idle}},
            {"Walk", {"spider/walk", walk}},
            {"attack", {"spider/attack", attack}},
            {"die", {"spider/die", die}}};
}

}  // namespace art::figures
