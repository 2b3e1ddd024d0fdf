#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/script.h"

namespace platform {

/// A state machine over the ClipAnimation of its object: each state is the clip of that name. It enters its first
/// state whenever its object comes on, and looks at its transitions once a frame.
class StateAnimator : public ScriptComponent {
public:
    struct Transition {
        std::string from;  ///< empty for any state
        std::string to;
        std::string parameter;  ///< taken while this parameter equals `value`; if empty, when the clip has finished
        bool value = true;
    };

    explicit StateAnimator(std::string firstState, float fadeSeconds = 0.15f)
        : firstState_(std::move(firstState)), fadeSeconds_(fadeSeconds) {}

    void addTransition(Transition transition) { transitions_.push_back(std::move(transition)); }
    /// A parameter that was never set is false.
    void setParameter(const std::string& name, bool value) { parameters_[name] = value; }

    /// Asking for the state that it is in changes nothing, even when that state's clip has finished.
    void play(std::string_view state);
    const std::string& state() const { return state_; }

    void onEnable() override;
    void onDisable() override { state_.clear(); }
    void onFrame() override;

private:
    bool isDue(const Transition& transition);

    std::string firstState_, state_;
    float fadeSeconds_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> parameters_;
};

}  // namespace platform
