/*
 * Merovel's sight and gait are tried in an arena where Vorma is switched off. The tests set her on
 * the player with setOnHim, as her sight alone starts no hunt, then move him about and time how
 * long she remembers him. The gait test runs one long chase twice, with planted feet off and on,
 * and measures frame by frame how far the toes that bear her weight slide.
 */
#include <fmt/format.h>

#include "arena.h"
#include "art/figures/merovel.h"
#include "art/figures/skeleton.h"
#include "art/figures/stance.h"
#include "platform/animation/planted_feet.h"
#include "scenes/antagonist/merovel_rig.h"

using namespace antagonist;

namespace {

/// Merovel in the arena, with Vorma asleep. She starts where Vorma would, and he stands before her.
class MerovelArena : public Arena {
public:
    // Vorma goes inactive first, because Merovel is built on the very spot where Vorma starts.
    MerovelArena() {
        vorma.root->setActive(false);
        putPlayer(inFront);
        merovel = add([](Scene& scene) { return scenes::buildMerovel(scene, {herStart}); });
        merovel.root->setActive(true);
        frame();
    }

    static constexpr Vec3 inFront = herStart + Vec3(0, 0, 3);

    AIfollow& her() const { return *merovel.brain; }
    /// What the chase trigger does.
    void setOnHim() const { her().seePlayer = her().FollowPlayer = true; }

