/*
 * Mixes sound into memory and measures what reaches each ear: where a sound seems to come from,
 * how distance, walls and pauses change it, and which samples the device keeps. To be heard, a
 * source is played, the stage runs a frame, the device is updated and only then is the mix
 * recorded. The last test has no device at all and shows that a voice's time runs in the stage
 * itself.
 */
#include "platform/assets/assets.h"
#include "platform/assets/sound_data.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_player.h"
#include "platform/core/files.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

namespace {

// One sample for each frame, with the channel count left at its default. The peak of 10000 out of
// 32767 leaves room in the mix.
SoundData toneData(float hertz, float seconds) {
    SoundData sound;
    for (int i = 0; float(i) < seconds * float(sound.sampleRate); ++i) {
        sound.samples.push_back(std::int16_t(10000 * std::sin(2 * pi * hertz * float(i) / float(sound.sampleRate))));
    }
    return sound;
}

SoundClip tone(float hertz, float seconds) {
    return SoundClip::of(toneData(hertz, seconds));
}

/// A listener at the origin, facing +z, and one source.
struct Studio : Stage {
    // The stage is the base class and so is complete before the device is built on it, and it
    // outlives the device.
    AudioDevice device{*this, AudioDevice::Output::memory};
    Camera& camera = scene().create("camera").add<Camera>();
    AudioPlayer& source = scene().create("source").add<AudioPlayer>();

    /// The loudness in each ear, once the mix has settled.
    Vec2 listen() {
        frame();
        device.update();
        // Thrown away: in this first tenth of a second the old sound or the old loudness may still
        // be fading into the new.
        device.record(0.1f);
        Vec2 energy(0);
        const std::vector<Vec2> mix = device.record(0.1f);
        for (const Vec2 sample : mix) energy += sample * sample;
        // The root of the mean square for each ear by itself, x the left and y the right.
        return glm::sqrt(energy / float(mix.size()));
    }

    Vec2 hear(Vec3 from, float hertz = 440) {
        source.self().setPosition(from);
        // Two seconds outlast several calls of listen, so a test can change the scene and measure
        // the same playing sound again.
        source.clip = tone(hertz, 2);
        source.play();
        return listen();
    }

