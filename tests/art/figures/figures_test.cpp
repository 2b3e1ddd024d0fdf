/*
 * Makes a small test sculpture and the figures' animation clips, then measures the results as
 * numbers. A clip holds its joints' poses relative to their parents, so poseAt climbs the parents
 * to learn where a joint of Vorma's is in the figure. The tests on walking and on reaching places
 * work from those poses, while the test on snapping reads the raw rotations of the tracks. Frames
 * are sample indexes, which lastFrame bounds.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "art/figures/merovel.h"
#include "art/figures/spider.h"
#include "art/figures/vorma_gait.h"

namespace {

using namespace art::figures;
using namespace platform;

// The name has to be in the list, because the search result is used at once.
ClipData made(const std::vector<NamedClip>& clips, std::string_view name) {
    return std::ranges::find(clips, name, &NamedClip::name)->recipe.make(Workshop());
}

// The index of the last sample, counting from 0. The length is rounded up to whole samples: at 30
// samples a second, 1.01 seconds would give 31.
int lastFrame(const ClipData& clip) {
    return int(std::ceil(clip.length * ClipData::samplesPerSecond));
}

/// Where one of Vorma's joints is at one sample of a clip.
Pose poseAt(const ClipData& clip, int joint, int frame) {
    // Built once, since the recursion below comes through here again for each ancestor.
    static const std::vector<Joint> skeleton = vormaBuild().skeleton();
    // A root's parent is negative, which ends the climb.
    if (joint < 0) return {};
    // A track that holds still may keep a single sample, which then serves for any frame.
    const auto sample = [frame](const auto& samples) { return samples[samples.size() == 1 ? 0 : frame]; };
    const ClipTrack& track = clip.tracks[joint];
    return poseAt(clip, skeleton[joint].parent, frame) * Pose{sample(track.positions), sample(track.rotations)};
}

TEST(Sculpture, IsMeshedOutwardWeightedAndPaintedWhereItsUvsPoint) {
    // Paint and binding both change over at a height of 0.5, so one comparison of height tells
    // which colour and which joint a vertex should have.
    const Sculpture arm{{{.form = Clay().rod({{0, 0, 0, 0.2f}, {0, 1, 0, 0.2f}}, 0.1f),
                          .bounds = {Vec3(-0.4f), {0.4f, 1.4f, 0.4f}},
                          .cell = 0.05f,
                          .paint = [](Vec3 p) { return Daub{p.y > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 0, 1)}; },
                          .binding = boundByNearness(
                              {{0, {0, 0, 0}, {0, 0.5f, 0}, 0.2f, 0.03f}, {1, {0, 0.5f, 0}, {0, 1, 0}, 0.2f, 0.03f}})}},
                        {128, 128}};
    const MeshData mesh = arm.mesh(Workshop(), {});
    const TextureData texture = arm.texture(Workshop());

    ASSERT_GT(mesh.vertices.size(), 100u);
    ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& [position, normal, uv, color] = mesh.vertices[i];
        const auto& [joints, weights] = mesh.skin[i];
        // The form gives the distance to its surface, so a step of 0.1 along the normal must
        // measure 0.1. A normal that faced inward would give a negative distance.
        ASSERT_NEAR(arm.pieces[0].form(position + normal * 0.1f), 0.1f, 0.01f);
        ASSERT_EQ(std::accumulate(weights.begin(), weights.end(), 0), 255);
        // Around the changeover the second joint must hold over 100 of the 255 parts, so that the
        // arm bends gradually instead of creasing.
        if (std::abs(position.y - 0.5f) < 0.05f) {
            ASSERT_GT(weights[1], 100);
        }
        // Closer than this to the changeover, colour and leading joint could fall either way.
        if (std::abs(position.y - 0.5f) < 0.1f) continue;
        const Rgba8 pixel = texture.at(int(uv.x * 128), int(uv.y * 128));
        ASSERT_EQ(pixel.r > pixel.b, position.y > 0.5f);
        ASSERT_EQ(joints[0], position.y > 0.5f);
    }
}

TEST(VormaWalk, KeepsEachFootStillOnTheFloorFromItsFootfall) {
    const ClipData walk = made(vormaClips(), "Walk");
    const int frames = lastFrame(walk);
    ASSERT_EQ(walk.events.size(), 1u);
    // Both footfalls are fractions of the loop, left foot first, to match the side index.
    const std::array footfalls{walk.events[0].time / walk.length, rightFootfall};
    for (const int side : {0, 1}) {
        const auto toeAt = [&](int frame) {
            // The foot joint's pose works on offsets from the ankle, so the ankle's height is
            // taken off the toe first.
            const Vec3 fromAnkle = toe - Vec3(0, vormaBuild().at[bone::footLeft].y, 0);
            // The clip walks on the spot and the object carries it forward. The distance uses the
            // unwrapped frame while the pose wraps, so a step can run on past the end of the loop.
            const float travelled = vormaPace * walk.length * float(frame) / float(frames);
            return poseAt(walk, bone::footLeft + side * bone::side, frame % frames).apply(fromAnkle) +
                   Vec3(0, 0, travelled);
        };
        // Four samples give the foot time to come down flat. With 30 frames and a footfall at 0.5
        // the check starts at frame 19 and covers the 12 frames up to 30, the last of which reads
        // sample 0.
        const int flat = int(footfalls[side] * float(frames)) + 4;
        EXPECT_NEAR(toeAt(flat).y, 0, 0.01f);
        for (int frame = flat; frame < flat + frames * 4 / 10; ++frame) {
            EXPECT_LT(glm::distance(toeAt(frame), toeAt(flat)), 0.01f) << "side " << side << ", frame " << frame;
        }
    }
}

TEST(FigureClips, NeverSnapAndCloseTheirLoops) {
    for (const auto& clips : {vormaClips(), vormaFilmClips(), merovelClips(), {merovelHeadClip()}, spiderClips()}) {
        for (const auto& [name, recipe] : clips) {
            const ClipData clip = recipe.make(Workshop());
            for (const ClipTrack& track : clip.tracks) {
                SCOPED_TRACE(recipe.name + " " + track.target);
                const auto degrees = [](Quat a, Quat b) {
                    // A quaternion and its negative are the same rotation, hence the absolute
                    // value. The minimum keeps rounding above 1 from turning acos into NaN. A dot
                    // product of 0.966 comes out as about 30 degrees.
                    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
                };
                for (std::size_t i = 1; i < track.rotations.size(); ++i) {
                    EXPECT_LT(degrees(track.rotations[i - 1], track.rotations[i]), 60) << "frame " << i;
                }
                if (!clip.loops) continue;
                EXPECT_LT(degrees(track.rotations.front(), track.rotations.back()), 0.5f);
                // The last sample is the first by construction, so a motion that does not close jumps just before it:
                // a step well beyond those on either side of the seam.
                const std::size_t size = track.rotations.size();
                // With four samples or more there is a step on either side of the seam to compare
                // with. If the larger of them turns 4 degrees, the step into the last sample may
                // turn up to 16.
                if (size > 3) {
                    const auto& turns = track.rotations;
                    const float around =
                        std::max(degrees(turns[0], turns[1]), degrees(turns[size - 3], turns[size - 2]));
                    EXPECT_LT(degrees(turns[size - 2], turns[size - 1]), 10 + 1.5f * around);
                }
            }
        }
    }
}

TEST(VormaClips, ReachThePlacesThatScenesAreBuiltAround) {
    const ClipData bed = made(vormaClips(), "lookBed"), leer = made(vormaFilmClips(), "VormaLooking");
    const ClipData push = made(vormaFilmClips(), "VormaPush");
    const auto expectNear = [](Vec3 found, Vec3 promised, float within) {
        EXPECT_LT(glm::distance(found, promised), within) << found.x << ", " << found.y << ", " << found.z;
    };
    expectNear(poseAt(bed, bone::head, lastFrame(bed)).position, bedPeek, 0.2f);
    expectNear(poseAt(leer, bone::fingers, lastFrame(leer)).position, guillotineGrip, 0.06f);
    // This contact happens at 25.5 seconds into the film and not at its end, so retiming the clip
    // means changing the number here too.
    expectNear(poseAt(push, bone::handLeft, int(25.5f * ClipData::samplesPerSecond)).position, pushContact, 0.1f);
}

}  // namespace
