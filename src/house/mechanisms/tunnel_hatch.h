#pragma once

#include "common/script.h"

namespace house {

/// The hatch over the tunnel's niche. It swings in out of the way the first time he walks into it, he passes through
/// it from then on, and a while later it is gone.
class moveTunnellock : public ScriptComponent {
public:
    static constexpr std::string_view clip = "TunnelLock";
    static constexpr float goneAfterSeconds = 20;

    bool LockMoved = false;
    SoundClip ObjectLjud;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace house
