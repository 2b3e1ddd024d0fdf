/*
 * Fills the text fields of HandParts with HUD objects in two passes. The first makes a hint for
 * each row of the table below. The second makes a label for the items whose kind names a label
 * field, and takes the words from the catalogue. No text is shown from here: the widgets come
 * switched off, and the fields are how other code reaches them.
 */
#include "scenes/items/texts.h"

#include <fmt/format.h>

#include "player/items/item_table.h"
#include "scenes/hud/widgets.h"
#include "scenes/items/catalogue.h"

namespace scenes {
namespace {

using H = player::HandParts;

// Each row pairs a pointer to a member of HandParts with the text that goes there, so one loop can
// fill fields of different names, and a new hint needs just a new row here. The object's name
// repeats the field's name. Rows that leave out the last number get 0 and share one place on the
// screen, so two of those showing at once would cover each other.
constexpr struct {
    H::Field field;
    std::string_view name, words;
    int row = 0;  ///< those that can show beside another hint lie higher
} hints[] = {
    {&H::NeedhangLockKeyText, "NeedhangLockKeyText", "A padlock. I need the padlock key."},
    {&H::NeedhammerText, "NeedhammerText", "A hammer would deal with this."},
    {&H::NeedsafeKeyText, "NeedsafeKeyText", "Locked. I need the safe key."},
    {&H::NeedAvbitarTongText, "NeedAvbitarTongText", "I need something to cut this cable with."},
    {&H::NeedHusnyckelText, "NeedHusnyckelText", "The way out. I need the front door key."},
    {&H::NeedpadlockCodeText, "NeedpadlockCodeText", "I need the code. It must be written down somewhere."},
    {&H::NeedCrossbowText, "NeedCrossbowText", "This dart is no use without a crossbow."},
    {&H::CantopenDoorYetText, "CantopenDoorYetText", "The key turns, but other locks still hold the door."},
    {&H::NeedweaponKeyText, "NeedweaponKeyText", "Locked. I need the weapon cabinet key."},
    {&H::NeedscrewdriverText, "NeedscrewdriverText", "Screwed tight. I need a screwdriver."},
    {&H::NeedbatteryText, "NeedbatteryText", "This lock has no power. It needs a battery."},
    {&H::missinTavelbitarText, "missinTavelbitarText", "The picture was cut in four. Pieces are missing."},
    {&H::NeedplayhouseKeyText, "NeedplayhouseKeyText", "I need the playhouse key."},
    {&H::cutThingsHereText, "cutThingsHereText", "Something large and round could be cut open here."},
    {&H::SomethingMissingHereText, "SomethingMissingHereText", "Two axles. Each one needs a cogwheel."},
    {&H::somethingInsideMelonText, "somethingInsideMelonText", "Something rattles inside. I have to cut it open.", 1},
    {&H::NeedWinchhandleText, "NeedWinchhandleText", "The winch has lost its crank."},
    {&H::NeedFindSwitchText, "NeedFindSwitchText", "A motor holds this bolt. Its lever must be elsewhere."},
    {&H::NeedShotgunText, "NeedShotgunText", "These shells are no use without a shotgun."},
    {&H::ShotgunLoadedText, "ShotgunLoadedText", "The shotgun is already loaded."},
    {&H::NeedcarKeyText, "NeedcarKeyText", "I need the car key."},
    {&H::NeedCarBatteryText, "NeedCarBatteryText", "The car battery is missing."},
    {&H::NeedGasolineText, "NeedGasolineText", "The tank is dry. I need a can of petrol."},
    {&H::NeedEnginePartText, "NeedEnginePartText", "A big part of the engine is missing."},
    {&H::NeedWrenchText, "NeedWrenchText", "These bolts are loose. I need a wrench."},
    {&H::NeedSparkPlugText, "NeedSparkPlugText", "A spark plug is missing."},
    {&H::emptyPlateText, "emptyPlateText", "An empty plate. Something up here eats meat."},
    {&H::NeedSpecialKeyText, "NeedSpecialKeyText", "The keyhole is shaped like a spider. I need its key."},
    {&H::NeedRemoteControlText, "NeedRemoteControlText", "No keyhole. It opens by remote control."},
    {&H::MaybePutSomethingHereText, "MaybePutSomethingHereText", "There is a gap here, just the size of a book."},
    {&H::MaybeUsePlanksText, "MaybeUsePlanksText", "Too wide. A plank would reach.", 1},
    {&H::emptyBowlText, "emptyBowlText", "Empty. The crow wants bird seed.", 1},
};

}  // namespace

void addItemTexts(platform::SceneObject& parent, player::HandParts& parts) {
    // The words are copied into a string of their own for the widget, and the new object replaces
    // whatever the field referred to before.
    for (const auto& hint : hints)
        parts.*hint.field = hud::addHint(parent, hint.name, std::string(hint.words), hint.row);

    for (Item item : player::allItems) {
        // Also a pointer to a member; it is null for an item that has no label.
        const H::Field label = player::kindOf(item).label;
        // A field that is already filled is left alone, because items may share one. The first of
        // them in the order of allItems then supplies both the words and the object's name. It
        // also means that a second call with the same `parts` would make the hints anew but no
        // labels.
        if (!label || parts.*label) continue;
        const ItemLook& look = lookOf(item);
        // The hammer's label object, for example, is called "hammer_label". The formatted name is
        // a temporary that lives until the end of this statement.
        parts.*label = hud::addLabel(parent, fmt::format("{}_label", look.name), std::string(look.label));
    }
}

}  // namespace scenes
