/*
 * Runs the sound scripts on a bare stage and reads the result from the audio side: the volume and
 * playing state of a source, or the voices that sound. A test sets a script's flags or calls it,
 * lets game time pass and compares the volume with what the fade should have reached by then. The
 * zone tests send a tagged visitor through a trigger box instead. The fixture is itself the stage,
 * so scene, clock, settings and audio are fresh for each test.
 */
#include "art/sounds/stings.h"
#include "daycycle/sound/ambience_zones.h"
#include "daycycle/sound/music.h"
#include "daycycle/sound/sound_bank.h"
#include "platform/assets/sound_data.h"
#include "platform/render/camera.h"
#include "playing/game.h"
#include "scenes/house/wiring/zones.h"
#include "scenes/player/sound_bank.h"

namespace daycycle {
namespace {

class Sound : public testing::Test, public Stage {
protected:
    // The clip loops, so a source that has fallen silent was stopped by its script and did not
    // just run out.
    template <class Script>
    Script& addSource(float volume) {
        SceneObject& object = scene().create("Source");
        auto& source = object.add<AudioPlayer>();
        source.clip = tone;
        source.loop = true;
        source.setVolume(volume);
        return object.add<Script>();
    }

    static float volumeOf(const Component& script) { return script.get<AudioPlayer>().volume(); }
    static bool plays(const Component& script) { return script.get<AudioPlayer>().isPlaying(); }

    SceneObject& addZone() { return scenes::addPlayerZone(scene(), "Zone", Bounds::around(Vec3(0), Vec3(2))); }
    // The visitor is made without a position and so stands at the origin, inside the box that
    // addZone centres there. The tenth of a second gives the trigger time to notice it; the frame
    // after destroy lets its removal take effect before the next visitor comes.
    void passThrough(std::string_view tag) {
        SceneObject& visitor = scene().create("Visitor");
        visitor.setTag(tag);
        visitor.add<SphereCollider>();
        run(0.1_s);
        visitor.destroy();
        frame();
    }

