/*
 * Poses the spider's clips in the figure's space and checks where its claws and body go, then
 * measures the size of its mesh. The function posed turns one sample of a clip into a list of
 * poses with the same indexes as the skeleton, and claws gives the indexes of the feet in it. Clip
 * tracks and skeleton must therefore list their joints in the same order. The floor is at height 0
 * and the spider walks towards positive z.
 */
#include <gtest/gtest.h>

#include "art/figures/spider.h"
#include "platform/assets/workshop.h"

namespace {

using namespace art::figures;
using namespace platform;

/// The claw of each leg: the spider's skeleton ends each leg's run of six joints with it.
std::vector<int> claws(const std::vector<Joint>& skeleton) {
    std::vector<int> found;
    for (int joint = 0; joint < std::ssize(skeleton); ++joint) {
        if (skeleton[joint].name.ends_with("Claw")) found.push_back(joint);
    }
    return found;
}

/// Every joint of a clip's skeleton at one of its samples, in the figure.
std::vector<Pose> posed(const ClipData& clip, const std::vector<Joint>& skeleton, int frame) {
    std::vector<Pose> poses;
    for (std::size_t joint = 0; joint < skeleton.size(); ++joint) {
        const ClipTrack& track = clip.tracks[joint];
        // Tracks with one sample are constant and ignore the frame. For the others the frame must
        // not go past the last sample.
        const auto sample = [frame](const auto& samples) { return samples[samples.size() == 1 ? 0 : frame]; };
        const Pose local{sample(track.positions), sample(track.rotations)};
        // The parent's pose is read from the list being filled, so a parent has to come before its
        // children in the skeleton.
        poses.push_back(skeleton[joint].parent < 0 ? local : poses[skeleton[joint].parent] * local);
    }
    return poses;
}

// The last sample's index and not the number of samples, so a loop over the whole clip includes
// it.
int frames(const ClipData& clip) {
    return int(std::ceil(clip.length * ClipData::samplesPerSecond));
}

ClipData made(std::string_view name) {
    // The list needs a name of its own: searching a temporary vector would give no usable
    // iterator. The clip asked for must exist.
    const std::vector<NamedClip> clips = spiderClips();
    return std::ranges::find(clips, name, &NamedClip::name)->recipe.make(Workshop());
}

TEST(SpiderClips, KeepEveryClawAboveTheFloor) {
    const std::vector<Joint> skeleton = spiderSkeleton();
    // Without this count, a change in the joints' names could leave no claws to look at and the
    // test would still pass.
    ASSERT_EQ(claws(skeleton).size(), 8u);
    for (const auto& [name, recipe] : spiderClips()) {
        const ClipData clip = recipe.make(Workshop());
        for (int frame = 0; frame <= frames(clip); ++frame) {
            const std::vector<Pose> poses = posed(clip, skeleton, frame);
            for (const int claw : claws(skeleton)) {
                ASSERT_GT(poses[claw].position.y, -0.005f) << name << " " << skeleton[claw].name << ", frame " << frame;
            }
        }
    }
}

TEST(SpiderWalk, PlantsEachFootStillAndAlternatesTwoSetsOfFour) {
    const std::vector<Joint> skeleton = spiderSkeleton();
    const ClipData walk = made("Walk");
    const int last = frames(walk);
    constexpr float planted = 0.02f;
    // Over two loops, as the object carries it forward at its pace.
    const auto clawAt = [&](int claw, int frame) {
        // The pose wraps at the end of the loop but the distance does not. With 30 frames to a
        // loop, frame 45 shows sample 15 carried forward by one and a half loops.
        const float travelled = spiderPace * walk.length * float(frame) / float(last);
        return posed(walk, skeleton, frame % last)[claw].position + Vec3(0, 0, travelled);
    };
    for (const int claw : claws(skeleton)) {
        SCOPED_TRACE(skeleton[claw].name);
        int plantedFrames = 0;
        // Where the claw last came down. It is cleared in the air, so each landing is measured
        // from its own first point, and it survives the seam of the loop, so a jump there shows
        // up.
        std::optional<Vec3> since;
        for (int frame = 0; frame < 2 * last; ++frame) {
            const Vec3 at = clawAt(claw, frame);
            if (at.y > planted) {
                since.reset();
                continue;
            }
            ++plantedFrames;
            if (!since) since = at;
            // Comparing with the landing point rather than the previous frame lets a slow slide
            // add up until it fails.
            EXPECT_LT(glm::distance(at, *since), 0.01f) << "frame " << frame;
        }
        // With 30 frames to a loop, 60 are looked at, and a claw must be down for more than 24 and
        // fewer than 42 of them.
        EXPECT_GT(plantedFrames, last * 2 * 4 / 10);
        EXPECT_LT(plantedFrames, last * 2 * 7 / 10);
    }

    // A quarter of the way in, the first set is halfway through its stroke and the second is in the air.
    const std::vector<Pose> quarter = posed(walk, skeleton, last / 4),
                            threeQuarters = posed(walk, skeleton, last * 3 / 4);
    // The sets are diagonal: the left legs of one pair step together with the right legs of the
    // next.
    for (const auto& [leg, firstSet] : {std::pair{"Leg1Left", true},
                                        {"Leg2Right", true},
                                        {"Leg3Left", true},
                                        {"Leg4Right", true},
                                        {"Leg1Right", false},
                                        {"Leg2Left", false},
                                        {"Leg3Right", false},
                                        {"Leg4Left", false}}) {
        // The claw's place in the skeleton is also its place in the two lists of poses.
        const int claw = int(std::ranges::find(skeleton, std::string(leg) + "Claw", &Joint::name) - skeleton.begin());
        EXPECT_EQ(quarter[claw].position.y < planted, firstSet) << leg;
        EXPECT_EQ(threeQuarters[claw].position.y < planted, !firstSet) << leg;
    }
}

TEST(SpiderClips, EndTheAttackOnItsFeetAndDeathOnItsBack) {
    const std::vector<Joint> skeleton = spiderSkeleton();
    const ClipData attack = made("attack"), die = made("die");
    EXPECT_FALSE(attack.loops);
    EXPECT_FALSE(die.loops);
    // Joint 0 is the root, so its pose in the figure is simply its own track.
    const Pose struckBody = posed(attack, skeleton, frames(attack))[0];
    EXPECT_LT(glm::distance(struckBody.position, skeleton[0].rest.position), 0.01f);
    // The height of the turned up axis is the cosine of the tilt: 0.999 allows about 2.6 degrees
    // from upright, and the -0.9 below about 26 degrees from fully upside down.
    EXPECT_GT((struckBody.rotation * axis::up).y, 0.999f);
    const Pose deadBody = posed(die, skeleton, frames(die))[0];
    EXPECT_LT((deadBody.rotation * axis::up).y, -0.9f);
}

TEST(SpiderBody, IsAsBigAsADogAndSkinnedThroughout) {
    const MeshData mesh = spiderBody().make(Workshop());
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) bounds.add(vertex.position);
    EXPECT_NEAR(bounds.min.y, 0, 0.02f);
    EXPECT_GT(bounds.max.y, 0.9f);
    EXPECT_LT(bounds.max.y, 1.3f);
    EXPECT_GT(bounds.size().x, 2.2f);
    EXPECT_LT(bounds.size().x, 3.2f);
    EXPECT_GT(bounds.size().z, 2.2f);
    EXPECT_LT(bounds.size().z, 3.6f);
    // Skin entries pair with vertices by index, and the joint count must match the skeleton that
    // the clips are made for.
    ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.skeleton.size(), spiderSkeleton().size());
}

}  // namespace
