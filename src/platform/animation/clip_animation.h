#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_data.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// An object's named clips, of which one plays at a time. A clip that finishes or is stopped leaves its pose.
/// Switching the object off stops it. A name that it does not hold changes nothing, and is noted in
/// Animation::missingClips.
class ClipAnimation : public Component {
public:
    void addClip(std::string name, Clip clip);
    bool hasClip(std::string_view name) const;
    std::vector<std::string> clipNames() const;
    /// That clip starts whenever the object comes on.
    void playWhenSwitchedOn(std::string name) { opening_ = std::move(name); }
    /// `handler` is called whenever a clip that is playing forward passes an event of that name.
    void onEvent(std::string eventName, std::function<void()> handler);

    /// Neither restarts a clip that is playing. It counts as playing from the call on, and the others do not.
    void play(std::string_view name) { crossFade(name, 0); }
    void crossFade(std::string_view name, float fadeSeconds = 0.3f);
    void stop();
    /// Nothing, unless that is the one that plays.
    void stop(std::string_view name);
    void rewind(std::string_view name) { setTime(name, 0); }

    bool isPlaying() const { return !layers_.empty(); }
    bool isPlaying(std::string_view name) const;

    /// Kept for each clip. At a negative speed a clip runs back from where it is, and ends on its first frame.
    float speed(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);
    /// How much faster than its speed a clip is shown, 1 unless set: what makes a stride fit the ground that the figure
    /// covers, while `speed` reads back as the scripts set it.
    float tempo(std::string_view name) const;
    void setTempo(std::string_view name, float tempo);
    /// The share of the pose that the clip gives now, from 0 to 1, counting the clips that fade in over it.
    float showing(std::string_view name) const;
    /// In seconds.
    float time(std::string_view name) const;
    void setTime(std::string_view name, float time);
    float length(std::string_view name) const;

    /// Poses the object as that clip does at that time, now, without playing it.
    void sample(std::string_view name, float time);

private:
    friend class Animation;

    struct State {
        std::string name;
        Clip clip;
        float speed = 1, tempo = 1, time = 0;
        bool justStarted = false;
        std::vector<Ref<SceneObject>> targets;  ///< one for each track, looked up at the first use
    };

    /// The last layer is the clip that plays; those beneath it show through until it has faded in.
    struct Layer {
        State* state;
        float weight, weightPerSecond;
    };

    struct Listener {
        std::string eventName;
        std::function<void()> handler;
    };

    void onEnable() override;
    void onDisable() override { stop(); }

    State* find(std::string_view name) const;
    void advance(float elapsed);
    void apply(State& state, float time, float weight);
    void bindTargets(State& state);
    void fireEvents(const ClipData& clip, float from, float to);

    mutable std::deque<State> states_;
    std::vector<Layer> layers_;
    std::vector<Listener> listeners_;
    std::string opening_;
    bool listed_ = false;
};

}  // namespace platform
