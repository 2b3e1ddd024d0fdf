/*
 * Answers crashes at either end of the car and lets its loose parts drop. A crash first goes
 * through stopCar, which records the one direction left; unless the wall gives way, jolt then
 * moves the view and changes the sounds, and returnControls brings the buttons back. At the front,
 * a shut port, a standing wall and a wall about to give each take their own path. Parts that come
 * off are handed to physics and destroyed some seconds later.
 */
#include "house/car/sensors.h"

#include "daycycle/switching.h"
#include "house/car/readiness.h"
#include "platform/application.h"
#include "platform/physics/physics_body.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/item_table.h"

namespace house {
namespace {

using daycycle::switchAll;

constexpr float dazedSeconds = 1, lidSeconds = 8, bumperSeconds = 30;

void letFall(SceneObject& part) {
    // Detached first, so that the part falls by itself instead of being carried along with its
    // parent.
    part.setParent(nullptr);
    part.get<PhysicsBody>().setKinematic(false);
}

void shedLid(SceneObject& lid) {
    // Its clips turn it about a hinge that it no longer has.
    lid.get<ClipAnimation>().stop();
    letFall(lid);
    lid.setTag(untagged);
    lid.destroy(lidSeconds);
}

}  // namespace

void CrashSensor::stopCar(End hit) {
    auto& car = gameController->get<checkTheCar>();
    // A front hit leaves only reverse, a back hit only forward; startCar reads these flags if he
    // gets out and starts again.
    car.reverseOK = hit == End::front;
    car.forwardOK = hit == End::back;
    car.carMoving = false;
    CarHitTriggers->setActive(false);
}

void CrashSensor::jolt(End hit, SceneObject& driveSound, SceneObject& crash) {
    headAnim->get<ClipAnimation>().play(hit == End::front ? "HeadForward" : "HeadBackward");
    driveSound.setActive(false);
    switchAll(true, {engineOnSound, crash});
}

void CrashSensor::returnControls(End hit) {
    forwardButton->setActive(hit == End::back);
    ReverseButton->setActive(hit == End::front);
    switchAll(true, {outOffCarButton, optionButton});
}

void carFrontSensor::onFrame() {
    if (player::runsOut(textTimerOnOff, textTimer, frameTime())) shouldOpenDoorFirstText->setActive(false);
}

void carFrontSensor::onTriggerEnter(Collider& other) {
    if (other.tag() != carTag) return;
    stopCar(End::front);
    // Blows against the shut port do not count towards breaking the wall.
    if (!garagedoorOpen) {
        startRoutine(hitPort());
    } else if (wallWillGive()) {
        breakThrough();
    } else {
        startRoutine(hitWall());
    }
}

TimedRoutine carFrontSensor::hitPort() {
    jolt(End::front, *carForwardSound, *crashSoundPort);
    co_await seconds(dazedSeconds);
    // She may have pulled him out meanwhile.
    if (!camInCar->isOn()) co_return;
    returnControls(End::front);
    // The hint is given once; later knocks against the port end here.
    if (std::exchange(textShown, true)) co_return;
    shouldOpenDoorFirstText->setActive(true);
    textTimer = 0;
    textTimerOnOff = true;
}

TimedRoutine carFrontSensor::hitWall() {
    // Blow one takes the counter to 1 and blow two to 2; the third finds wallWillGive true and
    // goes to breakThrough instead.
    const bool first = ++hitGaragedoorCounter == 1;
    brickWallStart->get<MeshRenderer>().material().mainTexture = first ? brokenTextureMin : brokenTextureMax;
    (first ? dust1 : dust2)->setActive(true);
    jolt(End::front, *carForwardSound, *crashSound);
    co_await seconds(dazedSeconds);
    if (camInCar->isOn()) returnControls(End::front);
}

void carFrontSensor::breakThrough() {
    switchAll(false, {brickWallStart, camInCar, vorma, optionButton});
    const bool practice = difficultyOf(settings()) == Difficulty::practice;
    switchAll(true, {brickWallBroken, practice ? escapeCamNoVorma : escapeCam, crashSound});
    app().graphics().fog.enabled = false;
    if (const auto ragdoll = findByName("VormaRagdoll(Clone)")) ragdoll->destroy();
}

void carBackSensor::onTriggerEnter(Collider& other) {
    if (other.tag() != carTag) return;
    stopCar(End::back);
    jolt(End::back, *carReverseSound1, *crashSound);
    // Unlike after a front hit, the controls return at once, with no dazed second.
    returnControls(End::back);
    if (!std::exchange(bakluckaLoss, true)) shedLid(*baklucka);
}

void motorhuvLoss::onTriggerEnter(Collider& other) {
    // The tag is tested first, so that another collider passing through does not use up the one
    // loss.
    if (other.tag() == carTag && !std::exchange(MotorhuvLoss, true)) shedLid(*motorhuv);
}

void carbumberTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    letFall(self());
    startRoutine(destroy());
}

TimedRoutine carbumberTrigger::destroy() {
    co_await seconds(bumperSeconds);
    self().destroy();
}

}  // namespace house
