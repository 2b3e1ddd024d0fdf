#pragma once

#include "common/script.h"

namespace antagonist {

/// Her steps, which the events of her walk set off.
class VormaFootstep : public ScriptComponent {
public:
    std::vector<SoundClip> footstepVorma, footstepGrusVorma;  ///< on boards and on gravel
    bool walkGrus = false;                                    ///< she is on gravel

    void step();
};

class VormaSounds : public ScriptComponent {
public:
    std::vector<SoundClip> Vlaugh;
    SoundClip skratt;

    /// One of her laughs, as she gives up a search.
    void startVormaSound();
    /// Her triumph at the cell.
    void vormaSkrattar();
};

}  // namespace antagonist
