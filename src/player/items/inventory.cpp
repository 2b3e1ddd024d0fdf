/*
 * Keeps the one item in hand as a set of flags and finds the rest about it, such as model, label
 * and template, through `kindOf`. A drop empties the hand with `useUp`, spawns the lying copy,
 * then lets `letGoOf` undo what that item had switched on elsewhere. Laying the plank empties the
 * hand in the same way but spawns nothing. Texts are cleared by a shared timer, which `onFrame`
 * counts and other methods start.
 */
#include "player/items/inventory.h"

#include "antagonist/vorma.h"
#include "house/car/readiness.h"
#include "player/items/item_table.h"

namespace player {
namespace {

using H = HandParts;

// `NoText` hides just what is listed here, so a hint added to `HandParts` has to be added here as
// well. `emptyBowlText` is left out because it goes with the labels, in `NoObjectText`.
constexpr H::Field hints[] = {&H::NeedhangLockKeyText,      &H::NeedhammerText,        &H::NeedsafeKeyText,
                              &H::NeedAvbitarTongText,      &H::NeedHusnyckelText,     &H::NeedpadlockCodeText,
                              &H::NeedCrossbowText,         &H::CantopenDoorYetText,   &H::NeedweaponKeyText,
                              &H::NeedscrewdriverText,      &H::NeedbatteryText,       &H::missinTavelbitarText,
                              &H::NeedplayhouseKeyText,     &H::cutThingsHereText,     &H::SomethingMissingHereText,
                              &H::somethingInsideMelonText, &H::NeedWinchhandleText,   &H::NeedFindSwitchText,
                              &H::NeedShotgunText,          &H::ShotgunLoadedText,     &H::NeedcarKeyText,
                              &H::NeedCarBatteryText,       &H::NeedGasolineText,      &H::NeedEnginePartText,
                              &H::NeedWrenchText,           &H::NeedSparkPlugText,     &H::emptyPlateText,
                              &H::NeedSpecialKeyText,       &H::NeedRemoteControlText, &H::MaybePutSomethingHereText,
                              &H::MaybeUsePlanksText};

}  // namespace

void InventoryController::onFrame() {
    if (!runsOut(textTimerOnOff, textTimer, frameTime())) return;
    NoText();
    NoObjectText();
}

bool InventoryController::holds(Item item) const {
    // The test for `fillsHand` must come first: arrow and ammo have a null `have`, which must not
    // be dereferenced.
    return fillsHand(item) && this->*kindOf(item).have;
}

std::optional<Item> InventoryController::held() const {
    // Goes in enum order, so if two flags were ever set, the earlier item would be the one
    // dropped.
    for (Item item : allItems) {
        if (holds(item)) return item;
    }
    return std::nullopt;
}

// The item must be one that fills the hand, since the others have no model or flag in the table.
// Flags and buttons outside the hand stay as they are; a drop clears those in `letGoOf`.
void InventoryController::useUp(Item item) {
    const ItemKind& kind = kindOf(item);
    (this->*kind.inHand)->setActive(false);
    this->*kind.have = false;
    dropObjectButton->setActive(false);
}

void InventoryController::CheckInventory() {
    dropObjectButton->setActive(false);
    if (const auto item = held()) {
        useUp(*item);
        instantiate(this->*kindOf(*item).dropped, (item == Item::freezeTrap ? dropPointFreezeTrap : dropPoint)->pose());
        letGoOf(*item);
    }
    // Set even when the hand was empty. The count is not reset, so if it already stood at 2
    // seconds, the texts go after about one more.
    textTimerOnOff = true;
}

void InventoryController::letGoOf(Item item) {
    switch (item) {
        case Item::armborst:
            setShown(arrowButton, false);
            setShown(shootArrowRay, false);
            // A loaded crossbow leaves its arrow lying beside it and is unloaded; an unloaded one
            // drops alone.
            if (!armborstArrowOK) break;
            instantiate(newArrow, dropPoint->pose());
            haveArrow = armborstArrowOK = false;
            break;
        case Item::oldShotgun:
            setShown(shootButton, false);
            setShown(shootRay, false);
            break;
        case Item::planka: setShown(placeObjectButton, false); break;
        case Item::teddy: Vorma->get<antagonist::EnemyAIVorma>().playerHaveTeddy = false; break;
        case Item::carKey: gameController->get<house::checkTheCar>().playerHaveCarKey = false; break;
        case Item::pepperspray: setShown(sprayButton, false); break;
        case Item::remote: setShown(useRemoteButton, false); break;
        default: break;
    }
}

void InventoryController::placePlankaHole() {
    // The optional objects below are used without a test, so the flag may be set only where the
    // scene has them.
    if (!plankaHighlighted) return;
    highlightedPlanka->setActive(false);
    highlightedPlankaTrigger->setActive(false);
    plankaHole->setActive(true);
    plankaHighlighted = false;
    useUp(Item::planka);
    placeObjectButton->setActive(false);
    mittenRing->setActive(false);
}

void InventoryController::NoText() {
    for (Field hint : hints) (this->*hint)->setActive(false);
}

void InventoryController::NoObjectText() {
    pickUpButton->setActive(false);
    mittenRing->setActive(false);
    emptyBowlText->setActive(false);
    for (Item item : allItems) {
        // Some items, such as the vases, have no label. The painting pieces share one, which is
        // simply hidden several times.
        if (Field label = kindOf(item).label) (this->*label)->setActive(false);
    }
}

void InventoryController::PlanktextTimer() {
    MaybeUsePlanksText->setActive(true);
    textTimerOnOff = true;
}

void dropObjects::onStart() {
    btn1->onClick([this] {
        auto& inventory = gameController->get<InventoryController>();
        inventory.CheckInventory();
        inventory.NoObjectText();
    });
}

}  // namespace player
