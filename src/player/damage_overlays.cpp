#include "player/damage_overlays.h"

namespace player {
namespace {

/// A fade that is begun anew in every frame slows as the blood grows faint. False once it has gone.
bool drain(Image& image, SceneObject& overlay) {
    image.crossFadeOpacity(0, 0.8f);
    if (image.opacity() >= 0.1f) return true;
    overlay.setActive(false);
    return false;
}

}  // namespace

void playerInBeartrap::onFrame() {
    if (bloodON) bloodON = drain(*bloodScreen, *bloodScreenTexture);
    if (bloodHitON) bloodHitON = drain(*bloodScreenHit, *bloodScreenHitTexture);
    if (bloodBitenON) bloodBitenON = drain(*bloodScreenBiten, *bloodScreenBitenTexture);
}

void playerInBeartrap::playerStuck() {
    show(stuckTimer(), *bloodScreen);
}

void playerInBeartrap::playerHit() {
    show(hitTimer(), *bloodScreenHit);
}

void playerInBeartrap::playerBiten() {
    show(bitenTimer(), *bloodScreenBiten);
}

void playerInBeartrap::show(TimedRoutine timer, Image& image) {
    startRoutine(std::move(timer));
    image.setOpacity(1);
}

TimedRoutine playerInBeartrap::hold(Ref<SceneObject> overlay, bool& draining, float delay) {
    if (delay > 0) co_await seconds(delay);
    overlay->setActive(true);
    co_await seconds(3);
    draining = true;
}

}  // namespace player
