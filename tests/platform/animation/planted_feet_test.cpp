#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/animation/clip_animation.h"
#include "platform/animation/planted_feet.h"
#include "support/stage.h"

namespace {

constexpr float hipHeight = 0.85f, thighLength = 0.5f, shinLength = 0.45f, ankleHeight = 0.05f;
constexpr Vec3 toeFromAnkle{0, -ankleHeight, 0.15f};

/// The turns of a thigh and a shin, bending forward at the knee, that put the ankle at `ankle` from the hip.
std::pair<Quat, Quat> legReaching(Vec3 ankle) {
    const float span = std::min(glm::length(ankle), thighLength + shinLength - 1e-3f);
    const float atHip =
        std::acos((thighLength * thighLength + span * span - shinLength * shinLength) / (2 * thighLength * span));
    const float toward = std::atan2(ankle.z, -ankle.y);
    const Quat thigh = glm::angleAxis(-(toward + atHip), axis::right);
    const float atKnee =
        std::acos((thighLength * thighLength + shinLength * shinLength - span * span) / (2 * thighLength * shinLength));
    return {thigh, glm::angleAxis(pi - atKnee, axis::right)};
}

/// A stride of one second that covers one unit: each foot is on the floor for half of it, moving back under the hip,
/// and swings forward through the air for the other half. The right foot comes down half a stride after the left.
Clip stride() {
    ClipData clip{.length = 1, .loops = true};
    for (const auto& [side, late] : {std::pair{"Left", 0.0f}, std::pair{"Right", 0.5f}}) {
        const auto ankle = [late](float t) {
            const float phase = glm::fract(t - late);
            if (phase < 0.5f) return Vec3(0, ankleHeight - hipHeight, 0.25f - phase);
            const float swing = (phase - 0.5f) * 2;
            return Vec3(0, ankleHeight - hipHeight + 0.08f * std::sin(pi * swing), -0.25f + 0.5f * swing);
        };
        clip.turn(fmt::format("Thigh{}", side), [=](float t) { return legReaching(ankle(t)).first; });
        clip.turn(fmt::format("Shin{}", side), [=](float t) { return legReaching(ankle(t)).second; });
        clip.turn(fmt::format("Foot{}", side), [=](float t) {
            const auto [thigh, shin] = legReaching(ankle(t));
            return glm::conjugate(thigh * shin);
        });
    }
    return Clip::of(clip);
}

/// Standing with the feet a little apart.
Clip standing() {
    ClipData clip{.length = 2, .loops = true};
    for (const std::string_view side : {"Left", "Right"}) {
        const auto [thigh, shin] = legReaching({0, ankleHeight - hipHeight, 0});
        clip.turn(fmt::format("Thigh{}", side), [=](float) { return thigh; });
        clip.turn(fmt::format("Shin{}", side), [=](float) { return shin; });
        clip.turn(fmt::format("Foot{}", side), [=](float) { return glm::conjugate(thigh * shin); });
    }
    return Clip::of(clip);
}

/// Two legs under a body that the test moves over the floor.
struct Strider : Stage {
    SceneObject& body = scene().create("strider");
    ClipAnimation& clips = body.add<ClipAnimation>();
    std::array<SceneObject*, 2> feet{};

    explicit Strider(bool planted) {
        SceneObject& hips = body.addChild("Hips", {{0, hipHeight, 0}});
        clips.addClip("Walk", stride());
        clips.addClip("idle", standing());
        if (planted) {
            auto& planting = body.add<PlantedFeet>();
            planting.walking = "Walk";
            planting.standing = {"idle"};
            planting.pace = 1;
        }
        for (const auto& [side, x, footfall] : {std::tuple{0, -0.15f, 0.0f}, std::tuple{1, 0.15f, 0.5f}}) {
            const std::string name = side == 0 ? "Left" : "Right";
            SceneObject& thigh = hips.addChild("Thigh" + name, {{x, 0, 0}});
            SceneObject& shin = thigh.addChild("Shin" + name, {{0, -thighLength, 0}});
            feet[side] = &shin.addChild("Foot" + name, {{0, -shinLength, 0}});
            if (planted)
                body.get<PlantedFeet>().legs.push_back({thigh, shin, *feet[side], toeFromAnkle, footfall, 0.5f});
        }
    }

