/*
 * Drains SDL's event queue into Input. Small functions turn places into pixels from the bottom
 * left and drop the events that SDL makes up from another device, so that one gesture is not fed
 * twice. A pump first brings the mouse capture in line with what the interface wants, then hands
 * out the waiting events in the order in which they came. Between pumps the object keeps the
 * capture state, the exposed flag and the open sensor.
 */
#include "platform/input/sdl_events.h"

#include <SDL.h>

#include "platform/application.h"
#include "platform/input/input.h"
#include "platform/ui/interface.h"

namespace platform {
namespace {

// Two scancodes may share a Key, as W and the up arrow do, but no scancode is listed twice, so one
// key press feeds one Key.
constexpr std::pair<SDL_Scancode, Key> keyboard[] = {
    {SDL_SCANCODE_W, Key::w},           {SDL_SCANCODE_A, Key::a},
    {SDL_SCANCODE_S, Key::s},           {SDL_SCANCODE_D, Key::d},
    {SDL_SCANCODE_UP, Key::w},          {SDL_SCANCODE_LEFT, Key::a},
    {SDL_SCANCODE_DOWN, Key::s},        {SDL_SCANCODE_RIGHT, Key::d},
    {SDL_SCANCODE_E, Key::e},           {SDL_SCANCODE_F, Key::f},
    {SDL_SCANCODE_C, Key::c},           {SDL_SCANCODE_Q, Key::q},
    {SDL_SCANCODE_ESCAPE, Key::escape}, {SDL_SCANCODE_AC_BACK, Key::escape},
};

/// `share` goes from 0 to 1 across and down the window.
Vec2 toPixels(const Input& input, Vec2 share) {
    return Vec2(share.x, 1 - share.y) * Vec2(input.screenSize());
}

/// The mouse is reported in window units, which on a high-density screen are larger than pixels.
void placeMouse(Input& input, Uint32 windowId, Vec2 place) {
    // The size in pixels stands in when the window is not found. The half aims at the middle of a
    // window unit: with 640 by 360 units and 1280 by 720 pixels, the place (0, 0) becomes the
    // pixel (1, 719).
    glm::ivec2 size = input.screenSize();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    input.mouseMoveTo(toPixels(input, (place + 0.5f) / Vec2(size)));
}

void feedFinger(Input& input, const SDL_TouchFingerEvent& event) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    const bool trackpad = device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // A trackpad's fingers do not point at places in the window, and a finger that SDL makes from
    // the mouse already arrives as mouse events.
    if (trackpad || event.touchId == SDL_MOUSE_TOUCHID) return;

    // Clears the sign bit, because negative ids belong to the fingers made from keys and the
    // mouse.
    const Input::FingerId finger = event.fingerId & SDL_MAX_SINT64;
    const Vec2 position = toPixels(input, {event.x, event.y});
    if (event.type == SDL_FINGERDOWN) input.fingerDown(finger, position);
    // Runs for a lift too, so that the finger reaches its last place before it is over.
    input.fingerMove(finger, position);
    if (event.type == SDL_FINGERUP) input.fingerUp(finger);
}

void feedMouseMotion(Input& input, const SDL_MouseMotionEvent& event) {
    // SDL also reports fingers as a mouse; those have come in through feedFinger.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    placeMouse(input, event.windowID, {event.x, event.y});
    input.mouseMoveBy({event.xrel, -event.yrel});
}

void feedKey(Input& input, Key key, Uint8 state) {
    state == SDL_PRESSED ? input.keyDown(key) : input.keyUp(key);
}

void feedMouseButton(Input& input, const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    // The place goes in first, so that mousePosition() is already that of the click when keyDown
    // runs.
    placeMouse(input, event.windowID, {event.x, event.y});
    feedKey(input, Key::leftMouse, event.state);
}

void feedKeyboard(Input& input, const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : keyboard) {
        // Automatic repeats are dropped, so holding a key down feeds a single press.
        if (scancode == event.keysym.scancode && !event.repeat) feedKey(input, key, event.state);
    }
}

void feedWindow(Input& input, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: input.setFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input.setFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: input.setShown(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: input.setShown(true); break;
        default: break;
    }
}

/// SDL gives the force that holds the device up; scripts expect the direction in which things fall.
void feedSensor(Input& input, const SDL_SensorEvent& event) {
    input.setAcceleration(-Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY);
}

}  // namespace

/// While it lives, the device's first accelerometer sends events, if there is one.
class SdlEvents::Accelerometer {
public:
    Accelerometer() : started_(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // Stops at the first accelerometer that opens. One that fails to open leaves the pointer
        // null, and the search goes on.
        for (int i = 0; started_ && !sensor_ && i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
        }
    }
    ~Accelerometer() {
        if (sensor_) SDL_SensorClose(sensor_);
        // SDL counts how often a subsystem was started, so only a start that succeeded is paired
        // with a quit, after the sensor is closed.
        if (started_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

private:
    bool started_;
    SDL_Sensor* sensor_ = nullptr;
};

SdlEvents::SdlEvents(Application& app) : app_(app), accelerometer_(std::make_unique<Accelerometer>()) {
    // An input method would take the letter keys for itself.
    SDL_StopTextInput();
}

SdlEvents::~SdlEvents() {
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
}

void SdlEvents::pump() {
    // SDL is called only when the wish has changed, and before polling.
    if (captured_ != app_.ui().capturesMouse()) {
        captured_ = !captured_;
        SDL_SetRelativeMouseMode(captured_ ? SDL_TRUE : SDL_FALSE);
    }

    Input& input = app_.input();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: feedFinger(input, event.tfinger); break;
            case SDL_MOUSEMOTION: feedMouseMotion(input, event.motion); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: feedMouseButton(input, event.button); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: feedKeyboard(input, event.key); break;
            case SDL_WINDOWEVENT:
                feedWindow(input, event.window);
                // Stays set over several pumps until takeExposed clears it.
                exposed_ = exposed_ || event.window.event == SDL_WINDOWEVENT_EXPOSED;
                break;
            case SDL_SENSORUPDATE: feedSensor(input, event.sensor); break;
            case SDL_QUIT: app_.quit(); break;
            default: break;
        }
    }
}

}  // namespace platform
