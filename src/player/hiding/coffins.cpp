/*
 * Puts a coffin into its occupied or empty state: the view's rig, the lid, her flags and the sound
 * follow from one value. The two coffins differ in the pair of flags that tellHer() writes, and
 * each pair is set and cleared together.
 */
#include "player/hiding/coffins.h"

#include "antagonist/vorma.h"
#include "daycycle/sound/sound_bank.h"

namespace player {

using antagonist::EnemyAIVorma;

void CoffinButton::setOccupied(bool occupied, EnemyAIVorma& brain) {
    inCoffin->setActive(occupied);
    coffinLock->setLocalEulerAngles({occupied ? lockRotXNer : lockRotXUpp, 0, 0});
    tellHer(occupied, brain);
    auto& sounds = soundHolder->get<daycycle::soundEffects>();
    if (occupied) {
        sounds.CoffinIn();
    } else {
        sounds.CoffinUt();
    }
}

void coffinButton::tellHer(bool occupied, EnemyAIVorma& brain) const {
    brain.playerHidingInCoffin = brain.hidingInCoffin4 = occupied;
}

void coffinButtonBackyard::tellHer(bool occupied, EnemyAIVorma& brain) const {
    brain.playerHidingInCoffinBackyard = brain.hidingInCoffinBY = occupied;
}

}  // namespace player