    Vec3 toe(int side) const { return feet[side]->drawnPose().apply(toeFromAnkle); }
    float heading(int side) const {
        const Vec3 ahead = feet[side]->rotation() * axis::forward;
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    }
    bool bears(int side) const {
        return glm::fract(clips.time("Walk") - (side == 0 ? 0.0f : 0.5f)) < 0.45f &&
               glm::fract(clips.time("Walk") - (side == 0 ? 0.0f : 0.5f)) > 0.05f;
    }

    /// The fastest that a foot in the middle of its stance slid over the floor while the body went `speed` along a
    /// bend that turns `degrees` a second, with the clip set at speed 1.
    float fastestSlide(float speed, float degrees, float seconds = 3) {
        clips.play("Walk");
        float heading = 0, fastest = 0;
        Vec3 place{0};
        std::array<std::optional<Vec3>, 2> last;
        for (float t = 0; t < seconds; t += frameLength) {
            heading += degrees * frameLength;
            place += aroundAxis(axis::up, heading) * axis::forward * (speed * frameLength);
            body.setPose({place, aroundAxis(axis::up, heading)});
            frame();
            for (const int side : {0, 1}) {
                const std::optional<Vec3> now = bears(side) ? std::optional(toe(side)) : std::nullopt;
                if (t > 0.5f && now && last[side])
                    fastest = std::max(fastest, glm::length(level(*now - *last[side])) / frameLength);
                last[side] = now;
            }
        }
        return fastest;
    }
};

}  // namespace

TEST(PlantedFeet, HoldAFootThatBearsWeightAtAnyPaceAndThroughTurnsWhileTheClipsSpeedReadsBackAsSet) {
    struct Case {
        float speed, degrees;
    };
    for (const Case walk : {Case{1, 0}, Case{2.5f, 0}, Case{0.6f, 0}, Case{2, 150}, Case{1, -120}}) {
        Strider loose(false), planted(true);
        const float sliding = loose.fastestSlide(walk.speed, walk.degrees);
        const float held = planted.fastestSlide(walk.speed, walk.degrees);
        const std::string what = fmt::format("at {} a second turning {} degrees a second", walk.speed, walk.degrees);
        if (walk.speed != 1 || walk.degrees != 0) {
            EXPECT_GT(sliding, 0.3f) << what;
        }
        EXPECT_LT(held, 0.1f) << what;
        EXPECT_EQ(planted.clips.speed("Walk"), 1) << what;
        EXPECT_NEAR(planted.clips.tempo("Walk"), walk.speed, 0.05f) << what;
    }
}

TEST(PlantedFeet, StandingStepRoundOneFootAtATimeAndLeaveTheClipsPoseAfterAJump) {
    Strider strider(true);
    strider.clips.play("idle");
    strider.run(0.5_s);
    const Vec3 before = strider.toe(0);
    float heading = 0;
    int bothMoving = 0;
    for (float t = 0; t < 1.5f; t += strider.frameLength) {
        heading = std::min(heading + 180 * strider.frameLength, 120.0f);
        const std::array<Vec3, 2> was{strider.toe(0), strider.toe(1)};
        strider.body.setRotation(aroundAxis(axis::up, heading));
        strider.frame();
        const auto moved = [&](int side) { return glm::distance(strider.toe(side), was[side]) > 1e-3f; };
        bothMoving += moved(0) && moved(1);
    }
    EXPECT_EQ(bothMoving, 0);
    for (const int side : {0, 1}) {
        EXPECT_NEAR(std::remainder(strider.heading(side) - 120, 360.0f), 0,
                    strider.body.get<PlantedFeet>().steppingTwist)
            << side;
    }
    EXPECT_GT(glm::distance(strider.toe(0), before), 0.05f) << "it stepped";

    // Moved at once, it stands where the clip has it, not stretched back to where it was.
    const Pose away{{5, 0, 5}, strider.body.rotation()};
    strider.body.setPose(away);
    strider.frame();
    Strider loose(false);
    loose.body.setPose(away);
    loose.clips.play("idle");
    loose.frame();
    for (const int side : {0, 1}) EXPECT_LT(glm::distance(strider.toe(side), loose.toe(side)), 0.01f) << side;
}