    float loudness(Vec3 from, float hertz = 440) { return glm::length(hear(from, hertz)); }
};

TEST(Mix, PlacesASoundRoundTheCameraThatDraws) {
    Studio studio;
    const Vec2 fromRight = studio.hear({4, 0, 0});
    EXPECT_GT(fromRight.y, fromRight.x * 2);

    Camera& turnedRound = studio.scene().create("film camera", {Vec3(0), fromEuler({0, 180, 0})}).add<Camera>();
    // The higher priority makes this the camera that draws. It faces the other way, so the source
    // that was on the right is now on the left without having moved.
    turnedRound.priority = 1;
    const Vec2 fromLeft = studio.listen();
    EXPECT_GT(fromLeft.x, fromLeft.y * 2);

    studio.source.carry.placed = false;
    const Vec2 everywhere = studio.listen();
    // Without a place, the sound reaches both ears alike, within 5 percent.
    EXPECT_NEAR(everywhere.x, everywhere.y, everywhere.x * 0.05f);
}

TEST(Mix, FadesWithDistanceAndIsDulledBehindAWall) {
    Studio studio;
    // Both are measured before the wall is there, to have something to compare with.
    const float low = studio.loudness({0, 0, 10}, 200), high = studio.loudness({0, 0, 10}, 5000);
    EXPECT_GT(studio.loudness({0, 0, 2}, 200), low * 1.8f);
    EXPECT_LT(studio.loudness({0, 0, 60}), 1e-4f);

    SceneObject& wall = studio.scene().create("wall", {{0, 0, 5}});
    wall.setStatic(true);
    wall.add<BoxCollider>(Vec3(20, 20, 0.5f));
    // The distance is the same as before, so it cancels out in these shares and what remains is
    // the wall's doing.
    const float lowShare = studio.loudness({0, 0, 10}, 200) / low, highShare = studio.loudness({0, 0, 10}, 5000) / high;
    EXPECT_LT(lowShare, 0.8f);
    EXPECT_GT(lowShare, 0.4f) << "she can still be heard";
    // High notes lose far more than low ones: if 0.6 of the low tone comes through, less than 0.2
    // of the high one may.
    EXPECT_LT(highShare, lowShare / 3);
}

TEST(Mix, IsSilentWhileTheListenerIsPausedOrTheSourceIsOff) {
    Studio studio;
    const float playing = studio.loudness({0, 0, 2});
    studio.audio().setPaused(true);
    EXPECT_LT(glm::length(studio.listen()), playing / 100);
    studio.audio().setPaused(false);
    // Heard again without another play(), so the pause held the voice and did not end it.
    EXPECT_GT(glm::length(studio.listen()), playing * 0.9f);
    studio.source.self().setActive(false);
    EXPECT_LT(glm::length(studio.listen()), playing / 100);
}

// The samples of a baked clip are freed once the device has its copy, and only its length is kept.
TEST(Mix, PlaysABakedClipForItsLengthAndAgainOnceItsSamplesAreFreed) {
    const ScratchFolder baked;
    // Written where the stage looks for the recipe "tone", so that the clip comes from a file and
    // its samples can be fetched again after they are freed.
    ASSERT_TRUE(replaceFile(baked / assetPath("sound", "tone"), encodeAsset(toneData(440, 0.5f))));
    Stage stage({.bakedFolder = baked.path()});
    AudioDevice device{stage, AudioDevice::Output::memory};
    stage.scene().create("camera").add<Camera>();
    AudioPlayer& source = stage.scene().create("source", {{0, 0, 2}}).add<AudioPlayer>();
    source.clip = stage.assets().load(SoundRecipe("tone"));
    const auto loudness = [&] {
        stage.frame();
        device.update();
        float energy = 0;
        for (const Vec2 sample : device.record(0.05f)) energy += glm::dot(sample, sample);
        return energy;
    };

    // The second round is the one that matters, since by then the clip has been handed over and
    // its samples are gone.
    for (int time = 0; time < 2; ++time) {
        source.play();
        EXPECT_GT(loudness(), 1) << "played " << time + 1 << " times";
        // Of the clip's half second, 0.3 leaves it playing and another 0.3 takes it past its end.
        stage.run(0.3_s);
        EXPECT_TRUE(source.isPlaying());
        stage.run(0.3_s);
        EXPECT_FALSE(source.isPlaying());
    }
    EXPECT_FLOAT_EQ(source.clip->seconds(), 0.5f) << "the samples are fetched again when they are asked for";
}

/// A sweep, which lines up with what is heard at only one delay.
SoundData sweepData(float fromHertz, float toHertz, float seconds) {
    SoundData sound;
    const float rate = float(sound.sampleRate);
    for (int i = 0; float(i) < seconds * rate; ++i) {
        // The phase is hertz times t, so the pitch heard climbs twice as fast as `hertz` does;
        // hence the 2 in the divisor. From 200 to 2000, `hertz` ends at 1100 while the pitch
        // reaches 2000.
        const float t = float(i) / rate, hertz = fromHertz + (toHertz - fromHertz) * t / (2 * seconds);
        sound.samples.push_back(std::int16_t(8000 * std::sin(2 * pi * hertz * t)));
    }
    return sound;
}

/// How closely the left ear follows the start of `sound`, at the delay where it follows best: 1 for the same wave.
float likeness(const std::vector<Vec2>& heard, const SoundData& sound) {
    float best = 0;
    // The device may bring the sound a little late, so each shift of up to 255 samples is tried
    // and the best one counts.
    for (std::size_t delay = 0; delay < 256; ++delay) {
        double both = 0, ear = 0, made = 0;
        for (std::size_t i = 0; i + delay < heard.size() && i < sound.samples.size(); ++i) {
            const double left = heard[i + delay].x, sample = sound.samples[i];
            both += left * sample, ear += left * left, made += sample * sample;
        }
        // Dividing by both energies takes the loudness out, so a quieter copy still scores 1. A
        // silent ear is skipped, as it would divide by zero.
        if (ear > 0) best = std::max(best, float(both / std::sqrt(ear * made)));
    }
    return best;
}

// Past its budget the device gives back the samples of the clips heard longest ago, but never of one that sounds or
// fades, and a baked clip it gave back is fetched again and heard as its recipe made it.
TEST(Mix, KeepsWithinItsBudgetAndPlaysAGivenBackClipAsItWasMade) {
    const ScratchFolder baked;
    const SoundData rising = sweepData(200, 2000, 0.5f), falling = sweepData(3000, 300, 0.5f);
    const std::size_t bytes = rising.samples.size() * sizeof(std::int16_t);
    ASSERT_TRUE(replaceFile(baked / assetPath("sound", "rising"), encodeAsset(rising)));
    ASSERT_TRUE(replaceFile(baked / assetPath("sound", "falling"), encodeAsset(falling)));
    Stage stage({.bakedFolder = baked.path()});
    // Room for one and a half of these clips, which are equally long: one fits, two do not.
    AudioDevice device{stage, AudioDevice::Output::memory, bytes * 3 / 2};
    stage.scene().create("camera").add<Camera>();
    AudioPlayer& source = stage.scene().create("source").add<AudioPlayer>();
    // Direction and distance would change the wave in the left ear, and the likeness with it.
    source.carry.placed = false;
    const SoundClip risingClip = stage.assets().load(SoundRecipe("rising")),
                    fallingClip = stage.assets().load(SoundRecipe("falling"));
    const auto play = [&](const SoundClip& clip) {
        source.clip = clip;
        source.play();
        stage.frame();
        device.update();
        return device.record(0.1f);
    };
    // Each frame records as much sound as the frame lasts, so fades run their course, and the next
    // update can give back what has fallen silent.
    const auto settle = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            stage.frame();
            device.update();
            device.record(stage.frameLength);
        }
    };

    EXPECT_GT(likeness(play(risingClip), rising), 0.95f);
    EXPECT_LT(likeness(play(fallingClip), rising), 0.5f) << "another clip is another sound";
    // Over the budget of one and a half clips, but both are in use and neither may go.
    EXPECT_EQ(device.heldBytes(), 2 * bytes) << "the rising clip still fades out";
    settle();
    EXPECT_EQ(device.heldBytes(), bytes) << "the rising clip is given back, the one that sounds kept";

    source.stop();
    settle();
    EXPECT_EQ(device.heldBytes(), bytes) << "within its budget it keeps what it has heard";

    EXPECT_GT(likeness(play(risingClip), rising), 0.95f) << "played again once given back";
    // Unlike the first change of clips, the old one has no fade left to finish, so the two are not
    // held together.
    EXPECT_EQ(device.heldBytes(), bytes) << "the falling clip, silent, is given back at once";
    EXPECT_EQ(risingClip->seconds(), rising.seconds());
}

