#pragma once

#include "platform/assets/sound_data.h"

/// Doors, drawers, cabinets and lids. What closes meets its frame near the end of its swing.
namespace art::sounds {

enum class DoorVoice { inner, attic, back, small, steel, sauna, old, twoWay };
inline constexpr int doorVoiceCount = 8;

/// The handle, then the hinges for a second. About 1.5 s.
platform::SoundRecipe doorOpen(DoorVoice voice);
/// The hinges, then the leaf meets its frame 0.85 s in. About 1.6 s.
platform::SoundRecipe doorClose(DoorVoice voice);
/// The handle is tried and the leaf shaken against its bolt. About 1 s.
platform::SoundRecipe doorRattle(DoorVoice voice);
/// A key turns and the door swings open. About 1.7 s.
platform::SoundRecipe doorUnlock(DoorVoice voice);

/// The cell's barred door swings to and slams into its post 0.85 s in: a clang, and the bars ringing after it. 2.2 s.
platform::SoundRecipe cellDoorSlam();
/// A door is broken off its hinges. 1.2 s.
platform::SoundRecipe doorSmash();
/// The front door gives at last, and the night comes in. 5.4 s.
platform::SoundRecipe exitDoorOpen();
/// A wardrobe's catch and hinge; hangers stir inside. 0.8 s.
platform::SoundRecipe wardrobeOpen();
/// A wardrobe shuts with a hollow knock. 0.9 s.
platform::SoundRecipe wardrobeClose();
/// Two swollen leaves burst open and groan apart. 1.1 s.
platform::SoundRecipe oldWardrobeOpen();
/// They swing to, and knock home one after the other. 1.2 s.
platform::SoundRecipe oldWardrobeClose();
/// The seal lets go and bottles chink; serves both ways. 0.7 s.
platform::SoundRecipe fridgeDoor();
/// A thin door on a ball catch; serves both ways. 0.8 s.
platform::SoundRecipe kitchenCabinetDoor();
/// A fine hinge and a loose pane; serves both ways. 1.2 s.
platform::SoundRecipe glassCabinetDoor();
/// A drawer is drawn out to its stop, and its contents slide. 0.8 s.
platform::SoundRecipe drawerOut();
/// A drawer is pushed home. 0.8 s.
platform::SoundRecipe drawerIn();
/// A tin locker flies open, bangs and swings. 3.1 s.
platform::SoundRecipe lockerBang();
/// A tin locker is opened by hand. 1.6 s.
platform::SoundRecipe lockerOpen();
/// The car's boot pops and rises on its springs. 1.8 s.
platform::SoundRecipe bootOpen();
/// The boot is slammed. 2.1 s.
platform::SoundRecipe bootClose();
/// The boot's button is pressed and nothing gives. 1.5 s.
platform::SoundRecipe bootLocked();
/// The bonnet's catch, and its stay twanging. 1.8 s.
platform::SoundRecipe bonnetOpen();
/// The bonnet drops. 2.3 s.
platform::SoundRecipe bonnetClose();

}  // namespace art::sounds
