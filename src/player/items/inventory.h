#pragma once

#include <optional>

#include "platform/ui/control.h"
#include "player/items/hand_parts.h"
#include "player/items/item.h"

namespace player {

/// What the player holds: one item at most. It lives on "GameController", and lasts from day to day.
class InventoryController : public ScriptComponent, public HandParts {
public:
    bool haveAvbitare = false, haveHammare = false, havevas = false, havesafeKey = false, haveexitKey = false,
         havehanglockKey = false, havepadlockCode = false, havearmborst = false, haveweaponKey = false,
         havescrewdriver = false, haveplanka = false, havebattery = false, havetb1 = false, havetb2 = false,
         havetb3 = false, havetb4 = false, havevas2 = false, haveplayhouseKey = false, havemelon = false,
         haveteddy = false, havekugg1 = false, havekugg2 = false, havemessage = false, havebrunnsvev = false,
         haveoldShotgun = false, havegunDel1 = false, havegunDel2 = false, havegunDel3 = false, havecarKey = false,
         havetopplock = false, havecarbattery = false, havegascan = false, havewrench = false, havesparkplug = false,
         havemeat = false, havespecialkey = false, havebook = false, havepepperspray = false, haveremote = false,
         havebirdSeed = false, havefreezeTrap = false;
    bool haveArrow = false, armborstArrowOK = false;  ///< the crossbow is loaded

    /// What is left lying when the item is dropped.
    ObjectTemplate newAvbitare, newHammare, newvas, newsafeKey, newexitKey, newhanglockKey, newpadlockCode, newarmborst,
        newweaponKey, newscrewdriver, newplanka, newbattery, newtb1, newtb2, newtb3, newtb4, newvas2, newplayhouseKey,
        newmelon, newteddy, newkugg1, newkugg2, newmessage, newbrunnsvev, newoldShotgun, newgunDel1, newgunDel2,
        newgunDel3, newcarKey, newtopplock, newcarbattery, newgascan, newwrench, newsparkplug, newmeat, newspecialkey,
        newbook, newpepperspray, newremote, newbirdSeed, newfreezeTrap, newArrow;
    Ref<SceneObject> dropPointFreezeTrap;

    bool plankaHighlighted = false;  ///< he stands by the hole in the loft floor, holding the plank
    OptionalRef<SceneObject> placeObjectButton, highlightedPlanka, highlightedPlankaTrigger, plankaHole;

    bool textTimerOnOff = false;
    float textTimer = 0;

    void onFrame() override;

    bool holds(Item item) const;
    std::optional<Item> held() const;
    /// Drops what he holds.
    void CheckInventory();
    /// The item leaves his hand, and nothing falls.
    void useUp(Item item);
    /// Lays the plank over the hole, if he stands there with it.
    void placePlankaHole();

    /// Hides the hints.
    void NoText();
    /// Hides the labels, the ring and the pick-up button.
    void NoObjectText();
    /// Suggests a plank.
    void PlanktextTimer();

private:
    void letGoOf(Item item);
};

/// The drop button.
class dropObjects : public ScriptComponent {
public:
    Ref<SceneObject> gameController;
    Ref<Button> btn1;

    void onStart() override;
};

}  // namespace player