    SoundClip tone = scene().load(art::sounds::caught());
};

TEST_F(Sound, ABedRisesAndFallsAndRisingWins) {
    auto& bed = addSource<backgroundSound>(0);
    bed.fadeUp = bed.fadeDown = true;
    run(0.2_s);
    EXPECT_NEAR(volumeOf(bed), 0.055f, 0.002f);
    run(0.2_s);
    EXPECT_EQ(volumeOf(bed), 0.1f);

    bed.fadeDown = true;
    // With the time scale at 0 the second that runs brings no game time, so the pending fade must
    // not move until the scale is back at 1.
    clock().setTimeScale(0);
    run(1_s);
    EXPECT_EQ(volumeOf(bed), 0.1f);
    clock().setTimeScale(1);
    run(0.4_s);
    EXPECT_EQ(volumeOf(bed), 0);
    EXPECT_FALSE(bed.fadeDown || bed.fadeUp);
}

TEST_F(Sound, TheHuntMusicSwellsAndDiesAwayAsFastAsItsEndCallsFor) {
    using Hunt = fadeUpDownVormaHunt;
    // Each ending is paired with the seconds it takes from 0.7 to silence: 7 s is 0.1 a second, 14
    // s is 0.05, and 0.67 s is a little over 1. The loop looks 0.1 s before that moment and 0.1 s
    // after it.
    const struct {
        void (*end)(Hunt&);
        float seconds;
    } endings[] = {
        {[](Hunt& hunt) { hunt.startFade = false; }, 7},
        {[](Hunt& hunt) { hunt.playerCaught = true; }, 14},
        {[](Hunt& hunt) { hunt.playerCaught = hunt.vormaDead = true; }, 14},
        {[](Hunt& hunt) { hunt.vormaDead = true; }, 14},
        {[](Hunt& hunt) { hunt.playerCaught = hunt.vormaSmackPlayer = true; }, 0.67f},
    };
    auto& hunt = addSource<Hunt>(0);
    for (const auto& [end, seconds] : endings) {
        // One source serves all the endings, so a round can start only if the one before left no
        // flag set, which the last check of each round makes sure of.
        hunt.startFade = true;
        run(3.6_s);
        EXPECT_EQ(volumeOf(hunt), 0.7f);
        end(hunt);
        run(seconds - 0.1_s);
        EXPECT_TRUE(plays(hunt));
        run(0.2_s);
        EXPECT_FALSE(plays(hunt) || hunt.startFade || hunt.playerCaught || hunt.vormaDead || hunt.vormaSmackPlayer);
    }
}

TEST_F(Sound, TheTeddyMusicIgnoresTheWishUntilACaptureHasFadedIt) {
    auto& teddy = addSource<fadeUpDownTeddyMusic>(0.1f);
    // With both flags set the capture wins: 0.1 falls by 0.05 a second and is gone after two. Only
    // then does a new startFade get the music playing.
    teddy.startFade = teddy.playerCaught = true;
    run(1_s);
    EXPECT_NEAR(volumeOf(teddy), 0.05f, 1e-3f);
    run(2_s);
    EXPECT_EQ(volumeOf(teddy), 0);
    teddy.startFade = true;
    run(1_s);
    EXPECT_TRUE(plays(teddy));
}

TEST_F(Sound, TheNightFadesInAndThenMovesBetweenItsTwoLevels) {
    auto& night = addSource<FadeNightSound>(0);
    auto& crickets = addSource<fadecrickers>(0);
    run(4_s);
    EXPECT_NEAR(volumeOf(night), 0.2f, 1e-3f);
    run(5_s);
    EXPECT_NEAR(volumeOf(crickets), 0.4f, 0.01f);
    // Of two requests in the same frame the later one counts, so the volume goes to the lower
    // level, 0.15, and not to the upper, 0.4.
    night.fadeUp();
    night.fadeDown();
    run(1_s);
    EXPECT_EQ(volumeOf(night), 0.15f);
    night.fadeUp();
    run(1_s);
    EXPECT_EQ(volumeOf(night), 0.4f);
}

TEST_F(Sound, TheBackgroundTrackGivesWayToTheHuntAndComesBack) {
    auto& background = addSource<fadeMusic>(0.3f);
    auto& hunt = addSource<FadeHuntMusic>(0);
    hunt.huntingMusic = tone;
    // The hunt music reaches the background track through this object, so the test sets only
    // momHunt and expects both sources to change over.
    hunt.musicHolder = background.self();
    background.playMusic = hunt.momHunt = true;
    run(2_s);
    EXPECT_EQ(volumeOf(hunt), 0.5f);
    EXPECT_TRUE(plays(hunt) && !plays(background));
    hunt.momHunt = false;
    run(5.2_s);
    EXPECT_EQ(volumeOf(background), 0.3f);
    EXPECT_TRUE(plays(background) && !plays(hunt));
}

TEST_F(Sound, MusicObeysAndWritesItsSetting) {
    // The setting is stored before the script exists, so its first frame has to find the music
    // switched off.
    settings().set(keys::musicOff, 1);
    auto& music = addSource<stopMusik>(1);
    frame();
    EXPECT_FALSE(plays(music));
    music.turnOn();
    EXPECT_TRUE(plays(music));
    EXPECT_EQ(settings().get(keys::musicOff), 0);
}

TEST_F(Sound, TheBankIsCompleteAndIsHeardAtWhicheverCameraDraws) {
    auto& bank = add(scenes::buildSoundBank).get<soundEffects>();
    EXPECT_TRUE(scene().unsetReferences().empty());
    scene().create("Camera", {{3, 4, 5}}).add<Camera>();
    frame();
    // The nightmare catch sounds the ordinary sting as well as its own, hence two of the one and
    // one of the other after both calls.
    bank.playerCaughtNightmare();
    bank.playerCaught();
    EXPECT_EQ(timesSounding(*this, art::sounds::caught()), 2);
    EXPECT_EQ(timesSounding(*this, art::sounds::caughtInNightmare()), 1);
    EXPECT_EQ(audio().voices().front().position, Vec3(3, 4, 5));
}

TEST_F(Sound, OnlyThePlayerSplashesAndOnlyOnceForEachArming) {
    SceneObject& zone = addZone();
    zone.add<AudioPlayer>();
    zone.add<plaskLjudTrigger>().plaskljud = tone;
    passThrough(tags::vorma);
    EXPECT_TRUE(audio().voices().empty());
    passThrough(tags::player);
    passThrough(tags::player);
    EXPECT_EQ(audio().voices().size(), 1u);
    run(1_s);
    EXPECT_FALSE(zone.isOn());
}

TEST_F(Sound, TheForestFallsSilentHalfAMinuteAfterTheFirstEntry) {
    SceneObject& forest = scene().create("Forest");
    forest.setActive(false);
    addZone().add<triggerForestSound>().soundHolder = forest;
    passThrough(tags::player);
    run(20_s);
    // The second entry comes about 20 s after the first and must not start the wait again: 10 s
    // later, some 30 s from the first entry, the forest is off.
    passThrough(tags::player);
    EXPECT_TRUE(forest.isOn());
    run(10_s);
    EXPECT_FALSE(forest.isOn());
}

}  // namespace
}  // namespace daycycle
