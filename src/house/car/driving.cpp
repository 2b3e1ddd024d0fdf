/*
 * Starts the car's drives and handles a hit on her and the escape's ending. Both buttons go
 * through setOff(), which marks the car as moving, plays a clip and hides the controls. Only an
 * ordinary drive goes on to leaveIdle(), which silences the idling engine and switches the hit
 * triggers on.
 */
#include "house/car/driving.h"

#include "antagonist/vorma.h"
#include "daycycle/leaving.h"
#include "daycycle/sound/music.h"
#include "daycycle/switching.h"
#include "house/car/readiness.h"
#include "house/car/sensors.h"

namespace house {

using daycycle::switchAll;

void DriveButton::onStart() {
    btn1->onClick([this] { TaskOnClick(); });
}

void DriveButton::setOff(std::string_view clip, SceneObject& button, SceneObject& sound) {
    gameController->get<checkTheCar>().carMoving = true;
    carAnimation->get<ClipAnimation>().play(clip);
    switchAll(false, {button, outOffCarButton, optionButton});
    sound.setActive(true);
}

void DriveButton::leaveIdle() {
    engineOnSound->setActive(false);
    CarHitTriggers->setActive(true);
}

void forwardCar::TaskOnClick() {
    // The escape returns early, so it skips leaveIdle() and changes the music instead.
    if (carSensorFront->get<carFrontSensor>().wallWillGive()) {
        setOff("CarEscape", *forwardButton, *carForwardSound);
        escapeMusic->setActive(true);
        mainMusic->setActive(false);
        return;
    }
    setOff("CarForward", *forwardButton, *carForwardSound);
    leaveIdle();
    backCrashSound->setActive(false);
}

void reverseCar::TaskOnClick() {
    // std::exchange returns the old value: the first reverse plays "CarReverse", and later ones
    // play "CarReverse2".
    setOff(std::exchange(reverse1Played, true) ? "CarReverse2" : "CarReverse", *reverseButton, *carReverseSound1);
    leaveIdle();
    switchAll(false, {frontCrashSound, frontCrashSound2});
}

void carHitVorma::onTriggerEnter(Collider& other) {
    if (other.tag() != tags::vorma || noMoreHit) return;
    Vorma = findByName(names::vorma);
    if (!Vorma) return;
    auto& brain = Vorma->get<antagonist::EnemyAIVorma>();
    // While she stands beside the car neither flag is set, so a later touch can still count as the
    // one hit.
    if (!brain.vormaStandBesideCar) noMoreHit = brain.hitByCar = true;
}

TimedRoutine theEndCarEscape::ending() {
    VormaHuntMusicHolder->get<daycycle::fadeUpDownVormaHunt>().vormaDead = true;
    co_await seconds(time);
    theEndText->setActive(true);
    co_await seconds(time2);
    GameController->get<daycycle::FetchAds>().toMainMenu();
    settings().set(keys::teddyInCradle, 0);
}

}  // namespace house
