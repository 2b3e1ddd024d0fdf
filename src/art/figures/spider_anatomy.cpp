/*
 * Models the spider's eight legs from four pair shapes and derives its joints from them. Each leg
 * is laid out flat, in a plane of its own, and its placement turns that plane to the leg's
 * bearing. The joints are gathered in figure space first, then made relative to their parents for
 * the skeleton.
 */
#include "art/figures/spider_anatomy.h"

#include <fmt/format.h>

namespace art::figures::spider {
namespace {

using namespace platform;

/// The middle of the cephalothorax, round which the legs are rooted.
constexpr Vec2 chestMiddle{0, 0.26f};

struct Pair {
    float degrees;  ///< from straight ahead
    float reach;    ///< the outward stretch, against the second pair's
    float knee;     ///< its height
};
/// The first pair feels ahead and the last pushes; both are the longest, and the third is the shortest.
constexpr std::array<Pair, 4> pairs{{{36, 1.16f, 1.02f}, {72, 1, 0.98f}, {108, 0.9f, 0.94f}, {146, 1.1f, 0.97f}}};

// Legs 0 to 3 are the left side from front to back, 4 to 7 the right. A joint's x is its distance
// out from the root and its y its height above the floor, so `reach` stretches a leg without
// lifting it. Leg 5 has bearing 72 degrees and reach 1: its root is near {0.143, 0.53, 0.319} and
// its claw 1.1 further out, at height 0.012.
std::array<Leg, legCount> modelLegs() {
    std::array<Leg, legCount> made{};
    for (int leg = 0; leg < legCount; ++leg) {
        const int side = leg < 4 ? -1 : 1;
        const Pair& shape = pairs[leg % 4];
        const float bearing = float(side) * glm::radians(shape.degrees), reach = shape.reach;
        const Vec3 root{0.15f * std::sin(bearing) + chestMiddle.x, 0.53f, 0.19f * std::cos(bearing) + chestMiddle.y};
        made[leg] = {.side = side,
                     .bearing = bearing,
                     .root = root,
                     .joints = {{{0, root.y},
                                 {0.12f * reach, root.y + 0.03f},
                                 {0.5f * reach, shape.knee},
                                 {0.64f * reach, shape.knee - 0.01f},
                                 {0.98f * reach, 0.32f},
                                 {1.1f * reach, 0.012f}}}};
    }
    return made;
}

constexpr std::array<const char*, segments> segmentNames{"Coxa", "Femur", "Patella", "Tibia", "Tarsus", "Claw"};

}  // namespace

// Turning by the bearing less a quarter turn carries the leg's +x onto (sin, 0, cos) of the
// bearing. The height stays 0 because the joints already include the root's.
Placement Leg::placement() const {
    return {{{root.x, 0, root.z}, glm::angleAxis(bearing - pi / 2, Vec3(0, 1, 0))}};
}

// Built on the first call and shared afterwards, so the reference stays valid.
const std::array<Leg, legCount>& legs() {
    static const std::array<Leg, legCount> made = modelLegs();
    return made;
}

std::array<Vec3, jointCount> modelledJoints() {
    std::array<Vec3, jointCount> at{};
    at[body] = bodyAt;
    at[abdomen] = abdomenAt;
    for (const int side : {-1, 1}) {
        const int offset = side < 0 ? 0 : 1;
        at[fangLeft + offset] = {0.075f * float(side), 0.6f, 0.5f};
        // Each palp is followed by its tip, hence the step of 2 between sides where the fangs need
        // 1.
        at[palpLeft + 2 * offset] = {0.11f * float(side), 0.5f, 0.5f};
        at[palpTipLeft + 2 * offset] = {0.16f * float(side), 0.45f, 0.71f};
    }
    for (int leg = 0; leg < legCount; ++leg) {
        for (int segment = 0; segment < segments; ++segment) {
            at[legJoint(leg, Segment(segment))] = legs()[leg].inFigure(legs()[leg].joints[segment]);
        }
    }
    return at;
}

// The order of this list must match the joint indices, since parents and positions are both looked
// up by them.
std::vector<Joint> skeleton() {
    const std::array<Vec3, jointCount> at = modelledJoints();
    std::vector<Joint> joints{{"Body", -1, {bodyAt}},  {"Abdomen", body, {}},          {"FangLeft", body, {}},
                              {"FangRight", body, {}}, {"PalpLeft", body, {}},         {"PalpTipLeft", palpLeft, {}},
                              {"PalpRight", body, {}}, {"PalpTipRight", palpRight, {}}};
    for (int leg = 0; leg < legCount; ++leg) {
        const std::string name = fmt::format("Leg{}{}", leg % 4 + 1, leg < 4 ? "Left" : "Right");
        for (int segment = 0; segment < segments; ++segment) {
            joints.push_back(
                {name + segmentNames[segment], segment == 0 ? int(body) : legJoint(leg, Segment(segment - 1)), {}});
        }
    }
    // Starts past the body, which keeps `bodyAt` and has no parent to subtract.
    for (std::size_t joint = 1; joint < joints.size(); ++joint) {
        joints[joint].rest.position = at[joint] - at[joints[joint].parent];
    }
    return joints;
}

}  // namespace art::figures::spider
