#pragma once

#include "platform/assets/sound_data.h"

/// The caged crow of the cellar. Its struggle with a thief's hand is `crowAttack` (mechanisms.h).
namespace art::sounds {

/// The crow at home: now and then a caw, a gurgling knock or a grumble, and long silences between. Loop, 18 s.
platform::SoundRecipe crowMutters();
/// Shot at: a scream of fright and a burst of wings against the bars. 1.1 s.
platform::SoundRecipe crowShotAt();
/// Its beak on the tin bowl, twice, and the seed it scatters. Loop, 1.2 s, in time with its pecking.
platform::SoundRecipe crowPecking();
/// Big wings beating hard through the air. Loop, 1.44 s: four beats.
platform::SoundRecipe crowWingBeats();

}  // namespace art::sounds
