/*
 * Picks the sound of a step by the ground and the game's mode, and runs the head-bob clip for the
 * day, using the walking and ground flags that the controller writes and the calls that the
 * joystick makes.
 */
#include "player/body/footsteps.h"

namespace player {

void Footsteps::step() {
    const std::vector<SoundClip>& takes = takesForGround();
    // An empty list has to be turned away before an index into it is drawn.
    if (!isWalking || takes.empty()) return;
    get<AudioPlayer>().playOneShot(takes[std::size_t(random().range(0, int(takes.size())))]);
}

void Footsteps::walk() {
    auto& clips = headBob->get<ClipAnimation>();
    if (clips.isPlaying(hurtClip) || clips.isPlaying(shootClip)) return;
    isWalking ? clips.play(headBobClip(day2, day3)) : clips.stop(headBobClip(day2, day3));
}

void Footsteps::stopwalk() {
    get<AudioPlayer>().stop();
    headBob->get<ClipAnimation>().stop(headBobClip(day2, day3));
}

const std::vector<SoundClip>& Footsteps::takesForGround() const {
    if (walkGrus) return footstepGrus;
    if (walkWater) return footstepWater;
    return isNightmare(settings()) ? footstepConcreteSticky : footstepConcrete;
}

}  // namespace player
