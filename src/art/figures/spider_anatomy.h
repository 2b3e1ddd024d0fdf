#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/sculpt/rig.h"
#include "art/sculpt/sculpture.h"
#include "platform/assets/mesh_data.h"

/// What the spider's sculpture and its clips share: its joints, and where its legs lie as it was modelled.
namespace art::figures::spider {

using namespace sculpt;

/// The joints of the trunk, in the skeleton's order. The legs' joints follow them.
enum Trunk : int { body, abdomen, fangLeft, fangRight, palpLeft, palpTipLeft, palpRight, palpTipRight, trunkJoints };

/// The joints of one leg, from the body out. The claw is the tip of the foot, where it meets the floor.
enum Segment : int { coxa, femur, patella, tibia, tarsus, clawTip, segments };

/// Numbered 0 to 3 from the front on the left, then again on the right. Their joints are named for the leg and the
/// segment: "Leg1LeftCoxa" to "Leg4RightClaw".
inline constexpr int legCount = 8;

inline constexpr int legJoint(int leg, Segment segment) {
    return trunkJoints + leg * segments + segment;
}
inline constexpr int jointCount = legJoint(legCount, coxa);

/// The places of the trunk's joints as modelled; the body is the root that every clip moves.
inline constexpr Vec3 bodyAt{0, 0.6f, 0.12f}, abdomenAt{0, 0.64f, -0.08f};

/// One leg as modelled, in a plane that stands upright through the body. In that plane `across` is how far out from
/// the coxa's root a point lies, and `up` its height above the floor.
struct Leg {
    int side;                           ///< -1 on the left, 1 on the right
    float bearing;                      ///< of its plane, in radians from straight ahead; positive to the right
    Vec3 root;                          ///< of the coxa, in the figure
    std::array<Vec2, segments> joints;  ///< (across, up) of each joint in its plane

    Vec3 outward() const { return {std::sin(bearing), 0, std::cos(bearing)}; }
    /// Turns the leg's plane so that +x points out along it, +y up, and +z across it.
    Placement placement() const;
    Vec3 inFigure(Vec2 planar) const { return placement().toFigure({planar.x, planar.y, 0}); }
    /// The axis about which it lifts, toward up from outward: cross(outward, up).
    Vec3 hinge() const { return glm::cross(outward(), Vec3(0, 1, 0)); }
};

const std::array<Leg, legCount>& legs();

std::vector<platform::Joint> skeleton();

/// Where every joint lies as modelled.
std::array<Vec3, jointCount> modelledJoints();

}  // namespace art::figures::spider
