/*
 * Turns stick deflections and degrees of view into finger positions on the screen. Stick, look pad
 * and buttons have a finger each, so he can walk and look at once. `pushStick` and `dragView` work
 * over several calls: the first puts the finger down, later ones move it. The members record which
 * fingers are down, which lets the releases of stick and view be called at any time.
 */
#include "driving/thumbs.h"

#include "platform/input/input.h"
#include "platform/ui/control.h"
#include "platform/ui/interface.h"
#include "player/body/joystick.h"
#include "player/body/look.h"

namespace driving {
namespace {

enum Finger { stickFinger = 1, lookFinger, buttonFinger };

/// Shares of the screen: a spot that no button covers, and how far the thumb strays from it.
constexpr Vec2 lookRest{0.6f, 0.65f};
constexpr float lookReach = 0.2f;

}  // namespace

void Thumbs::pushStick(Vec2 deflection) {
    const SceneObject* knob = app_.scene().findByName("Joystick");
    if (!knob) return releaseStick();
    const auto& stick = knob->get<player::Joystick>();
    if (!std::exchange(onStick_, true)) return app_.input().fingerDown(stickFinger, stick.guiCenter);
    // The stick has not taken the finger, so it is lifted and the next call puts it down anew.
    if (!stick.IsFingerDown()) return releaseStick();
    app_.input().fingerMove(stickFinger, stick.guiCenter + deflection * stick.guiTouchOffset);
}

void Thumbs::releaseStick() {
    if (std::exchange(onStick_, false)) app_.input().fingerUp(stickFinger);
}

void Thumbs::dragView(Vec2 degrees) {
    const Vec2 screen(app_.input().screenSize()), rest = lookRest * screen;
    if (!onLookPad_) return app_.input().fingerDown(lookFinger, onLookPad_.emplace(rest));
    // On a screen 1000 wide, a finger over 200 from its rest is lifted, and the next call starts
    // again at the rest.
    if (glm::distance(*onLookPad_, rest) > lookReach * screen.x) return releaseView();

    const auto& look = app_.scene().named(common::names::mainCamera).get<player::CameraFollowExample>();
    // Were speed times gain 20, a swipe of one screen width would turn 100 degrees sideways, so 10
    // degrees take a tenth of the width.
    const Vec2 degreesAcrossScreen = look.YawSpeed * look.RotateJoystick->gain * Vec2(5, 2.5f);
    *onLookPad_ += degrees / degreesAcrossScreen * screen.x;
    app_.input().fingerMove(lookFinger, *onLookPad_);
}

void Thumbs::releaseView() {
    if (std::exchange(onLookPad_, std::nullopt)) app_.input().fingerUp(lookFinger);
}

bool Thumbs::putFingerOn(const SceneObject& control) {
    const Control& target = control.get<Control>();
    const Vec2 middle = target.rect().centre();
    if (app_.ui().widgetAt(middle) != &target) return false;
    app_.input().fingerDown(buttonFinger, middle);
    onButton_ = true;
    return true;
}

void Thumbs::touchMiddle() {
    // Shares its finger with `putFingerOn`, so a `liftFinger` belongs between the two.
    app_.input().fingerDown(buttonFinger, Vec2(app_.input().screenSize()) / 2.0f);
    onButton_ = true;
}

void Thumbs::liftFinger() {
    app_.input().fingerUp(buttonFinger);
    onButton_ = false;
}

void Thumbs::letGo() {
    releaseStick();
    releaseView();
    // `liftFinger` does not check for itself whether the finger is down.
    if (onButton_) liftFinger();
}

}  // namespace driving
