/*
 * Plays named clips on an object by blending their sampled tracks into the local transforms of the
 * object and its descendants. crossFade puts a clip on top of a stack of layers and lists the
 * component with Animation, whose frame then calls advance to move the times on, apply the layers
 * from the bottom up and fire events. Time, speed and tempo belong to the clip's State, which
 * layers share by pointer, so a clip on two layers has one time and moves on once a frame.
 */
#include "platform/animation/clip_animation.h"

#include <utility>

#include <fmt/format.h>

#include "platform/animation/animation.h"
#include "platform/application.h"

namespace platform {

namespace {

Vec3 blend(Vec3 from, Vec3 to, float share) {
    return share >= 1 ? to : from + (to - from) * share;
}

Quat blend(const Quat& from, const Quat& to, float share) {
    if (share >= 1) return to;
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign and the blend goes the short way round.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

/// `current`, moved by `weight` toward what the samples give at `progress` (0 to 1).
template <class T>
T driven(const T& current, const std::vector<T>& samples, float progress, float weight) {
    if (samples.empty()) return current;
    // With 5 samples, progress 0.6 gives place 2.4: samples 2 and 3, blended by 0.4. At progress 1
    // there is no next sample, and the last is taken as it is.
    const float place = progress * float(samples.size() - 1);
    const auto index = std::size_t(place);
    const T value =
        index + 1 < samples.size() ? blend(samples[index], samples[index + 1], place - float(index)) : samples.back();
    return blend(current, value, weight);
}

float wrapped(const ClipData& clip, float time) {
    // A looping clip of 2 seconds takes 2.5 to 0.5. A time below zero is held at 0 even there, so
    // a clip wound back stops at its start.
    return clip.loops && time > 0 ? std::fmod(time, clip.length) : std::clamp(time, 0.0f, clip.length);
}

}  // namespace

void ClipAnimation::addClip(std::string name, Clip clip) {
    // Layers point at these states, and a deque leaves its elements in place when it grows at the
    // end.
    states_.push_back({std::move(name), std::move(clip)});
}

bool ClipAnimation::hasClip(std::string_view name) const {
    return std::ranges::find(states_, name, &State::name) != states_.end();
}

std::vector<std::string> ClipAnimation::clipNames() const {
    std::vector<std::string> names;
    for (const State& state : states_) names.push_back(state.name);
    return names;
}

void ClipAnimation::onEvent(std::string eventName, std::function<void()> handler) {
    listeners_.push_back({std::move(eventName), std::move(handler)});
}

void ClipAnimation::onEnable() {
    if (!opening_.empty() && !isPlaying()) play(opening_);
}

ClipAnimation::State* ClipAnimation::find(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found != states_.end()) return &*found;
    app().animation().missingClips_.insert(fmt::format("'{}' has no clip '{}'", self().name(), name));
    return nullptr;
}

void ClipAnimation::crossFade(std::string_view name, float fadeSeconds) {
    State* state = find(name);
    if (!state || (isPlaying() && layers_.back().state == state)) return;
    if (fadeSeconds <= 0) stop();
    constexpr std::size_t mostLayers = 4;
    // A fifth layer pushes out the bottom one, whose clip is rewound only if no remaining layer
    // shows it, since they would share its time.
    if (layers_.size() == mostLayers) {
        State* oldest = layers_.front().state;
        layers_.erase(layers_.begin());
        if (std::ranges::count(layers_, oldest, &Layer::state) == 0) oldest->time = 0;
    }
    state->justStarted = true;
    // A fade of 0.5 seconds gains weight at 2 per second from 0; without a fade the layer has full
    // weight at once.
    layers_.push_back(fadeSeconds > 0 ? Layer{state, 0, 1 / fadeSeconds} : Layer{state, 1, 0});
    if (!std::exchange(listed_, true)) app().animation().playing_.emplace_back(this);
}

void ClipAnimation::stop() {
    for (const Layer& layer : std::exchange(layers_, {})) layer.state->time = 0;
}

void ClipAnimation::stop(std::string_view name) {
    if (isPlaying(name)) stop();
}

bool ClipAnimation::isPlaying(std::string_view name) const {
    const State* state = find(name);
    return isPlaying() && layers_.back().state == state;
}

float ClipAnimation::speed(std::string_view name) const {
    const State* state = find(name);
    return state ? state->speed : 0;
}

void ClipAnimation::setSpeed(std::string_view name, float speed) {
    if (State* state = find(name)) state->speed = speed;
}

float ClipAnimation::tempo(std::string_view name) const {
    const State* state = find(name);
    return state ? state->tempo : 0;
}

void ClipAnimation::setTempo(std::string_view name, float tempo) {
    if (State* state = find(name)) state->tempo = tempo;
}

float ClipAnimation::showing(std::string_view name) const {
    const State* state = find(name);
    float share = 0, over = 1;
    // From the top down, over is what the layers above let through: a top layer at 0.25 above a
    // full one gives shares of 0.25 and 0.75.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (layer->state == state) share += over * layer->weight;
        over *= 1 - layer->weight;
    }
    return share;
}

