/*
 * Runs one frame of animation in three passes: feet measure how the body moved, clips pose their
 * objects, and the feet are then planted on the result. Clips run even when no time passes, while
 * both passes over the feet are skipped.
 */
#include "platform/animation/animation.h"

#include "platform/animation/clip_animation.h"
#include "platform/animation/planted_feet.h"
#include "platform/application.h"

namespace platform {

void Animation::advance() {
    const float elapsed = app_.clock().frameTime();
    std::erase_if(feet_, [](const Ref<PlantedFeet>& feet) { return !feet; });
    const std::vector<Ref<PlantedFeet>> feet = feet_;  // a clip's event may switch a figure off
    if (elapsed > 0) {
        for (const Ref<PlantedFeet>& each : feet) {
            if (each && each->isRunning()) each->beforeClips(elapsed);
        }
    }
    for (std::size_t i = 0; i < playing_.size(); ++i) {  // An event may start another.
        ClipAnimation* animation = playing_[i].pointer();
        if (animation && animation->isRunning()) animation->advance(elapsed);
    }
    std::erase_if(playing_, [](const Ref<ClipAnimation>& animation) {
        // The flag must match membership in playing_, since crossFade adds an animation only when
        // it is false; a second entry would advance it twice a frame.
        if (animation) animation->listed_ = animation->isPlaying();
        return !animation || !animation->listed_;
    });
    if (elapsed <= 0) return;
    for (const Ref<PlantedFeet>& each : feet) {
        if (each && each->isRunning()) each->afterClips(elapsed);
    }
}

}  // namespace platform
