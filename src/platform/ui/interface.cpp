/*
 * Gives each finger one owner, runs the immediate-mode pass and the fades, and builds the quads to
 * draw. Touches, hover and drawing share one list of showing widgets: drawing walks it from back
 * to front and hit tests walk it in reverse, so the topmost widget that takes a point wins.
 */
#include "platform/ui/interface.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"

namespace platform {

Interface::Interface(Application& app) : app_(app), standIn_(app.input()), gui_(app.input()) {}

void Interface::setTheme(Theme theme) {
    // Another font needs another sheet, which drawList makes when it next runs.
    if (theme.font != theme_.font) glyphs_ = nullptr;
    theme_ = std::move(theme);
}

Rect Interface::screen() const {
    const Vec2 size = app_.input().screenSize();
    return {0, 0, size.x, size.y};
}

float Interface::scale() const {
    const Vec2 size(app_.input().screenSize());
    constexpr float narrowest = referenceScreen.y * 4 / 3;
    // 1920 by 1080 gives 1.5. 1024 by 768 gives 0.8 here, by its width, and 768 / 960 = 0.8 by the
    // rule below.
    if (size.x * 3 >= size.y * 4) return std::min(size.x / referenceScreen.x, size.y / referenceScreen.y);
    // Meets the other at 4:3.
    return std::min(size.x, size.y) / narrowest;
}

Widget* Interface::widgetAt(Vec2 point) {
    for (Widget* widget : backToFront() | std::views::reverse) {
        if (widget->takes(point)) return widget;
    }
    return nullptr;
}

const Widget* Interface::ownerOf(const Touch& touch) const {
    const auto found = std::ranges::find(claims_, touch.id, [](const Claim& claim) { return claim.touch.id; });
    return found == claims_.end() ? nullptr : found->owner.pointer();
}

void Interface::dispatchTouches() {
    releaseHidden();
    // Finished claims go only now, so that ownerOf still answers in the frame in which the finger
    // lifts.
    std::erase_if(claims_, [](const Claim& claim) { return claim.touch.isOver(); });
    for (const Touch& touch : app_.input().touches()) {
        if (touch.phase == TouchPhase::began) {
            // A finger that the gui took, or that hit nothing, keeps a claim without an owner, so
            // it cannot fall to a widget later on.
            claims_.push_back({touch, gui_.take(touch) ? nullptr : widgetAt(touch.position)});
        }
        for (Claim& claim : claims_) {
            if (claim.touch.id != touch.id) continue;
            claim.touch = touch;
            if (claim.released || !claim.owner || !claim.owner->isRunning()) continue;
            claim.released = touch.isOver();
            claim.owner->onTouch(touch);
        }
    }
    followPointer();
}

void Interface::releaseHidden() {
    for (Claim& claim : claims_) {
        if (claim.released || !claim.owner || claim.owner->isRunning()) continue;
        // This stays set, so a widget that shows again does not get the rest of a touch that it
        // was told is cancelled.
        claim.released = true;
        claim.owner->onTouch({.id = claim.touch.id, .phase = TouchPhase::cancelled, .position = claim.touch.position});
    }
}

void Interface::followPointer() {
    const std::optional<Vec2> pointer = standIn_.pointer();
    Widget* under = pointer && screen().contains(*pointer) ? widgetAt(*pointer) : nullptr;
    if (under == hovered_.pointer()) return;
    if (hovered_) hovered_->onHover(false);
    hovered_ = under;
    if (hovered_) hovered_->onHover(true);
}

void Interface::advance() {
    // An owner may have been hidden since the touches were dispatched.
    releaseHidden();
    gui_.beginPass();
    app_.scene().tellScripts([this](ScriptComponent& script) { script.onGui(gui_); });
    gui_.endPass();
    // The test itself takes the fade's step, and drops graphics that are gone or done.
    std::erase_if(fading_, [](const Ref<Graphic>& graphic) { return !graphic || !graphic->advanceFade(); });
}

const DrawList& Interface::drawList() {
    if (theme_.font && !glyphs_) glyphs_ = Texture::of(theme_.font->texture(), theme_.font.name());
    drawList_.clear();
    Painter painter(drawList_, theme_, glyphs_, scale());
    for (const Widget* widget : backToFront()) widget->draw(painter);
    gui_.draw(painter);
    return drawList_;
}

void Interface::show(Widget& widget) {
    showing_.push_back(&widget);
    sorted_ = false;
}

void Interface::keepFading(Graphic& graphic) {
    // A second entry would advance the same fade twice a frame.
    if (std::ranges::find(fading_, &graphic, &Ref<Graphic>::pointer) == fading_.end()) fading_.emplace_back(graphic);
}

const std::vector<Widget*>& Interface::backToFront() {
    // Sorts only when the order is marked stale, as show does. hide erases in place, which keeps
    // the rest in order.
    if (!std::exchange(sorted_, true)) std::ranges::sort(showing_, {}, &Widget::depth);
    return showing_;
}

}  // namespace platform
