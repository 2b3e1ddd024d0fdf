/*
 * Turns touches into a deflection once a frame, which the player controller reads together with
 * the tap count. The tap window runs before the touches are followed, and the dead zone is applied
 * last, to the finished deflection. A finger belongs to one stick: the one that latches it tells
 * the others in the shared roster to let go.
 */
#include "player/body/joystick.h"

#include "platform/input/input.h"
#include "player/body/footsteps.h"

namespace player {
namespace {

constexpr float padHeldAlpha = 0.15f, padIdleAlpha = 0.025f;
/// Scales the travel box about the screen's corner, which lets the knob go further forward and right than back.
constexpr float overreach = 1.09f;

}  // namespace

void Joystick::onStart() {
    if (const auto camera = findByName(names::mainCamera)) footstepScriptHolder = camera;
    gui = get<ScreenTexture>();
    self().setPosition({0, 0, self().position().z});
    // Marks the shared roster as out of date, so that the next stick to run a frame gathers it
    // again.
    app().shared<Roster>().enumeratedJoysticks = false;
    layOut();
}

void Joystick::onFrame() {
    if (laidOutFor_ != app().input().screenSize()) {
        layOut();
        // A finger latched under the old layout is dropped, since its offsets were measured there.
        ResetJoystick();
    }
    gatherSticks();
    runTapWindow();
    followTouches();
    if (!touchPad) {
        const Rect knob = gui->rect();
        // The knob's shift from rest is divided by half its side: with a side of 130, a shift of
        // 65 to the right gives 1.
        position = (Vec2(knob.x, knob.y) - Vec2(defaultRect.x, defaultRect.y)) / guiTouchOffset;
    }
    applyDeadZone();
}

void Joystick::Disable() {
    self().setActive(false);
    app().shared<Roster>().enumeratedJoysticks = false;
}

void Joystick::ResetJoystick() {
    // This runs in every frame without touches, so the flag keeps the footsteps from being stopped
    // again each time. The tap count and its window are left alone, which lets a second tap follow
    // the lift of the first.
    if (!std::exchange(havestopped, true)) footstepScriptHolder->get<Footsteps>().stopwalk();
    gui->setRect(defaultRect);
    lastFingerId = noFinger;
    position = fingerDownPos = Vec2(0);
    if (touchPad) gui->setAlpha(padIdleAlpha);
}

void Joystick::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::layOut() {
    laidOutFor_ = app().input().screenSize();
    const Vec2 screen(laidOutFor_), corner = Vec2(0.09f, 0.13f) * screen;
    const float side = 0.13f * screen.x;
    defaultRect = {corner.x, corner.y, side, side};
    gui->setRect(defaultRect);
    joystickRing->setRect(defaultRect);
    if (touchPad) {
        // A pad without a picture keeps the zone it was given.
        if (gui->texture()) touchZone = defaultRect;
        return;
    }
    guiTouchOffset = Vec2(side / 2);
    guiCenter = defaultRect.centre();
    // These bounds are for the knob's lower left corner, not for its centre.
    guiBoundary = {corner - guiTouchOffset, corner + guiTouchOffset};
}

void Joystick::gatherSticks() {
    Roster& roster = app().shared<Roster>();
    if (std::exchange(roster.enumeratedJoysticks, true)) return;
    const std::vector<Joystick*> active = scene().all<Joystick>();
    roster.joysticks.assign(active.begin(), active.end());
}

void Joystick::runTapWindow() {
    if (tapTimeWindow <= 0) {
        // The count lapses with the window, which a second tap does not extend. A tap latched
        // later in this frame opens a new one.
        tapCount = 0;
        return;
    }
    tapTimeWindow -= frameTime();
    footstepScriptHolder->get<Footsteps>().walk();
    havestopped = false;
}

void Joystick::followTouches() {
    const std::span<const Touch> touches = app().input().touches();
    bool followed = false;
    for (const Touch& touch : touches) {
        if (!gui->mayUse(touch)) continue;
        const bool hit = touchPad ? touchZone.contains(touch.position) : gui->hitTest(touch.position);
        if (hit && lastFingerId != touch.id) latch(touch);
        if (lastFingerId != touch.id) continue;
        follow(touch);
        followed = true;
    }
    // The finger may have lifted while the stick was hidden, with another still on the screen.
    if (touches.empty() || (IsFingerDown() && !followed)) ResetJoystick();
}

void Joystick::latch(const Touch& touch) {
    if (touchPad) {
        gui->setAlpha(padHeldAlpha);
        fingerDownPos = touch.position;
        fingerDownTime = gameTime();
    }
    lastFingerId = touch.id;
    if (tapTimeWindow > 0) {
        ++tapCount;
    } else {
        tapCount = 1;
        tapTimeWindow = tapTimeDelta;
    }
    // The roster may hold sticks that are gone, and this stick must not be told to drop the finger
    // it has just taken.
    for (const Ref<Joystick>& stick : app().shared<Roster>().joysticks) {
        if (stick && stick.pointer() != this) stick->LatchedFinger(touch.id);
    }
}

void Joystick::follow(const Touch& touch) {
    tapCount = std::max(tapCount, touch.tapCount);
    if (touchPad) {
        const Vec2 halfZone = Vec2(touchZone.width, touchZone.height) / 2.0f;
        // Half the zone is full deflection: in a zone 200 wide, 50 to the right of where the
        // finger went down gives 0.5.
        position = glm::clamp((touch.position - fingerDownPos) / halfZone, -1.0f, 1.0f);
    } else {
        footstepScriptHolder->get<Footsteps>().walk();
        const Vec2 lowest{overreach * guiBoundary.min.x, guiBoundary.min.y};
        // The finger holds the knob by its centre. On a screen 1000 wide the corner rests at x 90
        // and can go from 27.25 to 168.95, a deflection from about -0.97 to 1.21.
        const Vec2 corner = glm::clamp(touch.position - guiTouchOffset, lowest, overreach * guiBoundary.max);
        gui->setRect({corner.x, corner.y, defaultRect.width, defaultRect.height});
    }
    if (touch.isOver()) ResetJoystick();
}

void Joystick::applyDeadZone() {
    for (const int i : {0, 1}) {
        const float beyond = std::abs(position[i]) - deadZone[i];
        if (beyond < 0) {
            position[i] = 0;
        } else if (normalize) {
            // With a dead zone of 0.2, a deflection of 0.6 becomes 0.4 / 0.8 = 0.5; without
            // `normalize` it stays 0.6.
            position[i] = glm::sign(position[i]) * beyond / (1 - deadZone[i]);
        }
    }
}

}  // namespace player
