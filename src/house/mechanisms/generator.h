#pragma once

#include "common/script.h"
#include "platform/animation/clip_animation.h"

namespace house {

/// The generator's voice: it coughs into life, then its running sound takes over.
class generatorSound : public ScriptComponent {
public:
    static constexpr float catchesAfterSeconds = 2;

    SoundClip generatorStart;  ///< the running sound is the source's own clip

    void startGen();
    void runGen();

private:
    TimedRoutine genTimer();
};

/// Sets how fast an object's first clip plays, from the start.
class AnimationSpeed : public ScriptComponent {
public:
    Ref<ClipAnimation> animationTarget;
    float speed = 1;

    void onStart() override;
};

}  // namespace house
