/*
 * Gathers finger, key and focus events as they come and turns fingers into touches in
 * `beginFrame`. Moves and lifts are only noted on the `Finger`; its `Touch` catches up once a
 * frame.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/application.h"

namespace platform {
namespace {

constexpr double tapSeconds = 0.3;
/// As a share of the screen's height.
constexpr float tapRadius = 0.06f;

}  // namespace

void Input::fingerDown(FingerId finger, Vec2 position) {
    fingerCancel(finger);
    // A negative id is no real finger: it counts as a single tap and leaves the tap history alone.
    const bool real = finger >= 0;
    playedByTouch_ |= real;
    const Touch touch{.id = freeTouchId(), .position = position, .tapCount = real ? countTap(position) : 1};
    fingers_.push_back({.id = finger, .touch = touch, .latest = position});
}

void Input::fingerMove(FingerId finger, Vec2 position) {
    if (Finger* found = findDown(finger)) found->latest = position;
}

void Input::keyDown(Key key) {
    if (isHeld(key)) return;
    heldKeys_.set(std::size_t(key));
    desktopEvents_.presses.push_back(key);
    if (key != Key::leftMouse) playedByTouch_ = false;
}

void Input::setFocus(bool focused) {
    focused_ = focused;
    toldOfFocus_ = toldOfFocus_ || focused;
    if (focused) return;
    for (const Finger& finger : fingers_) fingerCancel(finger.id);
    heldKeys_.reset();
    desktopEvents_ = {};
}

void Input::beginFrame() {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.touch.isOver(); });
    touches_.clear();
    for (Finger& finger : fingers_) {
        Touch& touch = finger.touch;
        // A new finger is first shown where it went down, even if it has moved or lifted since. A
        // tap that falls between two frames thus lasts two: its start in one, its ending in the
        // next.
        if (std::exchange(finger.seen, true)) {
            touch.delta = finger.latest - touch.position;
            touch.position = finger.latest;
            touch.phase = finger.ending.value_or(touch.delta == Vec2(0) ? TouchPhase::stationary : TouchPhase::moved);
        }
        touches_.push_back(touch);
    }
}

Input::Finger* Input::findDown(FingerId finger) {
    // One id can be listed twice, lifted but not yet removed and down again, so ended entries are
    // skipped.
    const auto found = std::ranges::find_if(fingers_, [&](const Finger& f) { return f.id == finger && !f.ending; });
    return found == fingers_.end() ? nullptr : &*found;
}

void Input::lift(FingerId finger, TouchPhase how) {
    if (Finger* found = findDown(finger)) found->ending = how;
}

// The lowest free number: with 0 and 2 taken it gives 1. A lifted finger keeps its number until
// `beginFrame` reports the ending.
int Input::freeTouchId() const {
    int id = 0;
    const auto hasId = [&](const Finger& finger) { return finger.touch.id == id && !finger.touch.isOver(); };
    while (std::ranges::any_of(fingers_, hasId)) ++id;
    return id;
}

int Input::countTap(Vec2 position) {
    const double now = app_.clock().realTime();
    // Each tap is measured from the one before: at 0, 0.25 and 0.5 seconds they count 1, 2, 3, and
    // one at 1.0 starts again at 1. On a screen 1000 high they may lie 60 apart.
    const bool follows = lastTap_ && now - lastTap_->time <= tapSeconds &&
                         glm::distance(position, lastTap_->position) <= tapRadius * float(screenSize_.y);
    lastTap_ = Tap{position, now, follows ? lastTap_->count + 1 : 1};
    return lastTap_->count;
}

}  // namespace platform
