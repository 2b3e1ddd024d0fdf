/*
 * Plays the game for a set time and compares each drawn frame with the one before, to measure how
 * far a foot slides while it bears weight and how fast she turns. Gait::watch runs the house and
 * calls look in every frame, which adds to a GaitFigures that the tests print and hold against
 * limits. Since look compares pairs of frames, it stores the pose, heading and toes only after
 * using the previous ones. The rat test follows the same scheme for four paws with its own locals
 * and borrows only the slide limit.
 */
#include <fmt/format.h>

#include <deque>

#include "antagonist/noise.h"
#include "art/figures/rat.h"
#include "art/figures/skeleton.h"
#include "art/figures/stance.h"
#include "art/figures/vorma_gait.h"
#include "platform/navigation/nav_agent.h"
#include "playing/game.h"

using namespace antagonist;
using namespace scenes;
using namespace art::figures;

namespace {

struct Prop : ScriptComponent {};

/// What her feet and her turns looked like, frame by frame as they were drawn, while she was up and about.
struct GaitFigures {
    float walking = 0, held = 0;         ///< seconds she walked, and of them those in which no planted toe slid
    float stairs = 0, heldOnStairs = 0;  ///< the same on the stairs
    float fastestTurn = 0;               ///< degrees a second, while she walked
    int snapTurns = 0;                   ///< turns of more than 90 degrees within a fifth of a second
    float fastestSlide = 0;

    // With no walking this gives 1 instead of dividing by zero, so the tests also demand a least
    // time of walking.
    float share() const { return walking > 0 ? held / walking : 1; }
    float shareOnStairs() const { return stairs > 0 ? heldOnStairs / stairs : 1; }
    std::string line(std::string_view what) const {
        return fmt::format(
            "{}: walked {:.0f} s ({:.0f} s on stairs); planted toes still {:.1f}% ({:.1f}% on stairs); "
            "fastest turn walking {:.0f} deg/s; {} turns over 90 deg in 0.2 s",
            what, walking, stairs, 100 * share(), 100 * shareOnStairs(), fastestTurn, snapTurns);
    }
};

/// The real house, with the player where she cannot find him, and her watched in every frame.
class Gait : public Game {
public:
    // In units a second over the floor: at 30 frames a second a planted toe may move about 0.008
    // in a frame and still count as still.
    static constexpr float slowestSlide = 0.25f;

    explicit Gait(Difficulty difficulty) : Game({{keys::difficulty, int(difficulty)}}) {
        frameLength = 1.0f / 30;
        parts().player.body->setPose(standingOn({planOf(RoomId::gableCourt).bounds().min + Vec3(3, 0, 3)}));
    }

    EnemyAIVorma& brain() const { return *parts().vorma.brain; }

    /// Her brain walks the house for that long; on a chase she is sent after one noise after another, at the pace
    /// of a chase, from wherever she searches to a waypoint across the house.
    GaitFigures watch(float seconds, bool chase) {
        GaitFigures figures;
        std::size_t next = 0;
        (void)runUntil(
            [&] {
                // The next noise is due once she searches or no longer hears one. Steps of 7 reach
                // every waypoint unless their number is a multiple of 7; ten of them would come in
                // the order 7, 4, 1, 8 and so on.
                if (chase && (brain().VormaSearching || !brain().vormaHearObject)) {
                    next = (next + 7) % brain().nav.size();
                    makeNoise(brain().nav[next]->position());
                }
                look(figures);
                // Never true, so the run lasts the full time.
                return false;
            },
            seconds);
        return figures;
    }

private:
    void makeNoise(Vec3 where) {
        alertVorma(*parts().vorma.root, {.restartsSearch = true, .renewsPatience = true});
        placeNoiseMarker(scene().create("Prop", {where}).add<Prop>(), parts().noises.marker,
                         MarkerPlacement::alwaysPlacing);
    }

