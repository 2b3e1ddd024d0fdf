/*
 * Steps opacity fades and hands pictures and text to the painter. A fade begins by listing the
 * graphic with the interface, which then calls advanceFade once in each advance until it returns
 * false.
 */
#include "platform/ui/graphic.h"

#include "platform/application.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"

namespace platform {

void Graphic::setOpacity(float opacity) {
    opacity_ = std::clamp(opacity, 0.0f, 1.0f);
    fade_.reset();
}

void Graphic::crossFadeOpacity(float target, float seconds, Timing timing) {
    if (seconds <= 0) return setOpacity(target);
    fade_ = Fade{opacity_, target, seconds, timing};
    ui().keepFading(*this);
}

bool Graphic::advanceFade() {
    if (!fade_) return false;
    const Clock& clock = app().clock();
    fade_->elapsed += fade_->timing == Timing::scaled ? clock.frameTime() : clock.unscaledFrameTime();
    if (fade_->elapsed >= fade_->seconds) {
        // The target goes in by value, so setOpacity can clear fade_ here, and the fade ends on it
        // exactly.
        setOpacity(fade_->to);
        return false;
    }
    opacity_ = std::clamp(glm::mix(fade_->from, fade_->to, fade_->elapsed / fade_->seconds), 0.0f, 1.0f);
    return true;
}

void Image::draw(Painter& painter) const {
    painter.sprite(sprite_, rect(), shownColor(), fillAmount_);
}

void Text::draw(Painter& painter) const {
    TextStyle style = style_;
    style.size *= painter.scale();
    style.color = shownColor();
    painter.text(text_, rect(), style);
}

}  // namespace platform
