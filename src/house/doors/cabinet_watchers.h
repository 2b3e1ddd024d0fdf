/*
 * Sets out how cabinets, drawers and car lids react when they move. The behaviour sits in a few
 * classes built on Watcher, which fill in its setOff and cameToRest hooks, and each alias joins
 * one of them to a motion. The wardrobe is a class of its own because it closes with a different
 * sound. DoorOpen already holds the new state when setOff runs, so the sound is chosen by it.
 */
#pragma once

#include "house/doors/watcher.h"
#include "platform/navigation/nav_obstacle.h"

namespace house {

/// A cabinet's leaf, which is not solid while it moves.
class CabinetDoor : public Watcher {
public:
    SoundClip doorLjud;

protected:
    using Watcher::Watcher;

    // Override this where closing sounds different; otherwise one clip serves both ways.
    virtual const SoundClip& closingSound() const { return doorLjud; }
    void setOff() override;
    void cameToRest(bool open) override;
};

/// One that Vorma walks round while it is not shut.
class CarvingCabinetDoor : public CabinetDoor {
public:
    // Carves from the moment the leaf starts to open until it rests shut.
    Ref<NavObstacle> Innerdoor;

protected:
    using CabinetDoor::CabinetDoor;

    void setOff() override;
    void cameToRest(bool open) override;
};

class Drawer : public Watcher {
public:
    SoundClip LodaUt, LodaIn;  ///< drawn out, pushed in

protected:
    using Watcher::Watcher;

    void setOff() override { sound(DoorOpen ? LodaUt : LodaIn); }
};

class CarLid : public Watcher {
public:
    SoundClip doorOpen, doorClose;

    // Passes on whatever enters, where OpenCloseSmallDoors does so for the player alone.
    void onTriggerEnter(Collider& other) override { giveWayTo(other); }

protected:
    using Watcher::Watcher;

    void setOff() override { sound(DoorOpen ? doorOpen : doorClose); }
};

class OpenCloseGarde1 final : public CarvingCabinetDoor {
public:
    SoundClip doorLjud2;  ///< closing

    OpenCloseGarde1() : CarvingCabinetDoor(motions::wardrobe) {}

private:
    const SoundClip& closingSound() const override { return doorLjud2; }
};

using OpenCloseKyl = WatcherOf<CarvingCabinetDoor, motions::fridge>;
using OpenCloseKitchenDoor1 = WatcherOf<CarvingCabinetDoor, motions::kitchenDoor1>;
using OpenCloseKitchenDoor2 = WatcherOf<CabinetDoor, motions::kitchenDoor2>;
using openCloseVitrindoorL = WatcherOf<CarvingCabinetDoor, motions::hallGlassLeft>;
using openCloseVitrindoorR = WatcherOf<CarvingCabinetDoor, motions::hallGlassRight>;
using openCloseVitrindoorVRL = WatcherOf<CarvingCabinetDoor, motions::diningGlassLeft>;
using openCloseVitrindoorVRR = WatcherOf<CarvingCabinetDoor, motions::diningGlassRight>;
using OpenCloseLoda1 = WatcherOf<Drawer, motions::loda1>;
using OpenCloseLoda2 = WatcherOf<Drawer, motions::loda2>;
using openCloseBaklucka = WatcherOf<CarLid, motions::bootLid>;
using openCloseMotorhuv = WatcherOf<CarLid, motions::bonnet>;

/// The workshop's locker. Once it has opened it stays "Untagged".
class lockerdoorscript : public ScriptComponent {
public:
    static constexpr std::string_view openClip = "LockerDoorOpen", closeClip = "LockerDoorClose";

    // Remembers the state between frames, so that a clip playing over many frames is acted on
    // once.
    bool doorOpen = false;

    void onFrame() override;
};

}  // namespace house
