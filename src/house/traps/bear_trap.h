#pragma once

#include "common/script.h"

namespace house {

/// A spring trap on the floor. It holds the player who walks into it, snaps on a dropped item or a shot, and every
/// snap calls Vorma to it.
class BearTrap : public ScriptComponent {
public:
    bool beartrapOn = false;    ///< it has snapped, for good
    bool beartrapShot = false;  ///< something struck it: it snaps in its next frame
};

}  // namespace house
