/*
 * Fixes where each joint of the two figures lies, and turns that into a skeleton for a mesh. Each
 * builder sets only its own trunk and tress joints, then hands the build to a shared step that
 * adds limbs, jaw, fingers and weapon. Positions stay in figure space until `skeleton()` makes
 * them relative to their parents.
 */
#include "art/figures/skeleton.h"

#include "art/figures/anatomy.h"

namespace art::figures {
namespace {

using namespace bone;

// Indexed by joint, in the order of `bone::Index`; each parent comes before its children, and only
// the hips have none.
constexpr std::array<int, count> parents{-1,        hips,       spine,    chest,    neck,         head, chest,
                                         tress1,    tress2,     chest,    armLeft,  forearmLeft,  hips, thighLeft,
                                         shinLeft,  thighLeft,  chest,    armRight, forearmRight, hips, thighRight,
                                         shinRight, thighRight, handLeft, fingers,  handRight};

/// Adds the limbs, which are alike in both women, to a trunk.
Build withLimbs(Build build, Vec3 shoulder) {
    auto& at = build.at;
    at[hips] = {0, 1.66f, 0};
    at[spine] = {0, 1.92f, 0};
    at[armRight] = shoulder;
    at[forearmRight] = shoulder + Vec3(0.31f, -0.46f, -0.07f);
    at[handRight] = shoulder + Vec3(0.59f, -0.89f, 0.05f);
    at[thighRight] = {0.16f, 1.62f, 0};
    at[shinRight] = at[hemRight] = {0.16f, 0.88f, 0.05f};
    at[footRight] = {0.16f, 0.16f, -0.02f};
    // Mirrors shoulder to hem across x, so the right side must be complete by now: Vorma's right
    // hand at x 0.285 + 0.59 = 0.875 puts the left at -0.875.
    for (int left = armLeft; left < armRight; ++left) at[left] = at[left + side] * Vec3(-1, 1, 1);
    at[jaw] = headPlacement(build).toFigure({0, -3, 0});
    at[fingers] = handPlacement(build, handLeft).toFigure(knuckles);
    at[fingertips] = handPlacement(build, handLeft).toFigure(middleKnuckles);
    at[weapon] = weaponPlacement(build).pose.position;
    return build;
}

}  // namespace

std::vector<platform::Joint> Build::skeleton() const {
    std::vector<platform::Joint> joints;
    for (int joint = 0; joint < count; ++joint) {
        const int parent = parents[joint];
        // Plain subtraction is enough because no joint is rotated: Vorma's neck rests at {0, 0.4,
        // 0.1} from her chest. The root has no parent to look up, as -1 would index outside the
        // array.
        joints.push_back({std::string(names[joint]), parent, {at[joint] - (parent < 0 ? Vec3(0) : at[parent])}});
    }
    return joints;
}

Build vormaBuild() {
    Build build{};
    build.at[chest] = {0, 2.22f, -0.02f};
    build.at[neck] = {0, 2.62f, 0.08f};
    build.at[head] = {0, 2.93f, 0.22f};
    build.at[tress1] = {-0.16f, 2.57f, 0.22f};
    build.at[tress2] = {-0.18f, 2.27f, 0.27f};
    build.at[tress3] = {-0.17f, 1.96f, 0.29f};
    return withLimbs(build, {0.285f, 2.49f, 0.06f});
}

Build merovelBuild() {
    Build build{};
    build.at[chest] = {0, 2.22f, 0};
    build.at[neck] = {0, 2.64f, -0.02f};
    build.at[head] = {0, 3, 0};
    build.at[tress1] = {0, 2.6f, -0.2f};
    build.at[tress2] = {0, 2.15f, -0.26f};
    build.at[tress3] = {0, 1.7f, -0.34f};
    return withLimbs(build, {0.255f, 2.5f, -0.01f});
}

}  // namespace art::figures
