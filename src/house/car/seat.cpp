/*
 * Switches what changes as the player gets into or out of the car: Vorma's hiding flags, the view,
 * the start button and the sounds. Getting out also hides the driving buttons and stops the
 * engine, so the next drive begins with the start button again.
 */
#include "house/car/seat.h"

#include "antagonist/vorma.h"
#include "daycycle/sound/sound_bank.h"
#include "daycycle/switching.h"
#include "house/car/readiness.h"

namespace house {

using daycycle::switchAll;

void insideCarButton::setOccupied(bool occupied, antagonist::EnemyAIVorma& brain) {
    brain.playerHidingInCar = brain.hidingInCar = occupied;
    switchAll(occupied, {inCoffin, startButton});
    objectsHolder->setActive(!occupied);
    auto& sounds = soundHolder->get<daycycle::soundEffects>();
    if (occupied) {
        sounds.CarIn();
        engineOffSound->setActive(false);
        return;
    }
    sounds.CarOut();
    brain.playerStartCar = false;
    switchAll(false, {reverseButton, forwardButton});
    stopEngine();
}

void insideCarButton::stopEngine() {
    // Reads and clears the flag in one step; if the engine was not started, no stopping sound is
    // switched on.
    if (!std::exchange(gameController->get<checkTheCar>().engineOn, false)) return;
    engineOffSound->setActive(true);
    switchAll(false, {engineOnSound, engineStartSound});
}

}  // namespace house
