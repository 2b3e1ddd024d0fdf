#pragma once

#include "platform/assets/sound_data.h"

namespace art::sounds {

/// Petrol glugs from the can into the tank. Loop, 3 s.
platform::SoundRecipe petrolPouring();
/// The car's nose booms against the steel shutter.
platform::SoundRecipe shutterRammed();
/// Its tail hits the workbench, and tools jump.
platform::SoundRecipe benchRammed();
/// Bricks come down in a long slide, and the engine howls away over gravel.
platform::SoundRecipe breakingOut();

}  // namespace art::sounds