    scenes::MerovelParts merovel;
};

TEST(MerovelSight, HerEyeAloneNeverStartsAHuntAndKeepsOneAliveOnlyWhileItMeetsHim) {
    MerovelArena arena;
    arena.run(6_s);
    EXPECT_FALSE(arena.her().seePlayer || arena.her().attackingPlayer) << "she saw him and went for him unbidden";

    // Measured from where she stands and faces now, since six seconds have passed since she was
    // placed.
    arena.putPlayer(arena.merovel.root->position() + arena.merovel.root->forward() * 3.0f);
    arena.setOnHim();
    ASSERT_TRUE(arena.runUntil([&] { return arena.her().attackingPlayer; }, 2_s));
    // Longer than her memory of ten seconds, so she can still know of him only if the sight of him
    // keeps renewing it.
    arena.run(12_s);
    EXPECT_TRUE(arena.her().seePlayer) << "while he stands before her sword the memory does not run down";

    // Out of sight behind the wall she forgets him after 10 s, stands 15 s and walks off.
    arena.putPlayer(Arena::hideout);
    const float forgot = arena.timeUntil([&] { return !arena.her().seePlayer; }, 12);
    EXPECT_NEAR(forgot, 10, 0.2f);
    // Her agent's speed stays zero while she stands, so its rise marks the end of the fifteen
    // seconds.
    const float walked = arena.timeUntil([&] { return arena.merovel.root->get<NavAgent>().speed > 0; }, 20);
    EXPECT_NEAR(walked, 15, 0.2f);
    EXPECT_FALSE(arena.her().FollowPlayer || arena.her().attackingPlayer);
}

TEST(MerovelSight, TheWardrobeCutsHerMemoryToFourSecondsOnceEachTimeHeHides) {
    MerovelArena arena;
    arena.putPlayer(Arena::hideout);
    arena.setOnHim();
    arena.frame();
    AIfollow& her = arena.her();
    // The memory starts near ten seconds, so the 4 seen after the next frame can come only from
    // the hiding.
    EXPECT_GT(her.playerVisibleTimer, 9);
    her.playerHiding = true;
    arena.frame();
    EXPECT_NEAR(her.playerVisibleTimer, 4, 0.05f);
    her.playerVisibleTimer = 9;  // As a sight of him through the eye ray would.
    arena.frame();
    EXPECT_GT(her.playerVisibleTimer, 8.9f) << "cut twice in one hiding";
    // One frame out of the wardrobe is needed for the cut to work again. The timer still stands
    // near 9 here, so the second 4 is a new cut.
    her.playerHiding = false;
    arena.frame();
    her.playerHiding = true;
    arena.frame();
    EXPECT_NEAR(her.playerVisibleTimer, 4, 0.05f);
}

TEST(MerovelSight, BesideHerSheTurnsUprightToFaceHimAndHerEyeMeetsHim) {
    MerovelArena arena;
    // Straight to her side, so her eye can meet him only after she has turned.
    arena.putPlayer(MerovelArena::herStart + Vec3(3, 0, 0));
    arena.setOnHim();
    ASSERT_TRUE(arena.runUntil([&] { return arena.her().PlayerVisible; }, 2_s)) << "she never turned to him";
    // Her own up axis must still match the world's, so she may turn about the vertical but not
    // tip.
    EXPECT_TRUE(isNear(arena.merovel.root->rotation() * axis::up, axis::up, 0.01f)) << "she leans to face his middle";
}

/// The seconds that she walked, while the arena ran, and of them those in which no toe that bore her weight slid.
struct Footing {
    float walking = 0, held = 0, fastestSlide = 0;
    // With no walking at all the share is 1, which would look perfect, so whoever reads it must
    // also check walking.
    float share() const { return walking > 0 ? held / walking : 1; }
};

/// She chases him from one side of the floor to the other and back, then loses him and walks off to her waypoints;
/// her feet are watched frame by frame as they are drawn.
Footing watchHerFeet(bool planting) {
    using namespace art::figures;
    MerovelArena arena;
    const ClipAnimation& clips = arena.merovel.bones->get<ClipAnimation>();
    arena.merovel.bones->get<PlantedFeet>().setEnabled(planting);
    // The toe as seen from the ankle, so that the foot bone's pose can carry it to its place in
    // the world.
    const Vec3 toeFromAnkle = toe - Vec3(0, merovelBuild().at[bone::footLeft].y, 0);
    const auto bears = [&](int side) {
        const float phase = clips.time("Walk") / clips.length("Walk");
        // How far the stride is past this foot's footfall, wrapped into 0 to 1. At phase 0.1 with
        // a footfall at 0.9 the difference of -0.8 wraps to 0.2, and the foot bears if that is
        // below merovelBearing.
        return glm::fract(phase - (side == 0 ? merovelLeftFootfall : merovelRightFootfall)) < merovelBearing;
    };
    Footing footing;
    // Empty for a foot that bore no weight in the last frame, so a slide is measured only between
    // two neighbouring frames on the ground and never across a step.
    std::array<std::optional<Vec3>, 2> last;
    const auto look = [&] {
        // Frames that blend into or out of the walk are left out, since the clip's phase tells
        // little about the feet there.
        const bool walks = arena.merovel.root->get<NavAgent>().velocity() != Vec3(0) && clips.isPlaying("Walk") &&
                           clips.showing("Walk") > 0.99f;
        std::array<std::optional<Vec3>, 2> toes;
        float slide = 0;
        for (const int side : {0, 1}) {
            if (!walks || !bears(side)) continue;
            toes[side] = arena.merovel.bones->findDescendant(bone::names[bone::footLeft + side * bone::side])
                             ->drawnPose()
                             .apply(toeFromAnkle);
            // The worse of the two feet counts, as a speed, so the limit of 0.25 below does not
            // depend on the frame length.
            if (last[side]) slide = std::max(slide, glm::length(level(*toes[side] - *last[side])) / arena.frameLength);
        }
        if (walks && (last[0] || last[1])) {
            footing.walking += arena.frameLength;
            footing.held += slide < 0.25f ? arena.frameLength : 0;
            footing.fastestSlide = std::max(footing.fastestSlide, slide);
        }
        // Replaced even when she is not walking, which empties both sides and keeps a pause from
        // counting as a slide.
        last = toes;
        // Never true, so runUntil serves only to call this in each frame until its time is up.
        return false;
    };
    for (const Vec3 away : {Vec3(14, 0, 12), Vec3(-14, 0, 4), Vec3(10, 0, -6), Vec3(-6, 0, 16)}) {
        arena.putPlayer(MerovelArena::herStart + away);
        arena.setOnHim();
        (void)arena.runUntil(look, 8_s);
    }
    // Of these sixty seconds about 25 go to her ten of memory and fifteen of standing, and the
    // rest shows her patrol walk.
    arena.putPlayer(Arena::hideout);
    (void)arena.runUntil(look, 60_s);
    return footing;
}

TEST(MerovelGait, ChasingHimAndWalkingOffHerPlantedFeetHold) {
    // The unplanted run serves only as a yardstick in the printed line; the checks look at the
    // planted one alone.
    const Footing sliding = watchHerFeet(false), planted = watchHerFeet(true);
    fmt::print(
        "her planted toes still: {:.1f}% of {:.0f} s walked unplanted (fastest slide {:.1f} u/s), {:.1f}% of "
        "{:.0f} s planted (fastest {:.1f} u/s)\n",
        100 * sliding.share(), sliding.walking, sliding.fastestSlide, 100 * planted.share(), planted.walking,
        planted.fastestSlide);
    // Guards the share below, which would be a perfect 1 if she had never walked.
    EXPECT_GT(planted.walking, 20);
    EXPECT_GT(planted.share(), 0.9f);
}

}  // namespace
