#pragma once

#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/key_binding.h"

namespace platform {

class Dropdown;
class LookPad;

/// Makes fingers out of keys and the mouse. A free mouse is a finger. A captured one drags the look pad, and its
/// button, where no control is bound to it, touches the middle of the screen. Esc closes an open list first.
class StandIn {
public:
    explicit StandIn(Input& input) : input_(input) {}

    /// From when the scene's look pad first shows, except in a menu, without the focus, or under a real finger.
    bool capturesMouse() const;
    /// Where the free mouse is, unless the game is being played by touch.
    std::optional<Vec2> pointer() const;
    /// The one that the key would press now, or null.
    const KeyBinding* bindingFor(Key key) const;

    /// Before the input gathers the frame's touches.
    void makeFingers();

private:
    friend class Dropdown;
    friend class KeyBinding;
    friend class LookPad;
    friend class MenuPanel;
    friend class StickKeys;

    static constexpr Input::FingerId stickFinger = -1, mouseFinger = -2;
    static Input::FingerId fingerOf(Key key) { return -3 - int(key); }

    void press(Key key);
    void pressControl(const KeyBinding& binding);
    void followHolds();
    void followMouse(Vec2 counts);

    Input& input_;
    std::vector<const KeyBinding*> bindings_;  ///< those that show, oldest first
    std::vector<std::pair<Key, Ref<const KeyBinding>>> holds_;
    Ref<LookPad> lookPad_{nullptr};
    Ref<StickKeys> stick_{nullptr};
    Ref<Dropdown> openList_{nullptr};
    int menus_ = 0;
    bool mouseIsFinger_ = false;
};

}  // namespace platform
