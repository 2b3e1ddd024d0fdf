#include "scenes/front/help_panel.h"

#include "art/interface/icons.h"
#include "platform/ui/key_binding.h"

namespace scenes::front {
namespace {

using art::Icon;

/// Each picture as the player meets it in the house: a button, or what the HUD lays in one rectangle.
struct Lesson {
    std::initializer_list<Icon> icons;
    const char *deed, *byTouch, *byKeys;
};

const Lesson lessons[] = {
    {{Icon::stickRing, Icon::stickKnob}, "Walk", "Push the stick", "W A S D"},
    {{Icon::centreRing, Icon::crosshair}, "Look", "Drag anywhere else", "Mouse"},
    {{Icon::use}, "Open, use, pick up", "Tap the hand", "E"},
    {{Icon::drop}, "Drop what you hold", "Tap its button", "Q"},
    {{Icon::crouch}, "Crouch", "Tap its button", "C"},
    {{Icon::hide}, "Hide, come out", "Tap it by a bed", "F"},
    {{Icon::fire}, "Fire, spray", "Tap the sights", "Left button"},
    {{Icon::options}, "Pause", "Tap the cog", "Esc"},
};

/// The crosshair is a quarter of the ring round it, as in the middle of the screen.
Placement iconPlace(Icon icon, float top) {
    constexpr float side = 38, dot = side / 4;
    return icon == Icon::crosshair ? box(50 + (side - dot) / 2, top - 6 + (side - dot) / 2, dot, dot)
                                   : box(50, top - 6, side, side);
}

/// A column that begins at `share` of the panel's width and ends `gap` before the next one, or the panel's margin.
Placement column(float share, float nextShare, float top, float height, float left = 0) {
    constexpr float gap = 12, margin = 50;
    return {.anchor = {share, 1},
            .offset = {left, -top},
            .size = {-left - (nextShare < 1 ? gap : margin), height},
            .stretch = {nextShare - share, 0},
            .pivot = anchor::topLeft};
}

/// Across the panel, within its margins.
Placement across(float top, float height) {
    return column(0, 1, top, height, 50);
}

void addLessons(SceneObject& panel) {
    // The columns keep to shares of the panel, which narrows on a narrow screen.
    constexpr float deedLeft = 104, touch = 0.42f, keys = 0.74f, rowHeight = 41;
    float top = 208;
    addText(panel, "BY TOUCH", Type::aside, column(touch, keys, top, rowHeight));
    addText(panel, "BY KEYS", Type::aside, column(keys, 1, top, rowHeight));
    for (const Lesson& lesson : lessons) {
        top += rowHeight;
        for (const Icon icon : lesson.icons) addPicture(panel, "Icon", art::icon(icon), iconPlace(icon, top));
        addText(panel, lesson.deed, Type::prose, column(0, touch, top, rowHeight, deedLeft));
        addText(panel, lesson.byTouch, Type::prose, column(touch, keys, top, rowHeight));
        addText(panel, lesson.byKeys, Type::prose, column(keys, 1, top, rowHeight));
    }
}

}  // namespace

HelpPanel addHelpPanel(SceneObject& parent) {
    // The menu's words stay under it, and must not show through.
    SceneObject& veil = addVeil(parent, "HelpMenu", 0.96f);
    SceneObject& panel = addPanel(veil, {.size = {-48, 684}, .stretch = {1, 0}, .most = {1120, 684}});
    addText(panel, "Get out within five days", Type::heading, across(28, 56));
    addText(panel,
            "Undo every lock on the front door, or mend the car. You can carry one thing at a time. Vorma comes to "
            "each noise and chases what she sees: break her sight and hide. If she catches you, a day is gone.",
            Type::prose, across(88, 112));
    addLessons(panel);
    SceneObject& back = addTextureLine(panel, "HelpBackButton", "Back", box(38, 592, 300, controlHeight));
    back.add<KeyBinding>(Key::escape);
    return {veil, back};
}

}  // namespace scenes::front
