#pragma once

#include "platform/input/key.h"
#include "platform/ui/widget.h"

/// What a scene attaches to its controls so that keys and the mouse can stand in for fingers.
namespace platform {

/// Makes a key put a finger on the middle of the control of its object, while that shows and nothing covers it.
/// Of several such controls with one key, the oldest gets the finger. Add it after the control and its picture:
/// it draws the key's name over them, unless the game is being played by touch.
class KeyBinding : public Widget {
public:
    enum class Press {
        tap,  ///< the finger lifts at once
        hold  ///< it stays as long as the key, and goes down as soon as the control shows
    };

    explicit KeyBinding(Key key, Press press = Press::tap) : key_(key), press_(press) {}

    Key key() const { return key_; }
    Press press() const { return press_; }
    /// Whether the key would work now.
    bool isReachable() const;
    Rect rect() const override;

private:
    void onEnable() override;
    void onDisable() override;
    void draw(Painter& painter) const override;

    Key key_;
    Press press_;
};

/// Makes W, A, S and D drag the ScreenTexture of its object, the knob of a stick, by half its size from where it
/// rests. The knob becomes a control. However the keys are drummed, its finger never comes down twice in quick
/// succession.
class StickKeys : public Widget {
public:
    /// Seconds of game time within which a second touch could count as a double tap.
    static constexpr float doubleTapSeconds = 0.35f;

private:
    friend class StandIn;

    void onEnable() override;
    void draw(Painter& painter) const override;
    void steer();
    void letGo();

    Rect rest_, screen_;
    float sinceDown_ = doubleTapSeconds;
    bool down_ = false, leftDeflected_ = false;
};

/// While one shows, the mouse is free and acts as a finger.
class MenuPanel : public Component {
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
