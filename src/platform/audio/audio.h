#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace platform {

class Application;
class AudioPlayer;

/// How a sound carries.
struct Carry {
    bool placed = true;  ///< heard from where it is and dulled by walls; otherwise the same everywhere, like music
    float near = 3;      ///< at full volume within this distance
    float far = 45;      ///< silent beyond this one
};

/// One clip that is sounding.
struct Voice {
    std::uint64_t id;  ///< counts up
    SoundClip clip;
    Ref<AudioPlayer> player;  ///< none for a clip played at a point
    Vec3 position{0};
    Carry carry;
    float volume = 1, pitch = 1;
    bool loops = false;
    float oneShotVolume = 1;
    float played = 0;  ///< seconds into the clip
    float length = 0;  ///< of the clip, in seconds
};

/// Everything that is sounding. It keeps time by the clips' lengths, in real time whatever the time scale, and needs
/// no device: an AudioDevice makes it heard. Once a device has had a frame to copy a baked clip, its samples are freed.
class Audio {
public:
    explicit Audio(Application& app) : app_(app) {}

    /// Plays to its end by itself, over whatever else is playing.
    void playAtPoint(const SoundClip& clip, Vec3 point, float volume = 1);

    /// While the listener is paused every sound stands still. Every sound also stands still while the application is
    /// in the background, which leaves this pause as it was.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume) { listenerVolume_ = glm::clamp(volume, 0.0f, 1.0f); }
    /// At the camera that draws.
    const Pose& listener() const { return listener_; }

    /// Oldest first.
    std::span<const Voice> voices() const { return voices_; }

    void advance();
    /// Ends the clips played at a point.
    void forgetScene();

private:
    friend class AudioPlayer;

    struct Length {
        std::weak_ptr<const AssetRecord> record;  ///< also keeps its address from being used again
        float seconds;
        std::uint64_t measuredInFrame;
    };

    Voice& start(const SoundClip& clip, AudioPlayer* player);
    float lengthOf(const SoundClip& clip);
    void freeMeasuredSamples();

    Application& app_;
    std::vector<Voice> voices_;
    std::unordered_map<const AssetRecord*, Length> lengths_;
    std::vector<std::shared_ptr<const AssetRecord>> measured_;  ///< still holding their samples
    std::uint64_t lastId_ = 0, lastIdOfLastFrame_ = 0;
    Pose listener_;
    float listenerVolume_ = 1;
    bool paused_ = false;
};

}  // namespace platform