    /// Whether that foot bears her weight in the stride as the clip shows it.
    bool planted(int side) const {
        const ClipAnimation& clips = parts().vorma.bones->get<ClipAnimation>();
        const float phase = clips.time("Walk") / clips.length("Walk");
        // The right foot's share of the stride is counted from its own footfall, and fract wraps
        // what falls before it: with a footfall at 0.5, phase 0.1 gives fract(-0.4) = 0.6.
        return side == 0 ? glm::fract(phase) < leftBearing : glm::fract(phase - rightFootfall) < rightBearing;
    }

    void look(GaitFigures& figures) {
        const SceneObject& root = *parts().vorma.root;
        const Pose body = root.drawnPose();
        const Vec3 ahead = body.rotation * axis::forward;
        const float heading = glm::degrees(std::atan2(ahead.x, ahead.z));
        const ClipAnimation& clips = parts().vorma.bones->get<ClipAnimation>();
        // Frames that blend in another clip are left out, because planted goes by the time of
        // "Walk" alone.
        const bool walks = root.get<NavAgent>().velocity() != Vec3(0) && clips.isPlaying("Walk") &&
                           clips.showing("Walk") > 0.99f && !brain().isKnockedOut();
        // Taking off the ankle's height in the build turns the toe into an offset from the ankle,
        // which the drawn pose of either foot bone then carries along.
        const Vec3 toeFromAnkle = toe - Vec3(0, vormaBuild().at[bone::footLeft].y, 0);

        std::array<std::optional<Vec3>, 2> toes;
        for (const int side : {0, 1}) {
            if (walks && planted(side))
                toes[side] = parts()
                                 .vorma.bones->findDescendant(bone::names[bone::footLeft + side * bone::side])
                                 ->drawnPose()
                                 .apply(toeFromAnkle);
        }
        // More than one unit in a single frame is a change of place, not a step; measured as one,
        // it would read as a huge slide.
        const bool jumped = glm::distance(body.position, last_.position) > 1;
        if (walks && wasWalking_ && !jumped) {
            float slide = 0;
            for (const int side : {0, 1}) {
                // A foot must be planted in both frames, as one that has just landed has no
                // earlier point to compare. If neither qualifies, slide stays 0 and the frame
                // counts as held.
                if (toes[side] && lastToes_[side])
                    slide = std::max(slide, glm::length(level(*toes[side] - *lastToes_[side])) / frameLength);
            }
            const bool still = slide < slowestSlide;
            figures.walking += frameLength;
            figures.held += still ? frameLength : 0;
            if (brain().seeStairs) {
                figures.stairs += frameLength;
                figures.heldOnStairs += still ? frameLength : 0;
            }
            figures.fastestSlide = std::max(figures.fastestSlide, slide);
            // The remainder takes the short way round: from 179 to -179 degrees the difference of
            // -358 becomes 2.
            const float turned = std::abs(std::remainder(heading - lastHeading_, 360.0f));
            figures.fastestTurn = std::max(figures.fastestTurn, turned / frameLength);
        }
        if (jumped) headings_.clear();
        // The entry added here has age 0, so the trimming below never empties the queue and
        // front() stays valid.
        headings_.push_back({now(), heading});
        while (now() - headings_.front().first > 0.2f) headings_.pop_front();
        float swept = 0;
        // The steps keep their signs, so swaying left and right cancels out, while four steps of
        // 30 degrees the same way sweep 120 and count as a snap turn.
        for (std::size_t i = 1; i < headings_.size(); ++i)
            swept += std::remainder(headings_[i].second - headings_[i - 1].second, 360.0f);
        if (std::abs(swept) > 90) {
            ++figures.snapTurns;
            // Without this the same turn would be counted again in the next frames, while it is
            // still within the window.
            headings_.clear();
        }
        last_ = body;
        lastHeading_ = heading;
        lastToes_ = toes;
        wasWalking_ = walks;
    }

    float now() { return clock().gameTime(); }

    Pose last_;
    float lastHeading_ = 0;
    std::array<std::optional<Vec3>, 2> lastToes_;
    bool wasWalking_ = false;
    std::deque<std::pair<float, float>> headings_;
};

}  // namespace

