#pragma once

#include "platform/assets/sound_data.h"

/// What the place itself sounds like. The beds are recorded hot, to be played at volume 0.1.
namespace art::sounds {

/// Wind round the walls, and timber that settles. Stereo loop, 24 s.
platform::SoundRecipe houseBed();
/// Wind that whistles through the slates, working rafters, and small feet. Stereo loop, 24 s.
platform::SoundRecipe atticBed();
/// Dead air, knocking pipes and a slow leak. Stereo loop, 24 s.
platform::SoundRecipe cellarBed();
/// Water that runs and drips in a long stone pipe. Stereo loop, 24 s.
platform::SoundRecipe tunnelBed();
/// A draught that moans in two voices, falling grit, and what might be whispering. Stereo loop, 24 s.
platform::SoundRecipe oldWingBed();
/// Open night air over a wall, dry leaves, and the well's chain. Stereo loop, 24 s.
platform::SoundRecipe yardBed();
/// Far wind in the spruces, and an owl; for volumes of 0.15 to 0.4. Stereo loop, 24 s.
platform::SoundRecipe nightSound();
/// Trunks that rub, twigs that snap, and a fox's scream; for volume 1. Stereo loop, 24 s.
platform::SoundRecipe forest();
/// Four crickets in the grass; for volume 1. Stereo loop, 24 s.
platform::SoundRecipe crickets();
/// A long-case clock, a little out of beat; for volume 1. Loop, 8 s.
platform::SoundRecipe clockTick();
/// An old compressor, and a shelf that buzzes with it; for volume 1. Loop, 4 s.
platform::SoundRecipe fridgeHum();
/// A tap that drips into a basin; for volume 1. Loop, 7 s.
platform::SoundRecipe drip();

}  // namespace art::sounds
