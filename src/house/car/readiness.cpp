/*
 * Decides whether the car may start, then starts it or shows why not. Flags such as fuelOK, which
 * fillingFuel sets, are tested here. A refusal shows one text, which a frame timer hides again; a
 * start offers one direction and brings in the engine sounds through a timed routine.
 */
#include "house/car/readiness.h"

#include "antagonist/vorma.h"
#include "daycycle/switching.h"
#include "player/items/item_table.h"

namespace house {

using daycycle::switchAll;

void checkTheCar::onFrame() {
    if (player::runsOut(textTimerOnOff, textTimer, frameTime())) switchAll(false, {canNotStartCarText, needCarKeyText});
}

bool checkTheCar::isMended() const {
    return batteryOK && topplockOK && sparkplugOK && fuelOK && topplocksskruvar == headScrews;
}

void checkTheCar::startCar() {
    // Repairs come before the key: with both lacking, the repair text is the one raised.
    if (!isMended() || !playerHaveCarKey) {
        (isMended() ? needCarKeyText : canNotStartCarText)->setActive(true);
        textTimer = 0;
        textTimerOnOff = true;
        return;
    }
    startButton->setActive(false);
    startRoutine(startEngine());
    const bool ahead = forwardOK && !reverseOK;
    forwardButton->setActive(ahead);
    reverseButton->setActive(!ahead);
}

TimedRoutine checkTheCar::startEngine() {
    // Set before the wait, so that getting out within the 0.6 s still finds an engine to stop.
    engineOn = true;
    engineStartSound->setActive(true);
    vorma->get<antagonist::EnemyAIVorma>().playerStartCar = true;
    co_await seconds(0.6f);
    // He may have got out again, or been pulled out, before it caught.
    if (engineStartSound->isOn()) engineOnSound->setActive(true);
}

void startTheCar::onStart() {
    btn1->onClick([this] { TaskOnClick(); });
}

void inactivateButtons::onTriggerStay(Collider& other) {
    if (isPlayer(other)) switchAll(false, {forwardButton, backButton, startButton});
}

}  // namespace house
