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
    AudioDevice device{*this, AudioDevice::Output::memory};
    Camera& camera = scene().create("camera").add<Camera>();
    AudioPlayer& source = scene().create("source").add<AudioPlayer>();

    /// The loudness in each ear, once the mix has settled.
    Vec2 listen() {
        frame();
        device.update();
        device.record(0.1f);
        Vec2 energy(0);
        const std::vector<Vec2> mix = device.record(0.1f);
        for (const Vec2 sample : mix) energy += sample * sample;
        return glm::sqrt(energy / float(mix.size()));
    }

    Vec2 hear(Vec3 from, float hertz = 440) {
        source.self().setPosition(from);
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
    turnedRound.priority = 1;
    const Vec2 fromLeft = studio.listen();
    EXPECT_GT(fromLeft.x, fromLeft.y * 2);

    studio.source.carry.placed = false;
    const Vec2 everywhere = studio.listen();
    EXPECT_NEAR(everywhere.x, everywhere.y, everywhere.x * 0.05f);
}

TEST(Mix, FadesWithDistanceAndIsDulledBehindAWall) {
    Studio studio;
    const float low = studio.loudness({0, 0, 10}, 200), high = studio.loudness({0, 0, 10}, 5000);
    EXPECT_GT(studio.loudness({0, 0, 2}, 200), low * 1.8f);
    EXPECT_LT(studio.loudness({0, 0, 60}), 1e-4f);

    SceneObject& wall = studio.scene().create("wall", {{0, 0, 5}});
    wall.setStatic(true);
    wall.add<BoxCollider>(Vec3(20, 20, 0.5f));
    const float lowShare = studio.loudness({0, 0, 10}, 200) / low, highShare = studio.loudness({0, 0, 10}, 5000) / high;
    EXPECT_LT(lowShare, 0.8f);
    EXPECT_GT(lowShare, 0.4f) << "she can still be heard";
    EXPECT_LT(highShare, lowShare / 3);
}

TEST(Mix, IsSilentWhileTheListenerIsPausedOrTheSourceIsOff) {
    Studio studio;
    const float playing = studio.loudness({0, 0, 2});
    studio.audio().setPaused(true);
    EXPECT_LT(glm::length(studio.listen()), playing / 100);
    studio.audio().setPaused(false);
    EXPECT_GT(glm::length(studio.listen()), playing * 0.9f);
    studio.source.self().setActive(false);
    EXPECT_LT(glm::length(studio.listen()), playing / 100);
}

// The samples of a baked clip are freed once the device has its copy, and only its length is kept.
TEST(Mix, PlaysABakedClipForItsLengthAndAgainOnceItsSamplesAreFreed) {
    const ScratchFolder baked;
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

    for (int time = 0; time < 2; ++time) {
        source.play();
        EXPECT_GT(loudness(), 1) << "played " << time + 1 << " times";
        stage.run(0.3_s);
        EXPECT_TRUE(source.isPlaying());
        stage.run(0.3_s);
        EXPECT_FALSE(source.isPlaying());
    }
    EXPECT_FLOAT_EQ(source.clip->seconds(), 0.5f) << "the samples are fetched again when they are asked for";
}

TEST(AudioPlayer, PlaysForItsClipsLengthInRealTimeWithNoDevice) {
    Stage stage;
    SceneObject& radio = stage.scene().create("radio");
    radio.setActive(false);
    AudioPlayer& source = radio.add<AudioPlayer>();
    source.clip = tone(440, 1);
    source.playWhenSwitchedOn = true;
    source.playOneShot(source.clip);
    EXPECT_FALSE(source.isPlaying());

    radio.setActive(true);
    stage.clock().setTimeScale(0);
    stage.run(0.9_s);
    stage.audio().setPaused(true);
    stage.run(5_s);
    EXPECT_TRUE(source.isPlaying());
    stage.audio().setPaused(false);
    stage.run(0.2_s);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    source.playOneShot(source.clip);
    stage.audio().playAtPoint(source.clip, Vec3(0));
    EXPECT_EQ(stage.audio().voices().size(), 3u);
    stage.run(3_s);
    EXPECT_EQ(stage.audio().voices().size(), 1u) << "only the source's own clip loops";
}

}  // namespace
