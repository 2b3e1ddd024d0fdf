#pragma once

#include "common/script.h"

namespace player {

/// The objects that `PickUp` shows and `InventoryController` hides. Both scripts hold the same ones.
struct HandParts {
    using Field = Ref<SceneObject> HandParts::*;

    Ref<SceneObject> gameController, Vorma;
    Ref<SceneObject> dropPoint;
    Ref<SceneObject> pickUpButton, dropObjectButton;
    Ref<SceneObject> mittenRing;  ///< round the crosshair

    /// What comes and goes with a weapon or the remote control.
    OptionalRef<SceneObject> arrowButton, shootArrowRay, shootButton, shootRay, sprayButton, useRemoteButton;

    /// The models in his hand.
    Ref<SceneObject> avbitare, hammare, vas, safeKey, exitKey, hanglockKey, padlockCode, armborst, weaponKey,
        screwdriver, planka, battery, tb1, tb2, tb3, tb4, vas2, playhouseKey, melon, teddy, kugg1, kugg2, message,
        brunnsvev, oldShotgun, gunDel1, gunDel2, gunDel3, carKey, topplock, carbattery, gascan, wrench, sparkplug, meat,
        specialkey, book, pepperspray, remote, birdSeed, freezeTrap;

    /// Hints: what a thing wants.
    Ref<SceneObject> NeedhangLockKeyText, NeedhammerText, NeedsafeKeyText, NeedAvbitarTongText, NeedHusnyckelText,
        NeedpadlockCodeText, NeedCrossbowText, CantopenDoorYetText, NeedweaponKeyText, NeedscrewdriverText,
        NeedbatteryText, missinTavelbitarText, NeedplayhouseKeyText, cutThingsHereText, SomethingMissingHereText,
        somethingInsideMelonText, NeedWinchhandleText, NeedFindSwitchText, NeedShotgunText, ShotgunLoadedText,
        NeedcarKeyText, NeedCarBatteryText, NeedGasolineText, NeedEnginePartText, NeedWrenchText, NeedSparkPlugText,
        emptyPlateText, NeedSpecialKeyText, NeedRemoteControlText, MaybePutSomethingHereText, MaybeUsePlanksText;
    Ref<SceneObject> emptyBowlText;  ///< a hint that goes with the labels

    /// Labels: the name of the item in view.
    Ref<SceneObject> hangLockKeyText, hammerText, safeKeyText, AvbitarTongText, HusnyckelText, padlockCodeText,
        CrossbowText, TranquilizerDartText, weaponKeyText, screwdriverText, plankText, batteryText, tavelbitText,
        playhouseKeyText, melonText, teddyText, cogwheelText, winchhandleText, PartOfShotgunText, ShotgunText, AmmoText,
        carKeyText, EnginePartText, SparkPlugText, GasolineCanText, CarBatteryText, WrenchText, MeatText,
        specialKeyText, bookText, peppersprayText, RemoteControlText, BirdSeedText, freezeTrapText;
};

/// Shows or hides an object that the scene may have left out.
inline void setShown(const OptionalRef<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace player
