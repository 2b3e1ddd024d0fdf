/*
 * Records the labels and sliders that scripts ask for and paints them later from those records.
 * beginPass clears the lists, the calls fill them, endPass settles the grip and draw reads them.
 * The slider list has to outlive its pass, since take tests new fingers against it at the start of
 * the next frame.
 */
#include "platform/ui/gui.h"

#include "platform/input/input.h"
#include "platform/ui/painter.h"
#include "platform/ui/slider.h"

namespace platform {

void Gui::label(Rect area, std::string_view text, const TextStyle& style) {
    labels_.push_back({fromTop(area), std::string(text), style});
}

float Gui::horizontalSlider(Rect area, float value, float min, float max) {
    const SliderTrack track{fromTop(area), sliderThumb.fixedWidth > 0 ? sliderThumb.fixedWidth : area.height, min, max};
    const Touch* touch = grippingTouch();
    // Before the push, the list's size is this slider's own number, which is what the grip holds.
    // A different count of earlier calls would hand the grip to another slider.
    if (touch && grip_->slider == sliders_.size()) value = track.valueAt(touch->position);
    sliders_.push_back({track.bar, track.thumbAt(value), sliderBar.background, sliderThumb.background});
    return value;
}

bool Gui::take(const Touch& touch) {
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        if (!sliders_[i].bar.contains(touch.position)) continue;
        // A second finger on a slider is still taken, so it reaches no widget beneath, but it
        // moves nothing.
        if (!grip_) grip_ = Grip{touch.id, i};
        return true;
    }
    return false;
}

void Gui::beginPass() {
    labels_.clear();
    sliders_.clear();
}

void Gui::endPass() {
    const Touch* touch = grippingTouch();
    if (!touch || touch->isOver() || grip_->slider >= sliders_.size()) grip_.reset();
}

void Gui::draw(Painter& painter) const {
    const Theme& theme = painter.theme();
    for (const DrawnSlider& slider : sliders_) {
        painter.sprite(slider.barSprite.texture ? slider.barSprite : theme.sliderBar, slider.bar);
        if (slider.thumbSprite.texture) {
            painter.sprite(slider.thumbSprite, slider.thumb);
        } else {
            // The theme's is round, and stays so whatever width was asked for.
            const float side = slider.thumb.height;
            painter.sprite(theme.sliderThumb, {slider.thumb.centre().x - side / 2, slider.thumb.y, side, side});
        }
    }
    for (const Label& label : labels_) painter.text(label.text, label.area, label.style);
}

const Touch* Gui::grippingTouch() const {
    for (const Touch& touch : input_.touches()) {
        if (grip_ && touch.id == grip_->finger) return &touch;
    }
    return nullptr;
}

Rect Gui::fromTop(Rect area) const {
    // On a screen 720 high, y 10 and height 30 become 720 - 10 - 30 = 680.
    area.y = float(input_.screenSize().y) - area.y - area.height;
    return area;
}

}  // namespace platform
