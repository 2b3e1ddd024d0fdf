#pragma once

#include "common/script.h"
#include "platform/physics/character_mover.h"

namespace player {

/// Footsteps by the clock, for a capsule that has no head-bob to keep time by.
class FootstepScript : public ScriptComponent {
public:
    std::vector<SoundClip> concrete;
    Ref<CharacterMover> walker;

    void onStart() override { startRoutine(keepStep()); }

private:
    TimedRoutine keepStep() {
        while (!concrete.empty()) {
            if (walker->isGrounded() && walker->velocity() != Vec3(0))
                get<AudioPlayer>().playOneShot(concrete[std::size_t(random().range(0, int(concrete.size())))]);
            co_await seconds(0.45f);
        }
    }
};

}  // namespace player
