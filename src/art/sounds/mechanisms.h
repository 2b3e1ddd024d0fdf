#pragma once

#include "platform/assets/sound_data.h"

/// Switches, levers, hatches and the other workings of the house.
namespace art::sounds {

/// The door springs open and something spits inside. 1.0 s.
platform::SoundRecipe microwaveDoor();
/// The blades catch a hand. 1.0 s.
platform::SoundRecipe fingersInFan();
/// The loft's fan: its motor's hum, the blades' beat and a dry bearing. Loop, 3 s.
platform::SoundRecipe fanRunning();
/// The cut cable spits, and the fan winds down to a last knock at 2.5 s. 3.3 s with the echo.
platform::SoundRecipe fanStops();
/// The lever is pulled, the blade strikes at 0.9 s, and it is hauled up again. 2.5 s.
platform::SoundRecipe guillotineDrop();
/// The edge bites into the sodden block. 0.6 s.
platform::SoundRecipe guillotineChop();
/// A stiff button, and a catch that lets go behind a panel. 0.7 s.
platform::SoundRecipe hiddenButton();
/// A piece of wall swings heavily on dry hinges and strikes the passage wall at 1.55 s. 3.5 s.
platform::SoundRecipe secretDoorSlide();
/// The bookcase rolls on its hidden rail, and the books shift. 3.1 s.
platform::SoundRecipe bookshelfSlide();
/// The wall of books draws back with a jolt, rolls aside, and the books shudder on their boards. 4.5 s.
platform::SoundRecipe bookWallSlide();
/// The garage door rumbles up its rails. 4.7 s.
platform::SoundRecipe garageDoorOpen();
/// Rusted sheet metal is tugged and complains: the broken car door, the padlocked garage. 1.5 s.
platform::SoundRecipe rustyMetalWrench();
/// The steel door's lock is struck: the plate rings, scrapes down its rails, and the bolt is drawn. 0.9 s.
platform::SoundRecipe slidePlateUnlock();
/// A heavy electric switch is thrown. 0.6 s.
platform::SoundRecipe heaterSwitch();
/// The wooden bar swings down into its irons. 1.6 s.
platform::SoundRecipe saunaBar();
/// The crow screams, beats its wings and pecks. 1.5 s.
platform::SoundRecipe crowAttack();
/// A wire door squeaks open. 1.0 s.
platform::SoundRecipe cageDoor();
/// An iron grating is dragged over stone. 3.4 s.
platform::SoundRecipe gratingDrag();
/// Rotten boards groan, break and rain down. 2.4 s.
platform::SoundRecipe floorGivesWay();
/// A piece of canvas is pressed into the frame. 0.6 s.
platform::SoundRecipe picturePiecePlaced();
/// The remote control's button, and its chirp. 0.3 s.
platform::SoundRecipe remoteClick();
/// A relay clacks in the remote lock and its bolt snaps back. 0.7 s.
platform::SoundRecipe remoteLockOpens();
/// The tunnel's hatch is shoved in: its hinges shriek, and it knocks against the vault. 3.9 s with the echo.
platform::SoundRecipe tunnelHatchSwings();
/// A rusted screw grinds round and out of its plate. 0.75 s.
platform::SoundRecipe screwTurnsOut();
/// A shell of ice cracks and falls away. 1.1 s.
platform::SoundRecipe iceBreak();
/// A bear trap springs. 0.9 s.
platform::SoundRecipe bearTrapSnap();
/// A bear trap is put down and its jaws are forced apart. 1.2 s.
platform::SoundRecipe bearTrapSet();
/// The generator coughs and catches; `generatorRunning` takes over after 2 s. 4.2 s.
platform::SoundRecipe generatorStart();
/// The generator thumps away. Loop, 4 s.
platform::SoundRecipe generatorRunning();
/// A stone plate sinks a finger's breadth under a foot, and clicks. 0.9 s with the echo.
platform::SoundRecipe pressurePlateClick();
/// The old wing's stone door grinds along its groove from one end to the other. 2.2 s with the echo.
platform::SoundRecipe stoneDoorSlide();
/// The toy cupboard's clockwork ratchets its wooden wheels round, the bolt clacks free at 1.4 s, and the hatch swings
/// out and knocks against its stop at 2.1 s. 2.6 s.
platform::SoundRecipe toyCupboardOpens();
/// The well's winch is cranked: the axle groans in its wooden bearings, the rope creaks as it winds on. Loop, 3.6 s,
/// one turn of the crank.
platform::SoundRecipe winchCreak();

/// A stone tile is shoved half its width along its frame, grating, and knocks home. 0.5 s with the echo.
platform::SoundRecipe tileSlide();

}  // namespace art::sounds
