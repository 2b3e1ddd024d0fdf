#pragma once

#include "platform/assets/sound_data.h"

/// The score. All of it grows from one slow waltz in D minor, the lullaby.
namespace art::sounds {

/// The lullaby on a music box that is out of tune, over low strings. Stereo loop, 38.4 s.
platform::SoundRecipe menuTheme();
/// The lullaby wound too tight and far out of tune, over a heartbeat; for volume 0.7. Stereo loop, 24 s.
platform::SoundRecipe teddyMusic();
/// Low bows that lean on each other, and scraps of the lullaby far off. Stereo loop, 48 s.
platform::SoundRecipe houseDrones();
/// Ground bows a tritone apart, scraped iron, a slow heart and a choir of the drowned. Stereo loop, 48 s.
platform::SoundRecipe nightmareDrones();
/// Drums and sawing basses, with the lullaby screamed above them; for volume 0.7. Stereo loop, 24 s.
platform::SoundRecipe huntMusic();
/// Out at last: the pulse climbs for 7 s and breaks on a major chord. Stereo, 12.7 s.
platform::SoundRecipe escapeMusic();
/// Under the last words: a knell, and the music box running down. Stereo, 12.3 s.
platform::SoundRecipe gameOverMusic();
/// Dawn outside the house: the lullaby in the major, until its last notes turn. Stereo, 17.9 s.
platform::SoundRecipe endingMusic();

}  // namespace art::sounds
