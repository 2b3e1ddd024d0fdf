#include "platform/ui/key_binding.h"

#include "platform/application.h"
#include "platform/input/input.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"
#include "platform/ui/screen_texture.h"

namespace platform {
namespace {

/// In half sizes of the knob. Forward goes well past the edge, as a thumb does, and on a diagonal the forward or
/// backward part is the greater, so that it is a walk and not a sidestep.
Vec2 deflectionOf(const Input& input) {
    const float right = float(input.isHeld(Key::d) - input.isHeld(Key::a));
    const float forward = float(input.isHeld(Key::w) - input.isHeld(Key::s));
    return {forward == 0 ? right : right * 0.95f, forward > 0 ? 1.25f : forward};
}

void drawKeyCap(Painter& painter, std::string_view name, Rect control) {
    const float scale = painter.scale();
    const Vec2 size = Vec2(17 + 11 * name.size(), 28) * scale;
    const Rect cap{control.x + control.width - size.x, control.y - 4 * scale, size.x, size.y};
    painter.sprite(painter.theme().keyCap, cap);
    painter.text(name, cap, {.size = 17 * scale, .color = painter.theme().ink, .wraps = false, .shadow = false});
}

}  // namespace

Rect KeyBinding::rect() const {
    const ScreenTexture* texture = self().tryGet<ScreenTexture>();
    return texture ? texture->rect() : Widget::rect();
}

bool KeyBinding::isReachable() const {
    const Widget* top = isRunning() ? ui().widgetAt(rect().centre()) : nullptr;
    return top && &top->self() == &self();
}

void KeyBinding::onEnable() {
    Widget::onEnable();
    if (auto* texture = self().tryGet<ScreenTexture>()) texture->setTakesTouches(true);
    auto& bindings = ui().standIn().bindings_;
    const auto age = [](const KeyBinding* binding) { return binding->self().serial(); };
    bindings.insert(std::ranges::upper_bound(bindings, self().serial(), {}, age), this);
}

void KeyBinding::onDisable() {
    Widget::onDisable();
    std::erase(ui().standIn().bindings_, this);
}

void KeyBinding::draw(Painter& painter) const {
    if (app().input().isPlayedByTouch() || ui().standIn().bindingFor(key_) != this) return;
    drawKeyCap(painter, nameOf(key_), rect());
}

void StickKeys::onEnable() {
    Widget::onEnable();
    if (auto* knob = self().tryGet<ScreenTexture>()) knob->setTakesTouches(true);
    ui().standIn().stick_ = this;
}

void StickKeys::draw(Painter& painter) const {
    const ScreenTexture* knob = self().tryGet<ScreenTexture>();
    if (knob && !app().input().isPlayedByTouch()) drawKeyCap(painter, "WASD", down_ ? rest_ : knob->rect());
}

void StickKeys::steer() {
    const ScreenTexture* knob = self().tryGet<ScreenTexture>();
    if (!isRunning() || !knob) return letGo();
    if (std::exchange(screen_, ui().screen()) != ui().screen() && down_) {
        // The knob is about to move: the finger comes down anew once it has.
        letGo();
        leftDeflected_ = false;
        sinceDown_ = 0;
    }
    Input& input = app().input();
    const Vec2 deflection = deflectionOf(input);
    const bool pushed = deflection != Vec2(0), settled = sinceDown_ >= doubleTapSeconds;
    // Until its script has placed it, a knob on a root object fills the screen.
    const bool placed = knob->rect() != ui().screen();
    const auto pointAt = [&](Vec2 share) { return rest_.centre() + share * Vec2(rest_.width, rest_.height) / 2.0f; };
    sinceDown_ += app().clock().frameTime();

    if (down_ && (pushed || !settled)) {
        input.fingerMove(StandIn::stickFinger, pointAt(deflection));
    } else if (down_) {
        input.fingerUp(StandIn::stickFinger);
        down_ = false;
    } else if (pushed && settled && placed) {
        // A knob that was hidden under the finger may not have gone back yet.
        if (!leftDeflected_) rest_ = knob->rect();
        const Vec2 nearEdge = pointAt(glm::clamp(deflection, Vec2(-0.9f, -0.95f), Vec2(0.9f, 0.95f)));
        input.fingerDown(StandIn::stickFinger, knob->hitTest(nearEdge) ? nearEdge : knob->rect().centre());
        down_ = true;
        leftDeflected_ = false;
        sinceDown_ = 0;
    }
}

void StickKeys::letGo() {
    if (!std::exchange(down_, false)) return;
    app().input().fingerCancel(StandIn::stickFinger);
    leftDeflected_ = true;
}

void MenuPanel::onEnable() {
    ++app().ui().standIn().menus_;
}

void MenuPanel::onDisable() {
    --app().ui().standIn().menus_;
}

}  // namespace platform
