#pragma once

#include "common/script.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/screen_texture.h"

/// The pieces that menus are made of. Unlike the HUD's they start switched on.
namespace scenes::front {

using namespace common;

/// A rectangle from the top left of its parent, with y running down as on a page.
constexpr Placement box(float left, float top, float width, float height) {
    return {.anchor = anchor::topLeft, .offset = {left, -top}, .size = {width, height}};
}

/// The height of a control: a thumb's.
inline constexpr float controlHeight = 72;

enum class Type { heading, centredHeading, label, centredLabel, prose, aside, centredAside };

SceneObject& addGroup(SceneObject& parent, std::string_view name, const Placement& where = fillParent);
/// The reference screen, in the middle of the real one; on a narrower screen, only as wide as that.
SceneObject& addPage(SceneObject& parent, std::string_view name);
/// Darkens the whole screen, keeps fingers from what is under it and frees the mouse. It starts off.
SceneObject& addVeil(SceneObject& parent, std::string_view name, float opacity, int order = 0);
SceneObject& addPanel(SceneObject& parent, const Placement& where);
Image& addPicture(SceneObject& parent, std::string_view name, const TextureRecipe& picture, const Placement& where);
SceneObject& addText(SceneObject& parent, std::string text, Type type, const Placement& where);

Button& addButton(SceneObject& parent, std::string_view name, std::string caption, const Placement& where);
/// A line of the main menu.
Button& addMenuLine(SceneObject& parent, std::string_view name, std::string caption, const Placement& where);
/// The same look on a ScreenTexture, for a script that tests the touches itself.
SceneObject& addTextureLine(SceneObject& parent, std::string_view name, std::string caption, const Placement& where);
Toggle& addToggle(SceneObject& parent, std::string_view name, std::string caption, const Placement& where,
                  bool on = false);

/// Puts a script with a `btn1` on that button.
template <class Handler>
Handler& handle(Button& button) {
    Handler& handler = button.self().add<Handler>();
    handler.btn1 = button;
    return handler;
}

/// A picture "screen-NAME" for the tour. `prepare` is followed by a few frames in which the controls settle.
void addScreenView(SceneObject& object, std::string_view name, std::function<void(Application&)> prepare);

}  // namespace scenes::front
