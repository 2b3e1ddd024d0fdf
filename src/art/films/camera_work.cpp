/*
 * Holds the recipes for the film clips: a name each, with a function that builds the clip. Most
 * list keys of time, position and turn in degrees and pass them to cameraMove(), which samples a
 * smooth curve through them, adds a slight sway and sets the events. The last two move something
 * by position alone, one in jumps and one at a steady speed. pastTheGate is shared by
 * downTheLane() and upToTheLens(), so the two stay matched when it moves.
 */
#include "art/films/camera_work.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "art/films/farmstead.h"

namespace art::films {
namespace {

using namespace platform;

struct Key {
    float time;
    Vec3 at, turn;
};
using Keys = std::vector<Key>;

/// How fast one part of the keys changes at key `i`. It rests wherever it turns back, and so never overshoots.
Vec3 slope(const Keys& keys, std::size_t i, Vec3 Key::*part) {
    // The move starts and ends at rest. This test also keeps i - 1 and i + 1 within the keys.
    if (i == 0 || i + 1 == keys.size()) return Vec3(0);
    const Vec3 in = (keys[i].*part - keys[i - 1].*part) / (keys[i].time - keys[i - 1].time);
    const Vec3 out = (keys[i + 1].*part - keys[i].*part) / (keys[i + 1].time - keys[i].time);
    // This is the harmonic mean of the speeds before and after the key, for each axis by itself: 2
    // and 6 give 2 * 12 / 8 = 3. Speeds of opposite sign have a negative product, which becomes 0.
    // The tiny addend prevents 0 / 0 where nothing moves.
    return 2.0f * glm::max(in * out, 0.0f) * glm::sign(in) / (glm::abs(in + out) + 1e-6f);
}

// There must be two keys or more, with times that strictly rise, because the span between
// neighbours is a divisor.
Vec3 sample(const Keys& keys, Vec3 Key::*part, float time) {
    std::size_t i = 1;
    while (i + 1 < keys.size() && keys[i].time < time) ++i;
    // Past the last key the share is held at 1, so the camera stays on that key.
    const float span = keys[i].time - keys[i - 1].time, share = std::min((time - keys[i - 1].time) / span, 1.0f);
    // The slopes are per second, while the curve runs from 0 to 1, so they are multiplied by the
    // span.
    return glm::hermite(keys[i - 1].*part, slope(keys, i - 1, part) * span, keys[i].*part, slope(keys, i, part) * span,
                        share);
}

/// Through the keys, the first of which is at 0, swaying by about `unrest` degrees as a living head does.
ClipData cameraMove(const Keys& keys, float unrest, std::optional<float> cueTime = {}) {
    ClipData clip{.length = keys.back().time};
    clip.events.push_back({0.001f, std::string(action)});
    if (cueTime) clip.events.push_back({*cueTime, std::string(cue)});
    // The function captures the keys by reference, so pose() has to be done with it before
    // cameraMove() returns.
    return clip.pose("", [&](float time) {
        // Each axis sways at rates of its own, so the pattern does not visibly repeat. At time 0
        // the sines are all 0 and the clip starts exactly on its first key. The sway can reach
        // 1.35 times `unrest`.
        const Vec3 sway = glm::sin(time * Vec3(2.9f, 1.3f, 0.9f)) + 0.35f * glm::sin(time * Vec3(6.1f, 4.3f, 3.7f));
        return Pose{sample(keys, &Key::at, time), fromEuler(sample(keys, &Key::turn, time) + sway * unrest)};
    });
}

constexpr Vec3 pastTheGate{0.4f, 2.5f, 31};

}  // namespace

ClipRecipe downTheStairs() {
    return {"film/down_the_stairs", [] {
                // The roll runs on past -360 to -410 because sample() blends the plain numbers:
                // writing -12 for -372 would spin the camera back almost a full turn. The end,
                // -410, is the same roll as the -50 at which atTheStairFoot() begins. Height falls
                // in steps, as from -0.7 to -1.9 and from -2.1 to -3.5, with little change
                // between.
                return cameraMove({{0, {0, 2.4f, -0.2f}, {4, 180, 0}},
                                   {1.2f, {0, 2.45f, -0.1f}, {-6, 181, 1}},
                                   {1.68f, {0, 2.35f, 0.05f}, {2, 180, -3}},
                                   {1.82f, {0.2f, 2.1f, 0.7f}, {-24, 200, 26}},
                                   {2.1f, {0.3f, -0.5f, 2}, {-48, 186, 12}},
                                   {2.35f, {0.1f, -0.7f, 3}, {-32, 172, -20}},
                                   {2.6f, {-0.3f, -1.9f, 4}, {-46, 166, -60}},
                                   {2.9f, {-0.4f, -2.1f, 5.2f}, {-22, 184, -140}},
                                   {3.2f, {0.2f, -3.5f, 6.3f}, {-40, 200, -215}},
                                   {3.55f, {0.4f, -3.7f, 7.5f}, {-16, 186, -290}},
                                   {3.9f, {0, -5.1f, 8.8f}, {-42, 170, -345}},
                                   {4.3f, {-0.2f, -4.8f, 10}, {-30, 176, -372}},
                                   {4.7f, {-0.3f, -5.6f, 11}, {-38, 182, -392}},
                                   {5.5f, {-0.3f, -5.55f, 11.1f}, {-20, 196, -410}}},
                                  0.5f, 1.1f);
            }};
}

ClipRecipe atTheStairFoot() {
    return {"film/at_the_stair_foot", [] {
                // The turn from 274 to 181 takes only 0.28 seconds, from 8.2 to 8.48, which makes
                // it a snap beside the slow looks before it.
                return cameraMove({{0, {0, 0.3f, 0}, {-8, 205, -50}},
                                   {2, {0, 0.32f, 0}, {-12, 198, -42}},
                                   {4.2f, {0, 0.6f, 0}, {-27, 179, -10}},
                                   {5.4f, {0, 0.62f, 0}, {-29, 176, -6}},
                                   {6.8f, {-0.1f, 0.5f, 0}, {-10, 262, -18}},
                                   {8.2f, {-0.2f, 0.48f, 0}, {-9, 274, -22}},
                                   {8.48f, {0, 0.5f, 0}, {-50, 181, -4}},
                                   {8.85f, {0, 0.42f, 0.1f}, {-56, 180, 3}},
                                   {9.3f, {0, 0.35f, 0.15f}, {-48, 186, 12}}},
                                  0.8f);
            }};
}

ClipRecipe underTheBlade() {
    return {"film/under_the_blade", [] {
                // All keys but the last share this position, so until 12.5 the camera only turns,
                // and then drops by 0.1.
                constexpr Vec3 eye{0, 1.6f, 0.85f};
                return cameraMove({{0, eye, {-66, 262, 14}},
                                   {2.2f, eye, {-68, 236, 8}},
                                   {4.6f, eye, {-64, 184, 2}},
                                   {7, eye, {-66, 177, -2}},
                                   {8.8f, eye, {-31, 96, -9}},
                                   {9.6f, eye, {-30, 92, -10}},
                                   {10.6f, eye, {-22, 91, -14}},
                                   {11.7f, eye, {-34, 102, -8}},
                                   {12.1f, eye, {-65, 176, 0}},
                                   {12.5f, eye, {-48, 180, 3}},
                                   {12.7f, eye - Vec3(0, 0.1f, 0), {-60, 200, 30}}},
                                  0.9f);
            }};
}

ClipRecipe offTheGable() {
    return {"film/off_the_gable", [] {
                // Keys run two to a line, read across. The cue at 7.4 comes just before the look
                // down is complete at 7.5. From 25.48 to 25.7 the camera lurches 1.2 forward in z,
                // and then falls from 2.2 to -11.5 by the end.
                return cameraMove(
                    {{0, {0, 2.5f, -1.6f}, {-6, -6, 3}},           {5, {0, 2.5f, 0}, {-2, 8, -1}},
                     {7.5f, {0, 2.2f, 0.9f}, {62, 0, 0}},          {8.6f, {0, 2.05f, 1.25f}, {74, -3, 4}},
                     {11.5f, {0, 2.1f, 1.15f}, {72, 5, -3}},       {13.5f, {0, 2.5f, 0.3f}, {10, -10, 0}},
                     {15.2f, {0, 2.5f, 0.25f}, {5, -12, 0}},       {15.6f, {0, 2.45f, 0.25f}, {0, 6, 2}},
                     {16.4f, {0, 2.45f, 0.2f}, {1, 30, 2}},        {17.8f, {0, 2.45f, -0.4f}, {2, 178, 0}},
                     {20.6f, {0, 2.45f, -0.2f}, {0, 181, -1}},     {21.5f, {0, 2.3f, 0.75f}, {66, 64, 6}},
                     {22.3f, {0, 2.3f, 0.8f}, {68, 56, 4}},        {23.2f, {0, 2.4f, 0.25f}, {-6, 179, 0}},
                     {25.48f, {0, 2.35f, 0.3f}, {-8, 180, -2}},    {25.7f, {0, 2.2f, 1.5f}, {-12, 182, 6}},
                     {26.2f, {0.1f, 0.5f, 2.7f}, {-30, 183, 12}},  {26.9f, {0.2f, -2.8f, 3.4f}, {-55, 190, 22}},
                     {27.45f, {0.1f, -6.8f, 3.7f}, {62, 290, 10}}, {28, {0, -11.2f, 3.7f}, {86, 340, 0}},
                     {28.1f, {0, -11.5f, 3.7f}, {86, 342, 0}}},
                    0.6f, 7.4f);
            }};
}

ClipRecipe downTheLane() {
    return {"film/down_the_lane", [] {
                // Two keys at the same place hold the camera still from 8 to 9.9, apart from its
                // turning. The key at 10.15 then jolts it 0.2 in a quarter of a second.
                return cameraMove({{0, {-0.6f, 2.4f, 19}, {-7, 178, 2}},
                                   {3.5f, {-0.2f, 2.5f, 24.5f}, {-9, 179, -1}},
                                   {8, pastTheGate, {-7, 181, 0}},
                                   {9.9f, pastTheGate, {-4, 180, 0}},
                                   {10.15f, pastTheGate + Vec3(0, -0.08f, 0.2f), {-8, 180, 4}},
                                   {19, pastTheGate + Vec3(0, -0.08f, 0.6f), {-8, 180, 1}}},
                                  0.35f);
            }};
}

ClipRecipe towardTheGrave() {
    return {"film/toward_the_grave", [] {
                // All positions are offsets from graveSide, so the whole approach follows if that
                // is moved.
                return cameraMove({{0, graveSide + Vec3(2.8f, 2.4f, 7.5f), {2, 188, 0}},
                                   {5.5f, graveSide + Vec3(0.9f, 1.4f, 4.2f), {2, 183, 0}},
                                   {9.5f, graveSide + Vec3(0.7f, 1.2f, 3.5f), {3, 179, 0}}},
                                  0.05f, 3.4f);
            }};
}

ClipRecipe upToTheLens() {
    return {
        "film/up_to_the_lens", [] {
            // The last place is reckoned from pastTheGate, 1.3 short of it in z, so it keeps its
            // distance from where downTheLane() halts.
            constexpr Vec3 stands[] = {
                doorstep, {-1.2f, 0, 12}, {1.6f, 0, 20}, {-0.5f, 0, 25.5f}, {pastTheGate.x, 0, pastTheGate.z - 1.3f}};
            ClipData clip{.length = 1.1f};
            // The index changes four times a second with no blending, so the position jumps: 0.6
            // seconds gives 2.4, hence the third place. The last is held from 1 second on, and the
            // limit stops the index from running past it.
            return clip.move("", [&](float time) { return stands[std::min(int(time * 4), 4)]; });
        }};
}

ClipRecipe homeward() {
    return {"film/homeward", [] {
                ClipData clip{.length = 19};
                // Position depends on time alone, so the pace is even. Over the 19 seconds x
                // drifts from 1.5 to 0.17.
                return clip.move("",
                                 [](float time) { return Vec3(1.5f - 0.07f * time, 0, 19.5f - homewardSpeed * time); });
            }};
}

}  // namespace art::films
