#pragma once

#include "common/script.h"

namespace common {

/// A trigger volume that answers the player and nothing else.
class PlayerZone : public ScriptComponent {
public:
    void onTriggerEnter(Collider& other) final {
        if (isPlayer(other)) onPlayerEnter();
    }
    void onTriggerExit(Collider& other) final {
        if (isPlayer(other)) onPlayerExit();
    }

private:
    virtual void onPlayerEnter() {}
    virtual void onPlayerExit() {}
};

}  // namespace common
