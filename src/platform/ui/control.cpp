/*
 * Turns touches into presses, drags and taps. A control holds one finger at a time: onTouch()
 * takes it, passes its positions to onDrag() and hands its last touch to release(), which tells
 * the scripts and then decides on onTap(). Each change of state ends in shadeGraphics(), so the
 * colours follow finger_, interactable_ and hovered_.
 */
#include "platform/ui/control.h"

#include <fmt/format.h>

#include <utility>

#include "platform/application.h"
#include "platform/scene/script.h"

namespace platform {

void Control::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) shadeGraphics();
}

void Control::onEnable() {
    Widget::onEnable();
    shadeGraphics();
}

Color Control::shade() const {
    if (!interactable_) return {0.7f, 0.7f, 0.7f, 0.5f};
    if (isPressed()) return {0.8f, 0.45f, 0.4f, 1};
    return hovered_ ? Color(1, 0.82f, 0.66f, 1) : Color(1);
}

void Control::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began && !finger_ && interactable_) {
        finger_ = touch.id;
        shadeGraphics();
        ScriptComponent::tellAll(self(), [](ScriptComponent& script) { script.onPointerDown(); });
    }
    // An empty finger_ differs from every id, so the touches of a finger that was not taken end
    // here.
    if (finger_ != touch.id) return;
    if (interactable_ && touch.phase != TouchPhase::cancelled) onDrag(touch.position);
    if (touch.isOver()) release(touch);
}

void Control::release(const Touch& touch) {
    // Settled before any script runs, since onPointerUp() may lock the control.
    const bool tapped = touch.phase == TouchPhase::ended && interactable_ && takes(touch.position);
    finger_.reset();
    shadeGraphics();
    // Not tellAll, which passes over the scripts of a hidden object: they would go on holding.
    for (std::size_t i = 0; i < self().components().size(); ++i) {
        auto* script = dynamic_cast<ScriptComponent*>(self().components()[i].get());
        if (script && script->enabled()) script->guarded([&] { script->onPointerUp(); });
    }
    if (tapped) onTap(touch.position);
}

void Control::onHover(bool hovered) {
    hovered_ = hovered;
    shadeGraphics();
}

void Control::shadeGraphics() const {
    // Inactive graphics too, so that they have the right shade when they are shown.
    for (Graphic* graphic : self().allInTree<Graphic>(true)) graphic->shade_ = shade();
}

void Control::guarded(const std::function<void()>& work) const {
    try {
        work();
    } catch (const Fault& fault) {
        app().log().fault(fmt::format("a listener of '{}': {}", self().name(), fault.what()));
    }
}

Toggle::Toggle(Ref<Graphic> tick, bool on) : tick_(tick), on_(on) {
    if (tick_) tick_->setEnabled(on);
}

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    if (tick_) tick_->setEnabled(on);
    // Comes last, so that listeners find isOn() and the tick already changed.
    notify(listeners_, on);
}

}  // namespace platform
