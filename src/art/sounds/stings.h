#pragma once

#include "platform/assets/sound_data.h"

/// Frights and punctuation: short music that answers an event.
namespace art::sounds {

/// She has the player: her scream over a crash of strings. 3.2 s.
platform::SoundRecipe caught();
/// A bellow from below, played on top of `caught`. 5.0 s.
platform::SoundRecipe caughtInNightmare();
/// Her face comes down beside the bed: a stab of strings, a hiss and a cackle. 2.2 s.
platform::SoundRecipe caughtUnderBed();
/// A wooden neck grinds round under a rising screech. 2.0 s.
platform::SoundRecipe mannequinTurns();
/// A needle drops on a worn record: a woman sings, and the turntable runs down. 5.1 s.
platform::SoundRecipe scaryRecord();
/// A new day's caption: a cracked bell over the piano's lowest note. 8.3 s.
platform::SoundRecipe dayStart();
/// The title card: a swell that is cut off by a crack 2 s in, as the logo smears. 5.9 s.
platform::SoundRecipe splashSting();
/// A menu's button: an old light switch. 0.2 s.
platform::SoundRecipe menuClick();
/// A button of the options in the house: a duller tap. 0.2 s.
platform::SoundRecipe optionsClick();
/// The menu's bear trap springs. 1.2 s.
platform::SoundRecipe menuBearTrap();

}  // namespace art::sounds
