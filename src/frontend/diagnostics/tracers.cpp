/*
 * Watches touches, the scene and the screen, and reports what it finds as trace lines. Swipes are
 * judged when the finger lifts, doors at each physics step. The screen is described at intervals
 * and the text is compared with the last one, so an unchanged screen is reported once.
 */
#include "frontend/diagnostics/tracers.h"

#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/interface.h"

namespace frontend {

void SwipeScript::onFrame() {
    for (const Touch& touch : app().input().touches()) {
        if (touch.phase == TouchPhase::began) {
            isSwipe = true;
            fingerStartTime = gameTime();
            fingerStartPos = touch.position;
        } else if (touch.phase == TouchPhase::cancelled) {
            // A cancelled touch is dropped, so that a later end is not judged as a swipe.
            isSwipe = false;
        } else if (touch.phase == TouchPhase::ended && isSwipe) {
            judge(touch.position - fingerStartPos);
        }
    }
}

void SwipeScript::judge(Vec2 swipe) const {
    // With the default limits, 80 pixels right and 30 up within a second gives "Right"; 40 pixels,
    // or four seconds, gives nothing.
    if (gameTime() - fingerStartTime >= maxSwipeTime || glm::length(swipe) <= minSwipeDist) return;
    if (std::abs(swipe.x) > std::abs(swipe.y)) trace(swipe.x > 0 ? "Right" : "Left");
}

void OrbGizmo::onStart() {
    trace(fmt::format("Orb count: {}", self().children().size()));
}

void seeDoors::onPhysicsStep() {
    // Looks 3 units ahead. A collider tagged as a closed inner door is passed over in silence.
    const auto hit = app().physics().raycast(myTransform->position(), myTransform->forward(), 3);
    if (hit && hit->collider->tag() != "innerdoorclosed") trace("There is something in front of the object!");
}

void ScreenTracer::onFrame() {
    constexpr double interval = 0.25;
    // Real time keeps the looks coming while the game is paused or slowed.
    if (app().clock().realTime() < nextLook_) return;
    nextLook_ = app().clock().realTime() + interval;
    const std::string screen = describeScreen();
    // exchange stores the new text and hands back the old one for the comparison.
    if (std::exchange(told_, screen) != screen) trace(screen);
}

std::string ScreenTracer::describeScreen() const {
    Interface& ui = app().ui();
    const glm::ivec3 eye(glm::round(app().audio().listener().position));
    std::string line = fmt::format("screen {} eye={},{},{}", app().sceneName(), eye.x, eye.y, eye.z);
    const auto list = [&](std::string_view name, Vec2 point) {
        // Flips y to count from the top: on a screen 600 high, 410 becomes 190.
        line += fmt::format(" {}={:.0f},{:.0f}", name, point.x, ui.screen().height - point.y);
    };
    for (const Control* control : scene().all<Control>()) {
        const Widget* top = ui.widgetAt(control->rect().centre());
        // A control counts only if the topmost widget at its centre belongs to the same object; a
        // covered one is left out.
        if (!top || &top->self() != &control->self()) continue;
        list(control->self().name(), control->rect().centre());
        const auto* dropdown = dynamic_cast<const Dropdown*>(control);
        if (!dropdown) continue;
        line += fmt::format(" {}:{}", control->self().name(), dropdown->index());
        for (int i = 0; dropdown->isOpen() && i < dropdown->count(); ++i) {
            list(fmt::format("{}.{}", control->self().name(), i), dropdown->entryRect(i).centre());
        }
    }
    return line;
}

}  // namespace frontend
