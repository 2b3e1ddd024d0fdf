#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/touch.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/look.h"

namespace platform {

class Interface;
class Painter;

/// A rectangle within its parent's, in reference units with y up.
struct Placement {
    Vec2 anchor = anchor::centre;  ///< the point of the parent that it hangs from
    Vec2 offset{0};                ///< from there to its pivot
    Vec2 size{0};
    Vec2 stretch{0};            ///< shares of the parent's size that are added to `size`
    Vec2 most{0};               ///< the largest size, in each direction in which it is not 0
    std::optional<Vec2> pivot;  ///< its own point that is placed; the same as the anchor unless given
    int order = 0;              ///< added to its parents'; a higher one lies on top whatever the tree says
};

inline constexpr Placement fillParent{.stretch = {1, 1}};

/// Places the widgets of its object and of those below it. An object without one has the rectangle of its parent,
/// and a root object the whole screen.
class UiRect : public Component {
public:
    explicit UiRect(const Placement& where = fillParent) : placement(where) {}

    Placement placement;  ///< a new order holds from when the widgets are next shown
};

/// Anything that the interface draws or gives fingers to. It shows while it runs, and costs nothing while hidden.
/// Children lie over their parents, younger objects over older ones and later components over earlier ones.
class Widget : public Component {
public:
    /// In screen pixels.
    virtual Rect rect() const;

protected:
    Interface& ui() const;
    void onEnable() override;
    void onDisable() override;

    virtual void draw(Painter& /*painter*/) const {}
    /// Whether a finger that goes down there, on nothing higher, is its own until that finger lifts.
    virtual bool takes(Vec2 /*point*/) const { return false; }
    /// Each frame of each of its fingers. When it is hidden they end as cancelled.
    virtual void onTouch(const Touch& /*touch*/) {}
    virtual void onHover(bool /*hovered*/) {}

    /// Layers come before every order. The standard one is 0.
    void setLayer(int layer);

private:
    friend class Interface;

    /// Compares lower for what lies lower.
    const std::vector<std::int64_t>& depth();

    std::vector<std::int64_t> depth_;
    int layer_ = 0;
};

}  // namespace platform
