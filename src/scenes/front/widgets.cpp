/*
 * Makes interface pieces by nesting scene objects: addGroup creates a child with a rectangle, and
 * the other builders add images, text and controls on top of it. Some return the object, for
 * switching on and off or for adding scripts, and others the component, for wiring; self() and get
 * lead from one to the other. The last function registers a named view and lets the interface run
 * briefly before it is shown.
 */
#include "scenes/front/widgets.h"

#include "art/interface/icons.h"
#include "art/interface/theme.h"
#include "art/interface/title.h"
#include "platform/render/viewpoint.h"
#include "platform/ui/key_binding.h"

namespace scenes::front {
namespace {

// Fixes size, alignment and colour for each kind of text in one place, so callers choose a role
// and not a look.
TextStyle styleOf(Type type) {
    const Color ink = rgb(art::interfaceInk), faded = rgb(0xb0a792);
    switch (type) {
        case Type::heading: return {38, anchor::left, ink};
        case Type::centredHeading: return {38, anchor::centre, ink};
        case Type::label: return {28, anchor::left, ink};
        case Type::centredLabel: return {28, anchor::centre, ink};
        case Type::prose: return {22, anchor::topLeft, ink};
        case Type::aside: return {20, anchor::topLeft, faded};
        case Type::centredAside: return {22, anchor::centre, faded};
    }
    // All seven kinds return above, so this serves only a value outside the enumeration.
    return {};
}

Sprite plate(const SceneObject& object, art::Plate which) {
    return art::plate(object.scene().app().assets(), which);
}

/// All of the parent but a margin at the left.
constexpr Placement indented(float margin) {
    // A negative size is taken off the stretched width, and the right anchor leaves the gap at the
    // left: a margin of 68 in a row 295 wide leaves 227 for the text.
    return {.anchor = anchor::right, .size = {-margin, 0}, .stretch = {1, 1}};
}

}  // namespace

SceneObject& addGroup(SceneObject& parent, std::string_view name, const Placement& where) {
    SceneObject& group = parent.addChild(name);
    group.add<UiRect>(where);
    return group;
}

// The height is fixed at the reference screen's, while the width follows the parent up to the
// limit set by most.
SceneObject& addPage(SceneObject& parent, std::string_view name) {
    // A screen narrower than the reference one shows the middle of it, as wide as the screen.
    return addGroup(parent, name, {.size = {0, referenceScreen.y}, .stretch = {1, 0}, .most = referenceScreen});
}

SceneObject& addVeil(SceneObject& parent, std::string_view name, float opacity, int order) {
    SceneObject& veil = addGroup(parent, name, {.stretch = {1, 1}, .order = order});
    veil.setActive(false);
    // With no sprite the image is plain black, and the opacity is how much it hides: 0.85 lets 15
    // percent of the scene through.
    veil.add<Image>(Sprite(), Color(0, 0, 0, opacity));
    veil.add<TouchShield>();
    veil.add<MenuPanel>();
    return veil;
}

SceneObject& addPanel(SceneObject& parent, const Placement& where) {
    SceneObject& panel = addGroup(parent, "Panel", where);
    panel.add<Image>(plate(panel, art::Plate::panel));
    return panel;
}

Image& addPicture(SceneObject& parent, std::string_view name, const TextureRecipe& picture, const Placement& where) {
    return addGroup(parent, name, where).add<Image>(parent.scene().load(picture));
}

// Returns the object, so that a caller can switch the text off or add a script; the component is
// reached with get<Text>().
SceneObject& addText(SceneObject& parent, std::string text, Type type, const Placement& where) {
    SceneObject& object = addGroup(parent, "Text", where);
    object.add<Text>(std::move(text), styleOf(type));
    return object;
}

// The button component goes on last, when the plate and the caption are already in place.
Button& addButton(SceneObject& parent, std::string_view name, std::string caption, const Placement& where) {
    SceneObject& button = addGroup(parent, name, where);
    button.add<Image>(plate(button, art::Plate::button));
    addText(button, std::move(caption), Type::centredLabel, fillParent);
    return button.add<Button>();
}

Button& addMenuLine(SceneObject& parent, std::string_view name, std::string caption, const Placement& where) {
    SceneObject& line = addPicture(parent, name, art::title::menuStrip(), where).self();
    addText(line, std::move(caption), Type::heading, indented(14));
    return line.add<Button>();
}

// Uses the same strip and the same indent of 14 as addMenuLine, so the two look alike. It has no
// Button; the caller adds its own script to the returned object.
SceneObject& addTextureLine(SceneObject& parent, std::string_view name, std::string caption, const Placement& where) {
    SceneObject& line = addGroup(parent, name, where);
    line.add<ScreenTexture>(parent.scene().load(art::title::menuStrip()));
    addText(line, std::move(caption), Type::heading, indented(14));
    // So that it answers the pointer and a press as its neighbours do.
    line.add<HoldButton>();
    return line;
}

// The tick lies inside the box with 5 to spare on each side, and the caption starts at 68, which
// is 16 past the box. The toggle sits on the whole row, not on the box, and is handed the tick's
// image to work with.
Toggle& addToggle(SceneObject& parent, std::string_view name, std::string caption, const Placement& where, bool on) {
    SceneObject& row = addGroup(parent, name, where);
    SceneObject& square = addGroup(row, "Box", {.anchor = anchor::left, .size = {52, 52}});
    square.add<Image>(plate(square, art::Plate::button));
    Image& tick = addPicture(square, "Tick", art::icon(art::Icon::tick), {.size = {42, 42}});
    addText(row, std::move(caption), Type::label, indented(68));
    return row.add<Toggle>(tick, on);
}

// Whatever the callback refers to must still exist when the view is prepared, not just now. It
// must also hold something to call, as an empty std::function throws when invoked.
void addScreenView(SceneObject& object, std::string_view name, std::function<void(Application&)> prepare) {
    auto& view = object.add<Viewpoint>("screen-" + std::string(name));
    view.showsInterface = view.usesGameCamera = true;
    // The steps come after the callback, so that what it has just switched on or built gets three
    // updates before the picture.
    view.prepare = [prepare = std::move(prepare)](Application& app) {
        prepare(app);
        for (int frame = 0; frame < 3; ++frame) app.advance(Clock::physicsStep);
    };
}

}  // namespace scenes::front
