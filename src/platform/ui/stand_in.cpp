/*
 * Turns key presses, held keys and the mouse into finger events on the input, once for each call
 * of makeFingers(). New presses are handled first, then the holds are matched to the keys still
 * down, then the mouse moves its finger or the look pad, and the stick is steered last. Each key
 * has a finger number of its own, so several controls can be held together.
 */
#include "platform/ui/stand_in.h"

#include <algorithm>

#include "platform/ui/dropdown.h"
#include "platform/ui/look_pad.h"

namespace platform {

bool StandIn::capturesMouse() const {
    return lookPad_ && menus_ == 0 && input_.hasFocus() && !input_.isPlayedByTouch();
}

std::optional<Vec2> StandIn::pointer() const {
    if (capturesMouse() || input_.isPlayedByTouch()) return std::nullopt;
    return input_.mousePosition();
}

const KeyBinding* StandIn::bindingFor(Key key) const {
    // A free mouse presses whatever lies under it, so a control bound to its button answers only
    // while it is captured.
    if (key == Key::leftMouse && !capturesMouse()) return nullptr;
    for (const KeyBinding* binding : bindings_) {
        if (binding->key() == key && binding->isReachable()) return binding;
    }
    return nullptr;
}

void StandIn::makeFingers() {
    const Input::DesktopEvents events = input_.takeDesktopEvents();
    for (const Key key : events.presses) press(key);
    followHolds();
    followMouse(events.mouseCounts);
    if (stick_) {
        stick_->steer();
    } else {
        input_.fingerCancel(stickFinger);
    }
}

void StandIn::press(Key key) {
    // An open list lies over every control, so no key could reach one until it closes.
    if (key == Key::escape && openList_ && openList_->isOpen()) return openList_->setOpen(false);
    if (const KeyBinding* binding = bindingFor(key)) return pressControl(*binding);
    if (key != Key::leftMouse) return;
    // Settled at the press, so that followMouse() knows whether this finger moves with the pointer
    // or stays in the middle of the screen.
    mouseIsFinger_ = !capturesMouse();
    input_.fingerDown(mouseFinger, mouseIsFinger_ ? input_.mousePosition() : Vec2(input_.screenSize()) / 2.0f);
}

void StandIn::pressControl(const KeyBinding& binding) {
    const Key key = binding.key();
    // A key has one hold at most: what is left of an earlier press goes before the new one is
    // added.
    std::erase_if(holds_, [&](const auto& hold) { return hold.first == key; });
    input_.fingerDown(fingerOf(key), binding.rect().centre());
    if (binding.press() == KeyBinding::Press::hold) {
        holds_.emplace_back(key, binding);
    } else {
        // Anything but a hold is a complete tap, down and up in one call.
        input_.fingerUp(fingerOf(key));
    }
}

void StandIn::followHolds() {
    std::erase_if(holds_, [&](const auto& hold) {
        const auto& [key, binding] = hold;
        // A control that is gone or out of reach ends its finger as cancelled, even with the key
        // still down.
        const bool lost = !binding || !binding->isReachable();
        if (lost) input_.fingerCancel(fingerOf(key));
        if (!input_.isHeld(key)) input_.fingerUp(fingerOf(key));
        return lost || !input_.isHeld(key);
    });
    for (const KeyBinding* binding : bindings_) {
        const Key key = binding->key();
        if (binding->press() != KeyBinding::Press::hold || !input_.isHeld(key)) continue;
        const bool holding = std::ranges::any_of(holds_, [&](const auto& hold) { return hold.first == key; });
        // A key that was already down takes hold as soon as its control can be reached, without a
        // new press, but only of the control that bindingFor() would choose.
        if (!holding && bindingFor(key) == binding) pressControl(*binding);
    }
}

void StandIn::followMouse(Vec2 counts) {
    if (capturesMouse()) {
        // A finger that went down with the free mouse does not outlive the start of capture, when
        // movement goes to the look pad instead.
        if (mouseIsFinger_) input_.fingerCancel(mouseFinger);
        lookPad_->drag(counts * lookPad_->mouseCount);
    } else if (mouseIsFinger_) {
        input_.fingerMove(mouseFinger, input_.mousePosition());
    }
    if (!input_.isHeld(Key::leftMouse)) input_.fingerUp(mouseFinger);
}

}  // namespace platform
