#pragma once

#include <span>

#include "player/items/inventory.h"

namespace player {

/// The player's hands. By the tag of what he looks at it offers the pick-up button, and on a press it takes the item
/// or uses the one that he holds. A press that finds nothing to act on stays pending.
class PickUp : public ScriptComponent, public HandParts {
public:
    static constexpr float reach = 5;

    /// Inverted as it starts: what the look passes through.
    LayerMask layerMask = layerBit(layers::player);
    bool playerTaken = false;  ///< caught, or escaping
    bool pickUp = false;       ///< a press is pending
    bool playSound = false;    ///< a use is under way in this frame
    bool dropObject = false;
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool oldShotgunLoaded = false;  ///< kept here, so that it outlasts a drop
    bool haveSeenMelonText = false;
    bool playerInPrison = false;
    bool kugg1OK = false, kugg2OK = false;  ///< mounted

    Ref<SceneObject> SeeRay, soundHolder, VormaStartPos;

    Ref<SceneObject> arrowArmborst;                    ///< the bolt on the crossbow
    Ref<SceneObject> Armborstladdad, ArmborstOladdad;  ///< the bow drawn, and slack
    ObjectTemplate newArrow;
    Ref<SceneObject> oldShotgunAnim;  ///< has the clips "Load" and "OpenEmpty"
    Ref<SceneObject> ammo;            ///< the shells in the breech
    OptionalRef<SceneObject> sprayParticle;

    // The exit door. Each lamp carries a MeshRenderer, which is tinted.
    Ref<SceneObject> LampaDoor1, LampaDoor2, avklipptKabel, avklipptKabelCellar, Bom, DdoorLock;
    Ref<SceneObject> batterySpak, batteryOnPlace, extremeLockOn, extremeLockOff;

    // Other locks.
    Ref<SceneObject> doorRayHolder;
    Ref<SceneObject> playhouseDoor, specialkeyLock, specialkeyDoor, specialkeyInPlace;

    // The cell.
    OptionalRef<SceneObject> kamera, kameraBroken, kameraSeeTrigger, galler, gallerColliders, prisonDoor;

    // Mechanisms indoors.
    OptionalRef<SceneObject> fan, fanCollider, KabelVind, avklipptKabelVind, skruvPlatta;
    Ref<SceneObject> secretWall, bookInPlace;  ///< the wall of books, and the book seen in its gap

    // The yard.
    OptionalRef<SceneObject> skruvPlattaOutside;
    Ref<SceneObject> kugg1inPlace, kugg2inPlace;  ///< the cogwheels as seen mounted
    Ref<SceneObject> playHouseLucka;              ///< the toy cupboard, whose clip "openToyLock" opens its hatch
    OptionalRef<SceneObject> brunnsvevInPlace, brunnsvevsHolder;

    // The guillotine.
    Ref<SceneObject> giljoCutArea, melonInPlace, giljotin;

    // The car.
    Ref<SceneObject> topplockInPlace, carbatteryInPlace, sparkPlugInPlace, sparkPlugCable;

    // The creatures.
    Ref<SceneObject> spider, meatOnPlate, spiderTrigger;
    OptionalRef<SceneObject> crow;

    SoundClip plockaUppObject, plockaUppNyckel, plockaUppCrossbow, pickUpTeddy, pickUpGascan;
    SoundClip klippKabel, taBortPlanka, doorLocked, safeDoordoorLocked, safeDoorOpen, vapenDoorOpen, hitCam,
        placeBattery, drarIspak, vind2Lockopen, vind2Dooropen;
    SoundClip placeMelon, placebrunnsvev, skruva, meatPlate, fillSeed;

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;
    /// Ends a use.
    void audio() { playSound = false; }

    /// Drops what he holds and puts that item, which must fill the hand, in its place.
    void takeInHand(Item item);

private:
    /// Something that the held item is used on.
    struct Use {
        std::string_view tag;
        void (PickUp::*action)(SceneObject& target) = nullptr;
        std::optional<Item> needs{};
        Field hint = nullptr;  ///< shown when he does not hold that
        SoundClip PickUp::*refusal = nullptr;
    };
    static std::span<const Use> lockUses();
    static std::span<const Use> mechanismUses();

    void lookAhead();
    void answerItem(Item item, SceneObject& target);
    bool answerUse(SceneObject& target);
    void answerOther(const SceneObject& target);
    void answerPainting();

    void ready(Item item);
    void readyShotgun();
    void showShotgunLoaded(bool loaded);
    void showCrossbowLoaded(bool loaded);
    void takeArrow(SceneObject& arrow);
    void takeShells(SceneObject& shells);

    void cutHallCable(SceneObject& cable);
    void cutCellarCable(SceneObject& cable);
    void cutDoorCable(SceneObject& cable, SceneObject& lamp, SceneObject& cutEnds);
    void pryDoorPlank(SceneObject& plank);
    void tryExitDoor(SceneObject& door);
    void openBarPadlock(SceneObject& padlock);
    void openGaragePadlock(SceneObject& padlock);
    void openPlayhousePadlock(SceneObject& padlock);
    void openCodePadlock(SceneObject& padlock);
    void springPadlock(SceneObject& padlock);
    void tryBatteryLock(SceneObject& holder);
    void openSafe(SceneObject& door);
    void openWeaponCabinet(SceneObject& door);
    void smashCamera(SceneObject& camera);
    void openSpecialLock(SceneObject& lock);
    void pullLever(SceneObject& lever);
    void tryLockMotor(SceneObject& motor);
    void drawBolt(SceneObject& bolt);

    void cutFanCable(SceneObject& cable);
    void pryAtticPlank(SceneObject& plank);
    void undoKitchenScrew(SceneObject& screw);
    void undoYardScrew(SceneObject& screw);
    void leaveInPlace(Item item, const SoundClip& clip);
    void layMelon(SceneObject& block);
    void mountCogwheel(SceneObject& axles);
    void fitCrank(SceneObject& winch);
    void tightenHeadScrew(SceneObject& screw);
    void fitCarPart(Item part, SceneObject& fitted);
    void fitCylinderHead(SceneObject& place);
    void fitCarBattery(SceneObject& place);
    void fitSparkPlug(SceneObject& place);
    void layMeat(SceneObject& plate);
    void shelveBook(SceneObject& gap);
    void fillBowl(SceneObject& bowl);

    /// Shows the button and the ring.
    void offer();
    /// True once for each press.
    bool takePress() { return std::exchange(pickUp, false); }
    /// In place of any other, and for the full time.
    void showHint(SceneObject& hint);
    /// For what is left of the running time, if there is any.
    void addHint(SceneObject& hint);
    void sound(const SoundClip& clip) { get<AudioPlayer>().playOneShot(clip); }
    InventoryController& inventory() const { return gameController->get<InventoryController>(); }
};

/// The pick-up button. It only asks; `PickUp` acts in its next frame.
class SeeObjects : public ScriptComponent {
public:
    Ref<Button> btn1;
    Ref<SceneObject> handHolder;

    void onStart() override;
};

}  // namespace player