float ClipAnimation::time(std::string_view name) const {
    const State* state = find(name);
    return state ? state->time : 0;
}

void ClipAnimation::setTime(std::string_view name, float time) {
    if (State* state = find(name)) state->time = wrapped(*state->clip, time);
}

float ClipAnimation::length(std::string_view name) const {
    const State* state = find(name);
    return state ? state->clip->length : 0;
}

void ClipAnimation::sample(std::string_view name, float time) {
    // Neither the clip's own time nor the layers change, and no event fires.
    if (State* state = find(name)) apply(*state, wrapped(*state->clip, time), 1);
}

void ClipAnimation::advance(float elapsed) {
    if (!isPlaying()) return;
    State& state = *layers_.back().state;
    const ClipData& clip = *state.clip;
    // A clip that has run out starts over, unless it is being wound back.
    if (std::exchange(state.justStarted, false) && state.speed >= 0 && state.time >= clip.length) state.time = 0;
    const float from = state.time, to = from + elapsed * state.speed * state.tempo;
    const bool finished = state.speed < 0 ? to <= 0 : !clip.loops && to >= clip.length;

    Layer& top = layers_.back();
    // A finished clip gets full weight even in the middle of its fade, so that the pose it leaves
    // is wholly its own.
    top.weight = finished ? 1 : std::min(top.weight + top.weightPerSecond * elapsed, 1.0f);
    if (top.weight == 1) {
        // Nothing beneath a full layer shows. This rewinds the playing clip too, which is why its
        // new time was worked out beforehand and is written back in the loop below.
        for (const Layer& layer : layers_) layer.state->time = 0;
        layers_.erase(layers_.begin(), layers_.end() - 1);
    }
    for (auto layer = layers_.begin(); layer != layers_.end(); ++layer) {
        State& shown = *layer->state;
        const bool firstShowing = std::ranges::find(layers_, &shown, &Layer::state) == layer;
        if (firstShowing)
            shown.time = wrapped(*shown.clip, &shown == &state ? to : shown.time + elapsed * shown.speed * shown.tempo);
        apply(shown, shown.time, layer->weight);
    }
    // The layers go before the events fire, so that a handler can start the same clip again;
    // crossFade would otherwise take it for still playing.
    if (finished) layers_.clear();

    // An event at the very end of a clip belongs to its last step.
    if (to > from) fireEvents(clip, from, finished ? clip.length * 2 : to);
}

void ClipAnimation::apply(State& state, float time, float weight) {
    const ClipData& clip = *state.clip;
    if (state.targets.empty()) bindTargets(state);
    const float progress = clip.length > 0 ? time / clip.length : 1;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        SceneObject* target = state.targets[i].pointer();
        if (!target) continue;
        const ClipTrack& track = clip.tracks[i];
        target->setLocalPose({driven(target->localPosition(), track.positions, progress, weight),
                              driven(target->localRotation(), track.rotations, progress, weight)});
        if (!track.scales.empty()) target->setLocalScale(driven(target->localScale(), track.scales, progress, weight));
    }
}

void ClipAnimation::bindTargets(State& state) {
    for (const ClipTrack& track : state.clip->tracks) {
        SceneObject* target = track.target.empty() ? &self() : self().findDescendant(track.target);
        // A target that is not found still takes its place in the list, as apply matches targets
        // to tracks by index.
        state.targets.emplace_back(target);
        if (target) continue;
        app().animation().missingClips_.insert(
            fmt::format("'{}' has no '{}' for its clip '{}' to move", self().name(), track.target, state.name));
    }
}

void ClipAnimation::fireEvents(const ClipData& clip, float from, float to) {
    for (const ClipEvent& event : clip.events) {
        // The range includes its start but not its end, so an event on the border of two steps
        // fires once. In a loop of 2 seconds, a step from 1.9 to 2.1 sees an event at 0.05 as one
        // at 2.05, and fires it.
        const float next = clip.loops && event.time < from ? event.time + clip.length : event.time;
        if (next < from || next >= to) continue;
        for (const Listener& listener : listeners_) {
            // Whether the component runs is asked for each listener, because a handler may switch
            // the object off.
            if (listener.eventName != event.name || !isRunning()) continue;
            try {
                listener.handler();
            } catch (const Fault& fault) {
                app().log().fault(fmt::format("clip event '{}' on '{}': {}", event.name, self().name(), fault.what()));
            }
        }
    }
}

}  // namespace platform
