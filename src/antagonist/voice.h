#pragma once

#include "common/script.h"

namespace antagonist {

class EnemyAIVorma;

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

/// Gives voice to what her brain decides: the screech that starts a hunt, the effort of a blow, her pain.
class VormaCries : public ScriptComponent {
public:
    Ref<EnemyAIVorma> brain;
    std::vector<SoundClip> sighting, striking;
    SoundClip hurt;

    void onFrame() override;

private:
    enum class Mood { calm, hunting, striking, hurt };

    Mood mood() const;

    Mood mood_ = Mood::calm;
};

}  // namespace antagonist
