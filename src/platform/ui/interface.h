#pragma once

#include <vector>

#include "platform/ui/draw_list.h"
#include "platform/ui/gui.h"
#include "platform/ui/stand_in.h"
#include "platform/ui/widget.h"

namespace platform {

class Application;
class Graphic;

/// All that lies over the picture of the world. Every finger belongs to the widget that it went down on, and all
/// of it works at time scale 0.
class Interface {
public:
    explicit Interface(Application& app);

    const Theme& theme() const { return theme_; }
    void setTheme(Theme theme);

    /// In pixels.
    Rect screen() const;
    /// The pixels in a reference unit: as many as let the whole reference screen fit, from 4:3 to the widest. A
    /// narrower screen shows less of its width, down to the middle 960 units on a square or upright one, so that
    /// its words stay as large as on a 4:3 screen of the same width or height.
    float scale() const;
    /// What would take a finger there, or null.
    Widget* widgetAt(Vec2 point);
    /// What took one of this frame's touches, or null.
    const Widget* ownerOf(const Touch& touch) const;

    StandIn& standIn() { return standIn_; }
    bool capturesMouse() const { return standIn_.capturesMouse(); }

    /// At the start of a frame.
    void dispatchTouches();
    /// After the scripts' steps: cross-fades and the immediate-mode pass.
    void advance();
    /// Built when asked for, and good until it is asked for again.
    const DrawList& drawList();

private:
    friend class Graphic;
    friend class Widget;

    struct Claim {
        Touch touch;
        Ref<Widget> owner;
        bool released = false;
    };

    void show(Widget& widget);
    void hide(Widget& widget) { std::erase(showing_, &widget); }
    void keepFading(Graphic& graphic);
    const std::vector<Widget*>& backToFront();
    void releaseHidden();
    void followPointer();

    Application& app_;
    StandIn standIn_;
    Gui gui_;
    Theme theme_;
    Texture glyphs_{nullptr};
    std::vector<Widget*> showing_;
    bool sorted_ = true;
    std::vector<Claim> claims_;
    std::vector<Ref<Graphic>> fading_;
    Ref<Widget> hovered_{nullptr};
    DrawList drawList_;
};

}  // namespace platform
