/*
 * Poses a skeleton and samples its movement into a clip. `Rig` keeps a local pose for each joint
 * and derives figure poses by walking up the parents, so a change to a parent shows at once in
 * what hangs from it. `record` makes a fresh `Rig` for each frame, lets the performance pose it,
 * then lets the `Bob`s, which live on from frame to frame, turn the danglers. Parents have to be
 * turned before their children throughout.
 */
#include "art/sculpt/rig.h"

#include <algorithm>

namespace art::sculpt {
namespace {

using namespace platform;

/// The tip of a dangler: a damped weight on a spring.
class Bob {
public:
    Bob(const Dangler& dangler, const Rig& rig) : dangler_(dangler), position_(goal(rig)) {}

    void swing(Rig& rig, float elapsed) {
        constexpr int substeps = 4;
        constexpr float damping = 0.35f, widestSwing = 0.6f;
        const float rate = 2 * pi * dangler_.frequency, step = elapsed / substeps;
        const Vec3 rest = goal(rig);
        for (int i = 0; i < substeps; ++i) {
            // Velocity is updated before position, which keeps a stepped spring steadier than the
            // other way round.
            velocity_ += (rate * rate * (rest - position_) - 2 * damping * rate * velocity_) * step;
            position_ += velocity_ * step;
        }
        const Vec3 lag = position_ - rest;
        // Squeezes the lag so that it stays below 0.6 of the dangler's length: a lag of just that
        // much is halved to 0.3. Only the shown tip is limited; the weight itself swings on
        // unchecked.
        const Vec3 tip = rest + lag / (1 + glm::length(lag) / (widestSwing * glm::length(dangler_.tip)));
        rig.aim(dangler_.joint, dangler_.tip, tip - rig.pose(dangler_.joint).position);
    }

private:
    Vec3 goal(const Rig& rig) const {
        const Pose root = rig.pose(dangler_.joint);
        // With no rotation at rest, the unrotated `tip` is the direction in which the joint hangs
        // at rest.
        return root.position + glm::mix(root.rotation * dangler_.tip, dangler_.tip, dangler_.droop);
    }

    Dangler dangler_;
    Vec3 position_, velocity_{0};
};

void dropRepeats(auto& samples) {
    // A track that stays the same throughout shrinks to one sample. `samples` must not be empty.
    if (std::ranges::count(samples, samples.front()) == std::ssize(samples)) samples.resize(1);
}

}  // namespace

// The joints are viewed, not copied, so the skeleton has to outlive the rig.
Rig::Rig(std::span<const Joint> skeleton) : skeleton_(skeleton) {
    for (const Joint& joint : skeleton) locals_.push_back(joint.rest);
}

Pose Rig::pose(int joint) const {
    return joint < 0 ? Pose{} : pose(skeleton_[joint].parent) * locals_[joint];
}

void Rig::orient(int joint, const Quat& rotation) {
    // Takes the parent's present rotation out again. If the parent turns later, the joint turns
    // with it.
    locals_[joint].rotation = glm::normalize(glm::inverse(pose(skeleton_[joint].parent).rotation) * rotation);
}

void Rig::aim(int joint, Vec3 axis, Vec3 direction, float share) {
    const Quat now = pose(joint).rotation;
    orient(joint, turnToward(now, Quat(glm::normalize(now * axis), glm::normalize(direction)) * now, share));
}

void Rig::reach(int end, Vec3 target, Vec3 pole) {
    // Both joints above `end` must exist. `target` must not coincide with the upper one, nor
    // `pole` be parallel to the line between them, since both directions are normalised.
    const int middle = skeleton_[end].parent, root = skeleton_[middle].parent;
    const Vec3 upper = skeleton_[middle].rest.position, lower = skeleton_[end].rest.position;
    const float a = glm::length(upper), b = glm::length(lower);
    const Vec3 from = pose(root).position, along = glm::normalize(target - from);
    // Keeps the limb from stretching quite straight or folding up entirely, where the triangle
    // below would have no height.
    const float span = glm::clamp(glm::distance(from, target), std::abs(a - b) + 0.05f * a, 0.998f * (a + b));

    const Vec3 aside = glm::normalize(pole - along * glm::dot(pole, along));
    // How far along the line to the target the middle joint's foot lies. Lengths 3 and 4 with a
    // span of 5 give (9 - 16 + 25) / 10 = 1.8, and a height of sqrt(9 - 3.24) = 2.4.
    const float foot = (a * a - b * b + span * span) / (2 * span);
    const Vec3 toMiddle = along * foot + aside * std::sqrt(std::max(a * a - foot * foot, 0.0f));
    const Vec3 hinge = glm::cross(aside, along), restHinge = glm::normalize(glm::cross(upper, lower));
    // Undoes the bone's rest direction and hinge, then applies the new ones. The root goes first,
    // because `orient` reads the parent's pose for the middle joint.
    orient(root, lookRotation(toMiddle, hinge) * glm::inverse(lookRotation(upper, restHinge)));
    orient(middle, lookRotation(along * span - toMiddle, hinge) * glm::inverse(lookRotation(lower, restHinge)));
}

ClipData record(std::span<const Joint> skeleton, const Performance& performance) {
    ClipData clip{.length = performance.length, .loops = performance.loops};
    for (const Joint& joint : skeleton) clip.tracks.push_back({.target = joint.name});
    const int frames = int(std::ceil(clip.length * ClipData::samplesPerSecond));
    // Rounding up the frames shortens the step, so the last sample falls on the end of the clip.
    // The length must be above zero.
    const float step = clip.length / float(frames);

    // A loop is rehearsed until its swinging repeats; any other clip holds its first pose until all hangs still.
    const int rehearsal = clip.loops ? frames * int(std::ceil(5 / clip.length)) : 60;
    std::vector<Bob> bobs;
    for (int frame = -rehearsal; frame <= frames; ++frame) {
        Rig rig(skeleton);
        // The rehearsal of a loop is a whole number of rounds, so frame 0 and the last frame both
        // take the pose at time 0. A length of 2 seconds is rehearsed for ceil(2.5) = 3 rounds.
        performance.pose(rig, step * float(clip.loops ? (frame + rehearsal) % frames : std::max(frame, 0)));
        for (std::size_t i = 0; i < performance.danglers.size(); ++i) {
            // True only in the first frame. The bob starts at its goal, after the danglers before
            // it have already moved their joints.
            if (bobs.size() == i) bobs.emplace_back(performance.danglers[i], rig);
            bobs[i].swing(rig, step);
        }
        for (int joint = 0; frame >= 0 && joint < std::ssize(skeleton); ++joint) {
            clip.tracks[joint].positions.push_back(rig.local(joint).position);
            clip.tracks[joint].rotations.push_back(rig.local(joint).rotation);
        }
    }
    for (ClipTrack& track : clip.tracks) {
        dropRepeats(track.positions);
        dropRepeats(track.rotations);
    }
    return clip;
}

}  // namespace art::sculpt
