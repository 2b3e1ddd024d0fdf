/*
 * Builds the options as two sibling pages, one for the background panel and one for the controls,
 * laid over each other by a shared placement. Each control gets a script beside it, and the
 * scripts hold references to the controls and remarks they work with. Remarks start off, and
 * several share one spot, so the scripts must show no more than one of them at a time. Both pages
 * are switched off at the end, and the caller gets them together with the Continue button.
 */
#include "scenes/front/options_panel.h"

#include "frontend/menu/settings_controls.h"

namespace scenes::front {
namespace {

using namespace frontend;

constexpr Placement panelPlace = box(36, 24, 690, 672);
// The panel is 690 wide, so two margins of 42 leave 606, and a column is 303.
constexpr float margin = 42, width = 606, column = width / 2;

// The name serves both as the caption in the left column and as the name of the dropdown's object
// in the right one. The index counts entries from 0.
Dropdown& addChoice(SceneObject& panel, std::string_view name, float top, std::vector<std::string> entries, int index) {
    addText(panel, std::string(name), Type::label, box(margin, top, column, controlHeight));
    return addGroup(panel, name, box(margin + column, top, column, controlHeight))
        .add<Dropdown>(std::move(entries), index);
}

/// Off, for a script to show.
SceneObject& addRemark(SceneObject& panel, float top, std::string text) {
    SceneObject& remark = addText(panel, std::move(text), Type::aside, box(margin, top, width, 56));
    remark.setActive(false);
    return remark;
}

// The cell is a column and a row, not a position: {1, 1} begins at 42 + 303 = 345 from the left
// and 172 + 72 = 244 from the top. The 8 taken off the width keeps neighbours apart.
Toggle& addSwitch(SceneObject& panel, std::string_view name, std::string caption, Vec2 cell, bool on = false) {
    const Placement where = box(margin + cell.x * column, 172 + cell.y * controlHeight, column - 8, controlHeight);
    return addToggle(panel, name, std::move(caption), where, on);
}

void addDifficulty(SceneObject& panel) {
    Dropdown& choice = addChoice(panel, "Difficulty", 28, {"Extreme", "Hard", "Normal", "Easy", "Practise"}, 2);
    auto& options = choice.self().add<dropDownOptions>();
    options.dropdownOptions = choice;
    // The chosen index is dropped here; diffOptions takes no argument, so the dropdown has to be
    // set on the script first.
    choice.onChange([options = Ref(options)](int) { options->diffOptions(); });

    auto& check = panel.add<DiffEasyTextCheck>();
    // All five remarks lie at 110 to 166, just above the first row of switches at 172.
    const auto remark = [&](std::string text) -> SceneObject& { return addRemark(panel, 110, std::move(text)); };
    check.diffExtremeText =
        remark("She is at her fastest and hardly stays down. More boards creak. Fog and locks are forced on.");
    check.diffHardText = remark("She runs faster, sees farther and is back on her feet sooner.");
    check.diffNormalText = remark("She hears what you drop and the boards that creak. The house as it was meant.");
    check.diffEasyText = remark("She is slower and short of sight, and no floorboard creaks.");
    check.diffPractiseText = remark("She is not at home. Learn the house in peace.");
    check.darkerToggle = addSwitch(panel, "DarkerFog", "Darker fog", {0, 0});
    check.darkerToggle->self().add<FogOnOff>();
    check.extraLockToggle = addSwitch(panel, "ExtraLocks", "Extra locks", {1, 0});
    check.extraLockToggle->self().add<LocksOnOff>();
}

// The control ends at 358 + 72 = 430, the remarks take 440 to 496 and the Continue button starts
// at 546. Entry 1, Medium, is chosen at first. Low has no remark.
void addGraphics(SceneObject& panel) {
    // Its list opens downward, three rows deep, and must stay on the panel.
    Dropdown& choice = addChoice(panel, "Graphics", 358, {"Low", "Medium", "High"}, 1);
    auto& graphics = choice.self().add<graphicsSettings>();
    graphics.dropdownOptions = choice;
    graphics.varningTextMedium = addRemark(panel, 440, "If the picture stutters, choose Low.");
    graphics.varningTextHigh = addRemark(panel, 440, "Smooth edges and sharper floors. It needs a fast device.");
    choice.onChange([graphics = Ref(graphics)](int level) { graphics->SetQuality(level); });
}

}  // namespace

OptionsPanel addOptionsPanel(SceneObject& parent, SceneObject& music) {
    OptionsPanel options{.background = addPage(parent, "OptionsBackground"),
                         .controls = addPage(parent, "OptionButtons")};
    addPanel(*options.background, panelPlace);
    SceneObject& panel = addGroup(*options.controls, "Settings", panelPlace);
    addDifficulty(panel);
    // An assignment evaluates its right side first, so the remark becomes a child of the panel
    // before the switch does.
    addSwitch(panel, "Nightmare", "Nightmare", {0, 1}).self().add<nightmareOnOff>().extraScaryText =
        addRemark(panel, 320, "The walls rot and bleed. Not for everyone.");
    addSwitch(panel, "Music", "Music", {1, 1}, true).self().add<ClickOnOffMusic>().musicHolder = music;
    addGraphics(panel);
    options.continueButton = addButton(panel, "ContinueButton", "Continue", box(margin, 546, width, 84));
    options.background->setActive(false);
    options.controls->setActive(false);
    return options;
}

}  // namespace scenes::front
