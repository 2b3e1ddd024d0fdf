/*
 * Makes the HUD's pictures, buttons and lines of text out of one hidden, placed object. addHidden
 * is the base of them all: addPicture puts an icon on it, the two button functions add input to a
 * picture, and addHint and addLabel go through addText. Each returns the object still switched
 * off, so the caller decides when it shows.
 */
#include "scenes/hud/widgets.h"

#include "platform/scene/scene.h"

namespace scenes::hud {
namespace {

using namespace platform;

SceneObject& addHidden(SceneObject& parent, std::string_view name, const Placement& where) {
    SceneObject& object = parent.addChild(name);
    object.setActive(false);
    object.add<UiRect>(where);
    return object;
}

SceneObject& addText(SceneObject& parent, std::string_view name, std::string text, float size, const Placement& where) {
    SceneObject& object = addHidden(parent, name, where);
    object.add<Text>(std::move(text), TextStyle{.size = size, .color = rgb(art::interfaceInk)});
    return object;
}

}  // namespace

SceneObject& addPicture(SceneObject& parent, std::string_view name, art::Icon icon, const Placement& where) {
    SceneObject& picture = addHidden(parent, name, where);
    // The icon is loaded through the parent's scene, so the parent must already belong to one.
    picture.add<Image>(parent.scene().load(art::icon(icon)));
    return picture;
}

SceneObject& addButton(SceneObject& parent, std::string_view name, art::Icon icon, const Placement& where, Key key) {
    SceneObject& button = addPicture(parent, name, icon, where);
    button.add<Button>();
    button.add<KeyBinding>(key);
    return button;
}

SceneObject& addHoldButton(SceneObject& parent, std::string_view name, art::Icon icon, const Placement& where,
                           Key key) {
    SceneObject& button = addPicture(parent, name, icon, where);
    button.add<HoldButton>();
    button.add<KeyBinding>(key, KeyBinding::Press::hold);
    return button;
}

SceneObject& addHint(SceneObject& parent, std::string_view name, std::string text, int row) {
    // The offset counts up from the bottom edge: row 0 lies at 130 and row 1 at 200. As each is 70
    // high, neighbouring rows touch without overlapping.
    return addText(parent, name, std::move(text), 26,
                   {.anchor = anchor::bottom, .offset = {0, 130 + 70 * row}, .size = {560, 70}});
}

SceneObject& addLabel(SceneObject& parent, std::string_view name, std::string text) {
    return addText(parent, name, std::move(text), 24, {.offset = {0, -52}, .size = {520, 36}});
}

}  // namespace scenes::hud
