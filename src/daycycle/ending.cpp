/*
 * Plays one of two closing films and then returns to the menu. onStart chooses the film by the
 * stored teddy setting; each film is a routine that sets the stage, waits, and raises flags that
 * onFrame turns into closing fog and a fading figure. Practice changes the cast and the text, and
 * leaves out the fog.
 */
#include "daycycle/ending.h"

#include "platform/host/host.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"

namespace daycycle {

void startEndScene::onStart() {
    startRoutine(settings().get(keys::teddyInCradle) == 1 ? startTheEnd2() : startTheEnd1());
    app().host().advertising->showFullScreen();
}

void startEndScene::onFrame() {
    if (fog) closeFog();
    // With a fadeSpeed of 1 an opaque figure is gone after about 3.3 seconds.
    if (merovelFade) merovelTexture->get<MeshRenderer>().material().color.a -= 0.3f * fadeSpeed * frameTime();
}

TimedRoutine startEndScene::startTheEnd1() {
    vorma1->setActive(!isPractice());
    showLastWords();
    cam1->setActive(true);
    vorma2->setActive(false);
    cam2->setActive(false);
    blackScreen->crossFadeOpacity(0, 3);
    co_await seconds(7);
    if (!isPractice()) fog = true;
    co_await seconds(2);
    if (!isPractice()) {
        vorma1Anim->get<ClipAnimation>().play("VormaMoveCamera");
        vormaAnim->get<ClipAnimation>().play("idle");
    }
    co_await seconds(1);
    if (!isPractice()) soundEffects->setActive(true);
    startRoutine(fadeAndLeave());
}

TimedRoutine startEndScene::startTheEnd2() {
    vorma2->setActive(true);
    if (isPractice()) vorma2Gone->setActive(false);
    VormaGoneTeddy->setActive(isPractice());
    teddy->setActive(!isPractice());
    showLastWords();
    cam2->setActive(true);
    vorma1->setActive(false);
    cam1->setActive(false);
    blackScreen->crossFadeOpacity(0, 3);
    co_await seconds(7);
    merovelFade = true;
    if (!isPractice()) fog = true;
    co_await seconds(3);
    // Cleared once used, so the next film is the first ending unless the setting becomes 1 again.
    settings().set(keys::teddyInCradle, 0);
    startRoutine(fadeAndLeave());
}

// Reached at the end of fadeAndLeave, or earlier through InterstitialAdClosedEvent.
void startEndScene::readyToMainMenu() {
    app().clock().setTimeScale(1);
    app().loadScene(sceneNames::menu);
}

void startEndScene::showLastWords() const {
    if (isPractice()) vorma3Home->setActive(true);
    (isPractice() ? theEndText2 : theEndText1)->setActive(true);
}

TimedRoutine startEndScene::fadeAndLeave() {
    if (isPractice()) co_await seconds(6);
    blackScreen->crossFadeOpacity(1, 3);
    // Three seconds of fading and four of black. Both films get here after 10 seconds, so they
    // leave at 17, or at 23 in practice.
    co_await seconds(7);
    readyToMainMenu();
}

void startEndScene::closeFog() {
    constexpr float unitsPerSecond = 9;
    float& end = app().graphics().fog.end;
    // Stops at zero, which also lowers the flag: an end of 45 closes in 5 seconds.
    end = std::max(0.0f, end - unitsPerSecond * frameTime());
    fog = end > 0;
}

void animationSpeed1::onStart() {
    auto& clips = CameraAnim->get<ClipAnimation>();
    clips.setSpeed("EndBookCamera", 0.5f);
    clips.play("EndBookCamera");
}

void endSound::onStart() {
    app().graphics().fog.enabled = false;
}

}  // namespace daycycle
