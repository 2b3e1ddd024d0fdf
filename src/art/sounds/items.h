#pragma once

#include "platform/assets/sound_data.h"

/// Things that are picked up, and the locks that they are used on.
namespace art::sounds {

/// Anything is lifted. 0.4 s.
platform::SoundRecipe pickUp();
/// A key on its ring. 0.5 s.
platform::SoundRecipe pickUpKey();
/// A stock is gripped and its string hums. 0.5 s.
platform::SoundRecipe pickUpCrossbow();
/// Plush, and the wheezy growler in its belly. 1.7 s.
platform::SoundRecipe pickUpTeddy();
/// A tin can, and the petrol that slops in it. 0.8 s.
platform::SoundRecipe pickUpPetrolCan();
/// Pliers bite through a cable, and it spits. 0.7 s.
platform::SoundRecipe cutCable();
/// A shackle springs and the lock drops free. 1.0 s.
platform::SoundRecipe padlockOpens();
/// Nails squeal out of the wood. 0.9 s.
platform::SoundRecipe plankPriedOff();
/// The front door is shaken against all its locks. 1.4 s.
platform::SoundRecipe exitDoorLocked();
/// A steel handle that will not turn. 0.8 s.
platform::SoundRecipe safeLocked();
/// Tumblers, bolts, and a thick door. 3.5 s.
platform::SoundRecipe safeOpens();
/// A small lock and a barred door. 1.3 s.
platform::SoundRecipe weaponCabinetOpens();
/// The camera is knocked to pieces, and its whine dies. 0.9 s.
platform::SoundRecipe cameraSmashed();
/// An electric bell that rings in bursts. Loop, 2 s.
platform::SoundRecipe cameraAlarm();
/// The alarm lamp's beep: a hard electronic tone, struck and cut off. 0.3 s.
platform::SoundRecipe alarmBeep();
/// A battery is pushed into its holder, and current flows. 1.2 s.
platform::SoundRecipe batteryPlaced();
/// A lever is hauled over its ratchet. 0.9 s.
platform::SoundRecipe leverPulled();
/// The special key sets a train of wards turning. 1.8 s.
platform::SoundRecipe specialLockOpens();
/// The loft's door, unopened for years, tears its cobwebs. 2.2 s.
platform::SoundRecipe specialDoorOpens();
/// An iron bolt is worked out of its staple. 0.8 s.
platform::SoundRecipe boltDrawn();
/// A small motor draws a bolt. 1.3 s.
platform::SoundRecipe lockMotor();
/// A melon is set down on a block, and rocks. 0.6 s.
platform::SoundRecipe melonPlaced();
/// A crank or a cogwheel is pushed home. 0.7 s.
platform::SoundRecipe slidOntoAxle();
/// Two pulls on a wrench. 0.8 s.
platform::SoundRecipe boltTightened();
/// Raw meat is slapped on a plate. 0.6 s.
platform::SoundRecipe meatPlaced();
/// Seed runs into a tin bowl. 1.2 s.
platform::SoundRecipe seedPoured();

}  // namespace art::sounds
