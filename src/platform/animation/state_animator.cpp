/*
 * Takes at most one transition a frame, the first due in the order of adding, and has play
 * cross-fade to its clip; a state entered from none starts without a fade.
 */
#include "platform/animation/state_animator.h"

#include "platform/animation/clip_animation.h"

namespace platform {

void StateAnimator::play(std::string_view state) {
    if (state == state_) return;
    ClipAnimation& clips = get<ClipAnimation>();
    clips.crossFade(state, state_.empty() ? 0 : fadeSeconds_);
    // A name without a clip leaves the old state standing, so transitions are still judged from
    // it.
    if (clips.hasClip(state)) state_ = state;
}

void StateAnimator::onEnable() {
    if (state_.empty()) play(firstState_);
}

void StateAnimator::onFrame() {
    for (const Transition& transition : transitions_) {
        if (isDue(transition)) return play(transition.to);
    }
}

bool StateAnimator::isDue(const Transition& transition) {
    if (transition.to == state_ || (!transition.from.empty() && transition.from != state_)) return false;
    if (transition.parameter.empty()) return !get<ClipAnimation>().isPlaying();
    return parameters_[transition.parameter] == transition.value;
}

}  // namespace platform
