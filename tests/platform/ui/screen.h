/*
 * Stages widget tests: boxes are laid out from the bottom left, a finger or a key is fed to the
 * input, frames are stepped, and the quads drawn can then be inspected.
 */
#pragma once

#include "platform/input/input.h"
#include "platform/ui/control.h"
#include "platform/ui/interface.h"
#include "support/stage.h"

/// Counts what the control of its object tells it.
struct PointerCounter : ScriptComponent {
    int downs = 0, ups = 0;

    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
};

/// A stage for widgets, with a font of boxes half an em apart.
class Screen : public Stage {
public:
    Screen() {
        const FontRecipe boxes("boxes", [](const Workshop& workshop) { return FontData::cast(workshop, 20); });
        ui().setTheme({.font = scene().load(boxes)});
    }

    // Placed by its centre: with the default size, a box at {100, 100} spans 50 to 150 both ways.
    SceneObject& box(Vec2 centre, Vec2 size = {100, 100}) {
        SceneObject& object = scene().create("box");
        object.add<UiRect>(
            Placement{.anchor = anchor::bottomLeft, .offset = centre, .size = size, .pivot = anchor::centre});
        return object;
    }

    void drag(Vec2 from, Vec2 to) {
        // Press, move and lift reach the input before the first frame, so no frame runs in
        // mid-gesture.
        input().fingerDown(9, from);
        input().fingerMove(9, to);
        input().fingerUp(9);
        frame();
        frame();
    }
    void tap(Vec2 point) { drag(point, point); }

    void strike(Key key) {
        input().keyDown(key);
        input().keyUp(key);
        frame();
        frame();
    }

    const std::vector<DrawList::Quad>& quads() { return ui().drawList().quads; }
};
