/*
 * Chains routines for the fade-in: appear() waits for Fade() to end before it sets buttonReady and
 * shows the other buttons. A tap uses buttonReady up, so the next one needs a new fade-in.
 */
#include "frontend/touch_buttons/fading_play_button.h"

#include "frontend/menu/sounds.h"

namespace frontend {

void fadeText::onFrame() {
    TextureButton::onFrame();
    // Cleared as it is read, so one request starts one fade.
    if (std::exchange(scriptReady, false)) startRoutine(StartFade());
}

TimedRoutine fadeText::StartFade() {
    get<ScreenTexture>().setTexture(playButton);
    const RunningRoutine appearing = startRoutine(appear(0.1f));
    co_await appearing;
}

TimedRoutine fadeText::Fade(float startLevel, float endLevel, float /*duration*/) {
    // At a speed of 0.25 this lasts two seconds. The speed must be above 0, or the loop never
    // ends.
    for (float t = 0; t < 0.5f; t += frameTime() * fadeTextSpeed) {
        text->setAlpha(glm::mix(startLevel, endLevel, t));
        co_await nextFrame();
    }
}

void fadeText::act() {
    // Two fingers lifted in the same frame call this twice; the second call stops here.
    if (!std::exchange(buttonReady, false)) return;
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    text->setAlpha(0);
    showOtherButtons(false);
    difficultyMenu->setActive(true);
    Menu->setActive(false);
}

TimedRoutine fadeText::appear(float flashSeconds) {
    const RunningRoutine fade = startRoutine(Fade(0, 1, 2));
    co_await fade;
    buttonReady = true;
    get<ScreenTexture>().setTexture(buttonEffect);
    showOtherButtons(true);
    co_await seconds(flashSeconds);
    get<ScreenTexture>().setTexture(playButton);
}

void fadeText::showOtherButtons(bool shown) {
    for (const auto& button : {helpButton, quitButton, moreGamesButton}) button->setActive(shown);
}

}  // namespace frontend
