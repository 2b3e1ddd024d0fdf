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

void addLessons(SceneObject& panel) {
    constexpr float deedLeft = 104, touchLeft = 470, keysLeft = 830, rowHeight = 41;
    float top = 196;
    addText(panel, "BY TOUCH", Type::aside, box(touchLeft, top, 300, rowHeight));
    addText(panel, "BY KEYS", Type::aside, box(keysLeft, top, 220, rowHeight));
    for (const Lesson& lesson : lessons) {
        top += rowHeight;
        for (const Icon icon : lesson.icons) addPicture(panel, "Icon", art::icon(icon), iconPlace(icon, top));
        addText(panel, lesson.deed, Type::prose, box(deedLeft, top, 350, rowHeight));
        addText(panel, lesson.byTouch, Type::prose, box(touchLeft, top, 340, rowHeight));
        addText(panel, lesson.byKeys, Type::prose, box(keysLeft, top, 220, rowHeight));
    }
}

}  // namespace

HelpPanel addHelpPanel(SceneObject& parent) {
    // The menu's words stay under it, and must not show through.
    SceneObject& veil = addVeil(parent, "HelpMenu", 0.96f);
    SceneObject& panel = addPanel(veil, {.size = {1120, 684}});
    addText(panel, "Get out within five days", Type::heading, box(50, 28, 1020, 56));
    addText(panel,
            "Undo every lock on the front door, or mend the car. You can carry one thing at a time. Vorma comes to "
            "each noise and chases what she sees: break her sight and hide. If she catches you, a day is gone.",
            Type::prose, box(50, 92, 1020, 96));
    addLessons(panel);
    SceneObject& back = addTextureLine(panel, "HelpBackButton", "Back", box(38, 580, 300, controlHeight));
    back.add<KeyBinding>(Key::escape);
    return {veil, back};
}

}  // namespace scenes::front
