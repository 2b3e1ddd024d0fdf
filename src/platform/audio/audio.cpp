/*
 * Keeps the list of sounding voices and moves each through its clip by the clock, with no device
 * involved. AudioPlayer and playAtPoint add voices through Audio::start, and advance then copies
 * each player's settings into its voices, moves their time on and drops those that have ended.
 * Voices stay in order of id, on which AudioDevice's binary search depends.
 */
#include "platform/audio/audio.h"

#include "platform/application.h"
#include "platform/assets/assets.h"
#include "platform/assets/sound_data.h"
#include "platform/audio/audio_player.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"

namespace platform {

// The reference points into `voices_`, so use it before anything else starts or erases a voice.
// Ids begin at 1, which leaves an AudioPlayer's initial `clipVoice_` of 0 matching no voice.
Voice& Audio::start(const SoundClip& clip, AudioPlayer* player) {
    const float length = lengthOf(clip);  // An unset clip is the fault of whoever plays it.
    return voices_.emplace_back(Voice{.id = ++lastId_, .clip = clip, .player = player, .length = length});
}

float Audio::lengthOf(const SoundClip& clip) {
    const std::shared_ptr<const AssetRecord>& record = clip.record();
    // Each record is measured once; later plays take the length from the map and need no samples.
    const auto [known, isNew] = lengths_.try_emplace(record.get());
    if (isNew) {
        known->second = {record, clip->seconds(), app_.clock().frameCount()};
        measured_.push_back(record);
    }
    return known->second.seconds;
}

/// A device copies the samples of a clip in the frame in which it starts, so they can go in the next one. Without baked
/// files they would only be made again from their recipe, so then they stay.
void Audio::freeMeasuredSamples() {
    const std::uint64_t frame = app_.clock().frameCount();
    std::erase_if(measured_, [&](const std::shared_ptr<const AssetRecord>& record) {
        // at() finds every record here: `measured_` shares ownership, so forgetScene, which erases
        // expired entries, passes these by.
        if (lengths_.at(record.get()).measuredInFrame == frame) return false;
        if (app_.assets().isBaked()) record->release();
        return true;
    });
}

void Audio::playAtPoint(const SoundClip& clip, Vec3 point, float volume) {
    Voice& voice = start(clip, nullptr);
    voice.position = point;
    voice.volume = glm::clamp(volume, 0.0f, 1.0f);
}

void Audio::advance() {
    freeMeasuredSamples();
    if (const Camera* camera = app_.graphics().drawingCamera()) listener_ = camera->self().pose();
    const float elapsed = paused_ ? 0 : app_.clock().unscaledFrameTime();
    for (Voice& voice : voices_) {
        if (const AudioPlayer* player = voice.player.pointer()) {
            voice.position = player->self().position();
            voice.carry = player->carry;
            voice.volume = player->volume() * voice.oneShotVolume;
            voice.pitch = player->pitch;
            // One-shots share the player but not `clipVoice_`, so they end even when it loops.
            voice.loops = player->loop && voice.id == player->clipVoice_;
        }
        // What began in this frame has not sounded yet.
        if (voice.id <= lastIdOfLastFrame_) voice.played += elapsed * voice.pitch;
        // Wrapping comes before the erasure below, or a loop would end with its first round: 2.1
        // seconds into a 2 second clip becomes 0.1.
        if (voice.loops) voice.played = std::fmod(voice.played, voice.length);
    }
    lastIdOfLastFrame_ = lastId_;
    std::erase_if(voices_, [](const Voice& voice) { return voice.played >= voice.length; });
}

void Audio::forgetScene() {
    std::erase_if(voices_, [](const Voice& voice) { return !voice.player; });
    std::erase_if(lengths_, [](const auto& entry) { return entry.second.record.expired(); });
}

void AudioPlayer::onEnable() {
    if (playWhenSwitchedOn && clip) play();
}

void AudioPlayer::play() {
    if (!isRunning()) return;
    Audio& audio = app().audio();
    // Just the voice of the last play() goes; one-shots sound on.
    std::erase_if(audio.voices_, [this](const Voice& voice) { return voice.id == clipVoice_; });
    clipVoice_ = audio.start(clip, this).id;
}

void AudioPlayer::playOneShot(const SoundClip& sound, float volume) {
    if (isRunning()) app().audio().start(sound, this).oneShotVolume = glm::clamp(volume, 0.0f, 1.0f);
}

void AudioPlayer::stop() {
    std::erase_if(app().audio().voices_, [this](const Voice& voice) { return voice.player.pointer() == this; });
}

bool AudioPlayer::isPlaying() const {
    return std::ranges::any_of(app().audio().voices(),
                               [this](const Voice& voice) { return voice.player.pointer() == this; });
}

}  // namespace platform