TEST(AudioPlayer, PlaysForItsClipsLengthInRealTimeWithNoDevice) {
    Stage stage;
    SceneObject& radio = stage.scene().create("radio");
    radio.setActive(false);
    AudioPlayer& source = radio.add<AudioPlayer>();
    source.clip = tone(440, 1);
    source.playWhenSwitchedOn = true;
    // On an object that is off, a one-shot is dropped and does not wait to be heard later.
    source.playOneShot(source.clip);
    EXPECT_FALSE(source.isPlaying());

    radio.setActive(true);
    // A standing game clock does not hold the sound up: 0.9 of its one second passes here.
    stage.clock().setTimeScale(0);
    stage.run(0.9_s);
    stage.audio().setPaused(true);
    // None of these five seconds count. After the pause 0.2 more make 1.1, past the clip's end.
    stage.run(5_s);
    EXPECT_TRUE(source.isPlaying());
    stage.audio().setPaused(false);
    stage.run(0.2_s);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    source.playOneShot(source.clip);
    stage.audio().playAtPoint(source.clip, Vec3(0));
    // The looping clip, the one-shot over it and the sound at a point are voices of their own;
    // none replaces another.
    EXPECT_EQ(stage.audio().voices().size(), 3u);
    // Longer than the one-second clip, so whatever does not loop has ended by then.
    stage.run(3_s);
    EXPECT_EQ(stage.audio().voices().size(), 1u) << "only the source's own clip loops";
}

}  // namespace
