/*
 * Runs the timed signs and the counters on the screen. A TextInactivate sign slides down, hides
 * and resets itself, so that show only has to switch it on. The fading and vanishing texts are
 * routines that wait and then act once.
 */
#include "player/signs/signs.h"

#include <fmt/format.h>

namespace player {

void TextInactivate::onStart() {
    // Saved before the first setHeight, which overwrites the offset and computes from this value.
    if (const auto* rect = self().tryGet<UiRect>()) restingOffset_ = rect->placement.offset.y;
    setHeight(startHeight_);
    travelDown = true;
}

void TextInactivate::onFrame() {
    if (travelDown) {
        // A step per frame: at 60 frames a second, three seconds give 0.18 units, or 14.4
        // reference pixels.
        constexpr float dropPerFrame = 0.001f;
        timer -= frameTime();
        setHeight(self().localPosition().y - dropPerFrame);
    }
    if (timer >= 0) return;
    travelDown = false;
    timer = showSeconds;
    setHeight(startHeight_);
    self().setActive(false);
}

void TextInactivate::show() {
    self().setActive(true);
    travelDown = true;
}

void TextInactivate::setHeight(float height) {
    const Vec3 place = self().localPosition();
    self().setLocalPosition({place.x, height, place.z});
    if (auto* rect = self().tryGet<UiRect>()) {
        rect->placement.offset.y = restingOffset_ + (height - startHeight_) * pixelsPerUnit;
    }
}

void NeedToGetOuttrigger::onPlayerEnter() {
    needToGetOutText->get<TextInactivate>().show();
    self().destroy();
}

TimedRoutine fadeText1::Fade(float startLevel, float endLevel, float /*duration*/) {
    // fadeTextSpeed alone sets the length: 0.5 takes about two seconds.
    for (float t = 0; t < 1; t += frameTime() * fadeTextSpeed) {
        text->setAlpha(glm::mix(startLevel, endLevel, t));
        co_await nextFrame();
    }
}

TimedRoutine fadeText1::fadeOutLater() {
    co_await seconds(2);
    co_await startRoutine(Fade(1, 0, 2));
}

TimedRoutine DestroyText::vanish() {
    co_await seconds(3);
    self().destroy();
}

void CountBooks::onFrame() {
    constexpr int allBooks = 8;
    bookText->setText(fmt::format("{} / 8", books));
    if (books == allBooks && !std::exchange(findAllBooks, true)) allaBooksSkylt->get<TextInactivate>().show();
}

}  // namespace player
