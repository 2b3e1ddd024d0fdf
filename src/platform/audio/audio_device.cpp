#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <map>
#include <utility>

#include "platform/application.h"
#include "platform/assets/assets.h"
#include "platform/assets/sound_data.h"
#include "platform/audio/audio_player.h"
#include "platform/core/hush.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

/// Falls off more gently than in the open air, as it does between walls, and reaches nothing at the far end.
float loudnessAt(float distance, const Carry& carry) {
    const float spread = carry.near / (carry.near + 0.55f * std::max(distance - carry.near, 0.0f));
    return spread * (1 - glm::smoothstep(carry.far * 0.6f, carry.far, distance));
}

/// What a sound comes out of does not stand in its way: a door's leaf, a walker's body, the wall behind a clock.
bool isPartOfSource(const RayHit& hit, Vec3 source) {
    return glm::distance(hit.point, source) < (hit.collider->self().isStatic() ? 0.3f : 1.5f);
}

/// 0 for a free line, a half for one wall, and toward 1 for rooms or floors between.
float obstruction(Physics& physics, Vec3 ear, Vec3 source) {
    constexpr float thickest = 8;
    const auto near = physics.linecast(ear, source);
    if (!near || isPartOfSource(*near, source)) return 0;
    const auto far = physics.linecast(source, ear);
    const float depth = far ? glm::distance(near->point, far->point) : 0;
    const bool throughFloor = std::abs(near->normal.y) > 0.7f;
    return std::min(0.5f + 0.5f * depth / thickest + (throughFloor ? 0.25f : 0), 1.0f);
}

/// Sound gets over a table, so the better of two lines counts.
float dullness(Physics& physics, Vec3 ear, Vec3 source) {
    const float direct = obstruction(physics, ear, source);
    return direct == 0 ? 0 : std::min(direct, obstruction(physics, ear, source + axis::up * 1.5f));
}

}  // namespace

