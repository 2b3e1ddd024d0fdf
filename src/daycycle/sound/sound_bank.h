#pragma once

#include "common/script.h"

namespace daycycle {

/// The house's shared one-shots. Each is heard from where this object is, over whatever else is playing.
class soundEffects : public ScriptComponent {
public:
    SoundClip PCaught, PCaughtNightmare, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp, manakin;
    SoundClip crossbowShoot, crossbowLoad, inCoffin, OutCoffin, landSound, landBRSound, fallFloor, placeTavelbit;
    SoundClip gunShot, inCar, outCar, shotgunLoad, shotgunEmpty, pickUpLoaded, remoteSound;

    void playerCaught() { play(PCaught); }
    void playerCaughtNightmare();
    void openExitDoor() { play(exitDoorOpen); }
    void playerGetHit() { play(playerHit); }
    void hukarSig() { play(hukaSig); }
    void standUp() { play(stand); }
    void underBed() { play(bedNer); }
    void fromBed() { play(bedUpp); }
    void manakinLook() { play(manakin); }
    void CrossbowShoot() { play(crossbowShoot); }
    void CrossbowLoad() { play(crossbowLoad); }
    void CoffinIn() { play(inCoffin); }
    void CoffinUt() { play(OutCoffin); }
    void playerLandSound() { play(landSound); }
    void playerLandBRSound() { play(landBRSound); }
    void playerFallFloor() { play(fallFloor); }
    void tavelbitPlace() { play(placeTavelbit); }
    void GunShoot() { play(gunShot); }
    void CarIn() { play(inCar); }
    void CarOut() { play(outCar); }
    void loadShotgun() { play(shotgunLoad); }
    void emptyShotgun() { play(shotgunEmpty); }
    void loadedPickup() { play(pickUpLoaded); }
    void clickRemote() { play(remoteSound); }

private:
    void play(const SoundClip& clip) const;
};

/// Keeps its object at the camera that draws, so that the bank is heard from a hiding place too.
class ListenerRider : public ScriptComponent {
public:
    void onFrame() override;
};

/// The fright of being found under one of the beds.
class soundEffectsBeds : public ScriptComponent {
public:
    SoundClip PCaught;

    void playerCaught() { app().audio().playAtPoint(PCaught, self().position()); }
};

class deactivateIceBreakSound : public ScriptComponent {
public:
    SoundClip iceBreak;

    void playIceBreak() { get<AudioPlayer>().playOneShot(iceBreak); }
};

/// A gramophone record that starts by itself.
class playSkiva : public ScriptComponent {
public:
    SoundClip scarySound;

    void SkivLjud() { get<AudioPlayer>().playOneShot(scarySound); }
};

/// Holds every sound where it is, and lets it go on.
class StopAllSound : public ScriptComponent {
public:
    void stopSounds() { app().audio().setPaused(true); }
    void startSounds() { app().audio().setPaused(false); }
};

}  // namespace daycycle
