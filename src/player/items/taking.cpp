/*
 * Carries out the picking up of whatever item the player points at. answerItem shows the offer and
 * waits for a press. Most items then go through takeInHand, which sets the inventory flag, shows
 * the model in hand and lets ready set up whatever is special to the item. Arrows and shells go to
 * takeArrow and takeShells instead, since they load a weapon already held.
 */
#include "antagonist/vorma.h"
#include "daycycle/sound/sound_bank.h"
#include "house/car/readiness.h"
#include "player/items/item_table.h"
#include "player/items/pick_up.h"
#include "player/weapons/pepper_spray.h"

namespace player {
namespace {

// Gives a pointer to the member, not a clip, so the choice needs no PickUp instance; takeInHand
// applies it to itself.
SoundClip PickUp::*liftingSound(Item item) {
    switch (item) {
        case Item::safeKey:
        case Item::exitKey:
        case Item::hanglockKey:
        case Item::playhouseKey: return &PickUp::plockaUppNyckel;
        case Item::armborst: return &PickUp::plockaUppCrossbow;
        case Item::teddy: return &PickUp::pickUpTeddy;
        case Item::gascan: return &PickUp::pickUpGascan;
        default: return &PickUp::plockaUppObject;
    }
}

}  // namespace

void PickUp::answerItem(Item item, SceneObject& target) {
    offer();
    if (const Field label = kindOf(item).label) (this->*label)->setActive(true);
    if (!takePress()) return;

    // These two may refuse the pick-up, so they destroy the target themselves, and only once they
    // accept it.
    if (item == Item::arrow) return takeArrow(target);
    if (item == Item::ammo) return takeShells(target);
    target.destroy();
    takeInHand(item);
}

void PickUp::takeInHand(Item item) {
    const ItemKind& kind = kindOf(item);
    // Runs before the new item's flag is set, so the check sees the inventory as it was before
    // this pick-up.
    inventory().CheckInventory();
    inventory().*kind.have = true;
    (this->*kind.inHand)->setActive(true);
    ready(item);
    dropObjectButton->setActive(true);
    mittenRing->setActive(false);
    if (kind.label) (this->*kind.label)->setActive(false);
    sound(this->*liftingSound(item));
}

void PickUp::ready(Item item) {
    switch (item) {
        case Item::armborst: showCrossbowLoaded(false); break;
        case Item::oldShotgun: readyShotgun(); break;
        case Item::melon:
            textTimer = 0;
            // The exchange lets the hint through on the first melon pick-up only; the timer above
            // is reset on each one.
            if (!std::exchange(haveSeenMelonText, true)) addHint(*somethingInsideMelonText);
            break;
        case Item::teddy: Vorma->get<antagonist::EnemyAIVorma>().playerHaveTeddy = true; break;
        case Item::carKey: gameController->get<house::checkTheCar>().playerHaveCarKey = true; break;
        case Item::pepperspray:
            if (sprayButton) sprayButton->get<sprayPepper>().sprayTime = false;
            setShown(sprayParticle, false);
            setShown(sprayButton, true);
            break;
        case Item::remote: setShown(useRemoteButton, true); break;
        default: break;
    }
}

void PickUp::readyShotgun() {
    // oldShotgunLoaded outlives a drop: a gun put down loaded comes back with its shoot button,
    // the Load clip and the loaded sound.
    showShotgunLoaded(oldShotgunLoaded);
    auto& bank = soundHolder->get<daycycle::soundEffects>();
    oldShotgunLoaded ? bank.loadedPickup() : bank.emptyShotgun();
}

void PickUp::showShotgunLoaded(bool loaded) {
    ammo->setActive(loaded);
    setShown(shootButton, loaded);
    setShown(shootRay, loaded);
    oldShotgunAnim->get<ClipAnimation>().play(loaded ? "Load" : "OpenEmpty");
}

void PickUp::showCrossbowLoaded(bool loaded) {
    setShown(arrowButton, loaded);
    arrowArmborst->setActive(loaded);
    Armborstladdad->setActive(loaded);
    ArmborstOladdad->setActive(!loaded);
}

void PickUp::takeArrow(SceneObject& arrow) {
    InventoryController& held = inventory();
    if (!held.havearmborst) {
        held.NoText();
        return addHint(*NeedCrossbowText);
    }
    // The old value is kept for the end of the method, because the flag is true from here on
    // whether or not a bolt was already in place.
    const bool wasLoaded = std::exchange(held.haveArrow, true);
    held.armborstArrowOK = true;
    arrow.destroy();
    showCrossbowLoaded(true);
    setShown(shootArrowRay, true);
    mittenRing->setActive(false);
    TranquilizerDartText->setActive(false);
    sound(plockaUppObject);

    // A second bolt isn't lost: the one picked up was destroyed above, and a new one appears at
    // the drop point in its place.
    if (wasLoaded) {
        instantiate(newArrow, dropPoint->pose());
    } else {
        soundHolder->get<daycycle::soundEffects>().CrossbowLoad();
    }
}

void PickUp::takeShells(SceneObject& shells) {
    if (!inventory().haveoldShotgun) {
        inventory().NoText();
        return addHint(*NeedShotgunText);
    }
    // Shells offered to a loaded gun stay where they lie, as this returns before they are
    // destroyed.
    if (std::exchange(oldShotgunLoaded, true)) return addHint(*ShotgunLoadedText);

    shells.destroy();
    showShotgunLoaded(true);
    mittenRing->setActive(false);
    AmmoText->setActive(false);
    sound(plockaUppObject);
    soundHolder->get<daycycle::soundEffects>().loadShotgun();
}

}  // namespace player