class AudioDevice::Mixer {
public:
    Mixer(Application& app, ALCdevice* device, ALCcontext* context, std::size_t keptBytes)
        : app_(app), device_(device), context_(context), keptBytes_(keptBytes) {
        alcSetThreadContext(context_);
        alDistanceModel(AL_NONE);
        alGenFilters(1, &filter_);
        alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    ~Mixer() {
        alcSetThreadContext(context_);
        for (const auto& [id, channel] : channels_) alDeleteSources(1, &channel.source);
        for (const Channel& channel : fading_) alDeleteSources(1, &channel.source);
        for (const auto& [record, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
        alDeleteFilters(1, &filter_);
        alcSetThreadContext(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void update() {
        alcSetThreadContext(context_);
        const Audio& audio = app_.audio();
        // In the background every sound is held as the listener's pause holds it, and that pause is left as it was.
        const bool held = audio.isPaused() || app_.input().isInBackground();
        alListenerf(AL_GAIN, audio.listenerVolume());
        retireSilenced(audio.voices());
        for (const Voice& voice : audio.voices()) {
            const auto [entry, isNew] = channels_.try_emplace(voice.id);
            Channel& channel = entry->second;
            if (isNew) open(channel, voice);
            place(channel, voice, isNew);
            if (std::exchange(channel.paused, held) != held) {
                held ? alSourcePause(channel.source) : alSourcePlay(channel.source);
            }
        }
        keepWithinBudget();
    }

    std::size_t heldBytes() const { return heldBytes_; }

    std::vector<Vec2> record(float seconds) {
        std::vector<Vec2> mix(std::size_t(seconds * sampleRate));
        alcRenderSamplesSOFT(device_, mix.data(), ALCsizei(mix.size()));
        return mix;
    }

private:
    /// A clip's samples as the library holds them.
    struct Buffer {
        ALuint name = 0;
        std::size_t bytes = 0;
        std::uint64_t lastHeard = 0;  ///< the update in which a source last played it
    };
    using Buffers = std::map<std::shared_ptr<const AssetRecord>, Buffer>;

    struct Channel {
        ALuint source = 0;
        Buffers::iterator buffer;
        bool paused = true;
        float dullness = 0, wantedDullness = 0;
        double silencedAt = 0;
    };

    /// A sound that is cut off is turned down first, or it would click.
    void retireSilenced(std::span<const Voice> voices) {
        constexpr double fadeSeconds = 0.08;
        const double now = app_.clock().realTime();
        std::erase_if(channels_, [&](auto& entry) {
            if (std::ranges::binary_search(voices, entry.first, {}, &Voice::id)) return false;
            alSourcef(entry.second.source, AL_GAIN, 0);
            fading_.emplace_back(entry.second).silencedAt = now;
            return true;
        });
        std::erase_if(fading_, [&](const Channel& channel) {
            if (now - channel.silencedAt < fadeSeconds) return false;
            alDeleteSources(1, &channel.source);
            return true;
        });
    }

    Buffers::iterator bufferOf(const SoundClip& clip) {
        const auto [found, isNew] = buffers_.try_emplace(clip.record());
        Buffer& buffer = found->second;
        if (!isNew) return found;
        alGenBuffers(1, &buffer.name);
        const std::vector<std::int16_t> samples = clip->unpacked();
        buffer.bytes = samples.size() * sizeof(std::int16_t);
        alBufferData(buffer.name, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     ALsizei(buffer.bytes), clip->sampleRate);
        heldBytes_ += buffer.bytes;
        if (app_.assets().isBaked()) clip.record()->release();
        return found;
    }

    /// Gives back the samples of the clips heard longest ago while more are held than the budget, keeping those that
    /// sound or fade. A clip given back is unpacked again when it is next played.
    void keepWithinBudget() {
        const std::uint64_t now = ++updates_;
        for (auto& [id, channel] : channels_) channel.buffer->second.lastHeard = now;
        for (const Channel& channel : fading_) channel.buffer->second.lastHeard = now;
        if (heldBytes_ <= keptBytes_) return;
        std::vector<Buffers::iterator> idle;
        for (auto at = buffers_.begin(); at != buffers_.end(); ++at) {
            if (at->second.lastHeard < now) idle.push_back(at);
        }
        std::ranges::sort(idle, {}, [](Buffers::iterator at) { return at->second.lastHeard; });
        for (const Buffers::iterator at : idle) {
            if (heldBytes_ <= keptBytes_) break;
            alDeleteBuffers(1, &at->second.name);
            heldBytes_ -= at->second.bytes;
            buffers_.erase(at);
        }
    }

    void open(Channel& channel, const Voice& voice) {
        alGenSources(1, &channel.source);
        channel.buffer = bufferOf(voice.clip);
        alSourcei(channel.source, AL_BUFFER, ALint(channel.buffer->second.name));
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        // A source has some width, so that it does not jump from ear to ear as the listener brushes past.
        alSourcef(channel.source, AL_SOURCE_RADIUS, 1);
        alSourcef(channel.source, AL_SEC_OFFSET, voice.played);
    }

    void place(Channel& channel, const Voice& voice, bool isNew) {
        const Pose& ear = app_.audio().listener();
        const Vec3 offset =
            voice.carry.placed ? glm::conjugate(ear.rotation) * (voice.position - ear.position) : Vec3(0);
        const float gain = voice.volume * loudnessAt(glm::length(offset), voice.carry);

        constexpr std::uint64_t framesBetweenLooks = 6;
        constexpr float changePerSecond = 8;
        if (voice.carry.placed && gain > 0 &&
            (isNew || (app_.clock().frameCount() + voice.id) % framesBetweenLooks == 0)) {
            channel.wantedDullness = dullness(app_.physics(), ear.position, voice.position);
        }
        const float share = isNew ? 1 : std::min(app_.clock().unscaledFrameTime() * changePerSecond, 1.0f);
        channel.dullness = glm::mix(channel.dullness, channel.wantedDullness, share);

        alFilterf(filter_, AL_LOWPASS_GAIN, 1 - 0.55f * channel.dullness);
        alFilterf(filter_, AL_LOWPASS_GAINHF, std::pow(0.01f, channel.dullness));
        alSourcei(channel.source, AL_DIRECT_FILTER, ALint(filter_));
        alSource3f(channel.source, AL_POSITION, offset.x, offset.y, -offset.z);  // The library is right-handed.
        alSourcef(channel.source, AL_GAIN, gain);
        alSourcef(channel.source, AL_PITCH, voice.pitch);
        alSourcei(channel.source, AL_LOOPING, voice.loops);
    }

    Application& app_;
    ALCdevice* device_;
    ALCcontext* context_;
    ALuint filter_ = 0;
    std::map<std::uint64_t, Channel> channels_;
    std::vector<Channel> fading_;
    Buffers buffers_;
    std::size_t keptBytes_, heldBytes_ = 0;
    std::uint64_t updates_ = 0;
};

namespace {

ALCdevice* openSpeakersQuietly() {
    const Hush hush;
    return alcOpenDevice(nullptr);
}

}  // namespace

AudioDevice::AudioDevice(Application& app, Output output, std::size_t keptBytes) {
    // Left to itself the library limits only a mix of whole numbers, and loud sounds together would crackle.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    const bool toMemory = output == Output::memory;
    if (toMemory) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    }
    attributes.push_back(0);
    ALCdevice* device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : openSpeakersQuietly();
    ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (context) {
        mixer_ = std::make_unique<Mixer>(app, device, context, keptBytes);
        return;
    }
    if (device) alcCloseDevice(device);
    app.log().warn("no sound device was found; the game will be silent");
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::update() {
    if (mixer_) mixer_->update();
}

std::size_t AudioDevice::heldBytes() const {
    return mixer_ ? mixer_->heldBytes() : 0;
}

std::vector<Vec2> AudioDevice::record(float seconds) {
    return mixer_ ? mixer_->record(seconds) : std::vector<Vec2>{};
}

}  // namespace platform
