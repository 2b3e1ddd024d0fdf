/*
 * Plays the films that end a run, as timed routines that switch scene objects on and off between
 * waits. The fades of the black screen run alongside those waits, and most changes of set happen
 * while it is opaque. Three films clear the stage first, while the fourth only switches on an
 * object whose own script plays the push. The films all finish by starting closeRun, which shows
 * the last words and goes to the menu.
 */
#include "daycycle/game_over.h"

#include "daycycle/leaving.h"
#include "player/damage_overlays.h"

namespace daycycle {
namespace {

/// Shows the last words, lets them fade, and leaves for the menu.
TimedRoutine closeRun(Ref<SceneObject> text, Ref<Image> picture, Ref<SceneObject> gameController) {
    text->setActive(true);
    co_await seconds(4);
    picture->crossFadeOpacity(0, 2.2f);
    // The picture is gone after 2.2 of these 3 seconds, which leaves 0.8 seconds without words
    // before the menu.
    co_await seconds(3);
    gameController->get<FetchAds>().toMainMenu();
}

}  // namespace

TimedRoutine playerDead::startEndScene() {
    endSceneRunning = true;
    clearTheStage();
    soundHolder->setActive(true);
    cam1->setActive(true);
    // clearTheStage has just switched her off, so she is moved unseen and comes on already in
    // place. Clearing the stage any later would hide her again.
    vorma->setPose(VormaEndPos->pose());
    vorma->setActive(true);
    blackScreenTexture->crossFadeOpacity(0, 2);
    // The blow comes while the two-second fade is still under way.
    co_await seconds(0.9f);
    gameController->get<player::playerInBeartrap>().playerHit();
    co_await seconds(4);
    blackScreenTexture->crossFadeOpacity(1, 0.5f);
    // The fade takes half a second, so the cameras change on a screen that has been black for
    // about 1.5 seconds.
    co_await seconds(2);
    player->setActive(false);
    cam1->setActive(false);
    cam2->setActive(true);
    co_await seconds(1);
    blackScreenTexture->crossFadeOpacity(0, 3.5f);
    co_await seconds(7.3f);
    vormaOverPlayer->setActive(true);
    vormaOverPlayerAnim->get<ClipAnimation>().setSpeed("VormaEnd", 3);
    co_await seconds(0.7f);
    blackScreenTexture->crossFadeOpacity(1, 0.2f);
    co_await seconds(3);
    // closeRun goes on by itself with its own copies of the refs, and this routine ends here.
    startRoutine(closeRun(gameOverText, gameOverTexture, gameController));
}

TimedRoutine playerDead::startEndScene2() {
    clearTheStage();
    BGnoiceHolder->setActive(false);
    endScene2->setActive(true);
    blackScreenTexture->crossFadeOpacity(0, 6);
    co_await seconds(9.5f);
    vormaAnimHolder->get<ClipAnimation>().crossFade("VormaLooking");
    co_await seconds(2.1f);
    giljoSoundHolder->setActive(true);
    giljoAnimHolder->get<ClipAnimation>().play("giljotinOn");
    vormaAnimHolder->get<ClipAnimation>().crossFade("VormaPullGiljotin");
    co_await seconds(0.9f);
    blackScreenTexture->crossFadeOpacity(1, 0.1f);
    co_await seconds(3);
    startRoutine(closeRun(gameOverText, gameOverTexture, gameController));
}

TimedRoutine playerDead::startEndScene3() {
    readyTheCar();
    clearTheStage();
    PlayerendScene3->setActive(true);
    carEngineStart->setActive(true);
    carEngineSound->setActive(true);
    blackScreenTexture->crossFadeOpacity(0, 6);
    co_await seconds(7.5f);
    vormaInCar->setActive(true);
    co_await seconds(7);
    Car->get<ClipAnimation>().play("CarReverse");
    carReverseSound->setActive(true);
    // The sound of driving forward leads its clip by 0.3 seconds.
    co_await seconds(5);
    carForwardSound->setActive(true);
    co_await seconds(0.3f);
    Car->get<ClipAnimation>().play("CarForward");
    co_await seconds(0.7f);
    // The screen is black a tenth of a second later, so the crash is heard and not seen.
    blackScreenTexture->crossFadeOpacity(1, 0.1f);
    carCrashSound->setActive(true);
    co_await seconds(3);
    vormaLaughSound->setActive(true);
    startRoutine(closeRun(gameOverText, gameOverTexture, gameController));
}

// Unlike the other films, this one leaves the bed rig, the cellar door and vorma as they are. It
// has no waits of its own, so it is a plain call and not a routine to start.
void playerDead::startEndScene4() {
    removeRagdoll();
    stopMusic();
    GameOverScene4->setActive(true);
    blackScreenTexture->crossFadeOpacity(0, 6);
}

// Not a coroutine itself: it passes on the routine of closeRun for the caller to start, and leaves
// stage and music alone.
TimedRoutine playerDead::gameOverNoVorma() {
    return closeRun(gameOverText, gameOverTexture, gameController);
}

void playerDead::removeRagdoll() const {
    if (const auto ragdoll = findByName("VormaRagdoll(Clone)")) ragdoll->destroy();
}

void playerDead::stopMusic() const {
    musicHolder->setActive(false);
    musicHolderNM->setActive(false);
}

void playerDead::clearTheStage() const {
    removeRagdoll();
    stopMusic();
    playerInBed->setActive(false);
    bloodscreenEnd->setActive(true);
    cellarDoor->setActive(false);
    vorma->setActive(false);
}

/// The bumper and the bonnet may have been knocked off during the run.
void playerDead::readyTheCar() const {
    Car->setActive(false);
    Car->setPosition(CarStartPos->position());
    Car->setActive(true);
    carSensors->setActive(false);
    if (findByName("CarBumper")) carBumper->setActive(false);
    if (findByName("MotorhuvCar")) Motorhuv->get<ClipAnimation>().play("motorhuvClose");
}

TimedRoutine GameOverScene4::push() {
    (isNightmare(settings()) ? BeartrapNM : Beartrap)->setActive(true);
    Vorma->get<ClipAnimation>().crossFade("VormaPush");
    co_await seconds(15);
    sound(VormaSound);
    co_await seconds(10.5f);
    sound(smack);
    co_await seconds(2.5f);
    // This comes 28 seconds in (15 + 10.5 + 2.5). The fade is short enough to act as a cut, and
    // the landing is heard over black.
    blackScreenTexture->crossFadeOpacity(1, 0.02f);
    vindSound->setActive(false);
    sound(playerLand);
    startRoutine(closeRun(gameOverText, gameOverTexture, AdsController));
}

void GameOverScene4::sound(const SoundClip& clip) const {
    app().audio().playAtPoint(clip, self().position());
}

}  // namespace daycycle