TEST(HerGait, OnHalfAnHoursPatrolHerPlantedFeetHoldAndSheNeverSpinsRound) {
    Gait house(Difficulty::normal);
    const GaitFigures patrol = house.watch(30 * 60_s, false);
    fmt::print("{}\n", patrol.line("patrol"));
    EXPECT_GT(patrol.walking, 10 * 60);
    EXPECT_GT(patrol.share(), 0.9f);
    EXPECT_GT(patrol.shareOnStairs(), 0.9f);
    // At 30 frames a second this allows about 9.3 degrees in a frame.
    EXPECT_LT(patrol.fastestTurn, 280);
    EXPECT_EQ(patrol.snapTurns, 0);
}

TEST(HerGait, RunningToNoisesAtEveryDifficultyHerPlantedFeetHoldThroughHerTurns) {
    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::extreme}) {
        Gait house(difficulty);
        const GaitFigures chase = house.watch(4 * 60_s, true);
        const std::string line = chase.line(fmt::format("chase, difficulty {}", int(difficulty)));
        fmt::print("{}\n", line);
        EXPECT_GT(chase.walking, 60) << line;
        EXPECT_GT(chase.share(), 0.9f) << line;
        EXPECT_GT(chase.shareOnStairs(), 0.9f) << line;
        EXPECT_LT(chase.fastestTurn, 280) << line;
    }
}

TEST(RatGait, InANightmareTheRatsPawsHoldWhereTheyStrikeTheFloor) {
    Game house({{keys::difficulty, int(Difficulty::normal)}, {keys::nightmare, 1}});
    house.frameLength = 1.0f / 240;  // so that a paw's short stroke spans several frames
    for (const auto& rat : house.parts().rats.rats) {
        const ClipAnimation& clips = rat->findDescendant("RatBone")->get<ClipAnimation>();
        std::array<SceneObject*, 4> paws{};
        for (std::size_t i = 0; i < paws.size(); ++i) {
            constexpr std::array<ratBone::Index, 4> joints{ratBone::forepawLeft, ratBone::forepawRight,
                                                           ratBone::hindpawLeft, ratBone::hindpawRight};
            paws[i] = rat->findDescendant(ratBone::names[joints[i]]);
        }
        float running = 0, held = 0;
        std::array<std::optional<Vec3>, 4> last;
        (void)house.runUntil(
            [&] {
                const bool runs = rat->get<NavAgent>().velocity() != Vec3(0) && clips.showing("Run") > 0.99f;
                // Counts bounds from the start of the clip, which holds ratBounds of them; the
                // fraction is the place within the current bound.
                const float bound = float(ratBounds) * clips.time("Run") / clips.length("Run");
                float slide = 0;
                for (std::size_t i = 0; i < paws.size(); ++i) {
                    // A paw may strike late in one bound and bear into the next: with a strike at
                    // 0.9, bound 2.1 gives fract(1.2) = 0.2 since the strike.
                    const bool down = glm::fract(bound - ratPaws[i].strike()) < ratPaws[i].bearing();
                    const std::optional<Vec3> now =
                        runs && down ? std::optional(paws[i]->drawnPose().position) : std::nullopt;
                    if (now && last[i])
                        slide = std::max(slide, glm::length(level(*now - *last[i])) / house.frameLength);
                    // Stored even when empty, so that a lifted paw forgets its point and its next
                    // strike is not measured against the last one.
                    last[i] = now;
                }
                if (runs) {
                    running += house.frameLength;
                    held += slide < Gait::slowestSlide ? house.frameLength : 0;
                }
                return false;
            },
            90_s);
        fmt::print("rat {}: ran {:.0f} s, planted paws still {:.1f}%\n", rat->name(), running, 100 * held / running);
        EXPECT_GT(running, 4) << rat->name();
        EXPECT_GT(held, 0.9f * running) << rat->name();
    }
}
