#include "platform/animation/animation.h"

#include "platform/animation/clip_animation.h"
#include "platform/application.h"

namespace platform {

void Animation::advance() {
    const float elapsed = app_.clock().frameTime();
    for (std::size_t i = 0; i < playing_.size(); ++i) {  // An event may start another.
        ClipAnimation* animation = playing_[i].pointer();
        if (animation && animation->isRunning()) animation->advance(elapsed);
    }
    std::erase_if(playing_, [](const Ref<ClipAnimation>& animation) {
        if (animation) animation->listed_ = animation->isPlaying();
        return !animation || !animation->listed_;
    });
}

}  // namespace platform
