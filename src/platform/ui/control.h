#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/graphic.h"

namespace platform {

/// Takes the fingers that go down in its rectangle and follows the first of them. The scripts of its object get
/// onPointerDown and onPointerUp, the latter also when it has been hidden meanwhile. The graphics at and below its
/// object show whether it is pressed, pointed at or locked.
class Control : public Widget {
public:
    /// One that is not is dimmed, and takes fingers without answering them.
    void setInteractable(bool interactable);
    bool isPressed() const { return finger_.has_value(); }

protected:
    Control() = default;

    void onEnable() override;
    bool takes(Vec2 point) const override { return rect().contains(point); }
    /// In each frame in which it is pressed, the first and the last included.
    virtual void onDrag(Vec2 /*point*/) {}
    /// The finger lifted where the control would take one.
    virtual void onTap(Vec2 /*point*/) {}

    Color shade() const;
    /// A fault ends only the listener in which it happens. A listener may add others.
    template <class Listener>
    void notify(std::vector<Listener> listeners, auto... arguments) const {
        for (const Listener& listener : listeners) guarded([&] { listener(arguments...); });
    }

private:
    void onTouch(const Touch& touch) override;
    void onHover(bool hovered) override;
    void release(const Touch& touch);
    void shadeGraphics() const;
    void guarded(const std::function<void()>& work) const;

    std::optional<int> finger_;
    bool interactable_ = true, hovered_ = false;
};

/// A control whose whole work is done by the onPointerDown and onPointerUp of its scripts.
class HoldButton : public Control {};

class Button : public Control {
public:
    /// Called when a finger that went down on the button lifts on it.
    void onClick(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    void onTap(Vec2) override { notify(listeners_); }

    std::vector<std::function<void()>> listeners_;
};

class Toggle : public Control {
public:
    /// `tick` is enabled while it is on.
    explicit Toggle(Ref<Graphic> tick = nullptr, bool on = false);

    bool isOn() const { return on_; }
    void setOn(bool on);
    /// Called at once for every real change, by a finger or by setOn.
    void onChange(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

private:
    void onTap(Vec2) override { setOn(!on_); }

    OptionalRef<Graphic> tick_;
    bool on_;
    std::vector<std::function<void(bool)>> listeners_;
};

/// Keeps fingers, and so keys, from all that lies under its rectangle.
class TouchShield : public Widget {
    bool takes(Vec2 point) const override { return rect().contains(point); }
};

}  // namespace platform
