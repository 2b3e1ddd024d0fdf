#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace platform {

/// A sound source on an object. It plays nothing while its object is off, and going off stops it.
class AudioPlayer : public Component {
public:
    MayBeUnset<SoundClip> clip;  ///< what play() plays
    bool loop = false;
    bool playWhenSwitchedOn = false;
    float pitch = 1;
    Carry carry;

    /// Kept within 0 to 1. It holds for the one-shots too.
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = glm::clamp(volume, 0.0f, 1.0f); }

    /// `clip` from its start, in place of an earlier play().
    void play();
    /// Over whatever the source is playing.
    void playOneShot(const SoundClip& sound, float volume = 1);
    /// One-shots too.
    void stop();
    /// Its clip or a one-shot.
    bool isPlaying() const;

private:
    friend class Audio;

    void onEnable() override;
    void onDisable() override { stop(); }

    float volume_ = 1;
    std::uint64_t clipVoice_ = 0;
};

}  // namespace platform
