/*
 * Moves sound levels and water textures a little each frame; the sound fades are steered by flags,
 * which lets a fade be asked for once and then run on by itself.
 */
#include "daycycle/sound/ambience.h"

namespace daycycle {

void backgroundSound::onFrame() {
    constexpr float rate = 0.3f, full = 0.1f;
    if (fadeUp && fade(rate) > full) settle(fadeUp, full);
    if (fadeDown && fade(-rate) == 0) fadeDown = false;
    // A rise wins over a fall here, so a bed called back halfway down comes up again.
    if (fadeUp) fadeDown = false;
}

void crossFadeBeds(SceneObject& down, SceneObject& up) {
    down.get<backgroundSound>().fadeDown = true;
    up.get<backgroundSound>().fadeUp = true;
}

void FadeNightSound::onFrame() {
    constexpr float rate = 0.4f, firstRate = 0.05f, low = 0.15f, high = 0.4f;
    if (soundHigh && source().volume() < high && fade(rate) > high) settle(soundHigh, high);
    if (soundLow && source().volume() <= high && fade(-rate) < low) settle(soundLow, low);
    // Here the fall wins instead.
    if (soundLow) soundHigh = false;
    if (gameStart && fade(firstRate) >= high) settle(gameStart, high);
}

void fadecrickers::onFrame() {
    if (startFade) fade(0.2f);
}

TimedRoutine fadecrickers::waitToStart() {
    co_await seconds(7);
    startFade = true;
}

void WaterMovement::onFrame() {
    const float time = gameTime();
    // Swings from 0 to 1 and back in ten seconds: 0 at the start, 1 after 5 seconds, 0 again after
    // 10.
    const float thereAndBack = 1 - std::abs(std::fmod(0.2f * time, 2.0f) - 1);
    waterSurface->material().textureOffset = Vec2(0.05f * thereAndBack);
    pipeWater->material().textureOffset = glm::fract(Vec2(0.2f, 1.3f) * time);
}

}  // namespace daycycle
