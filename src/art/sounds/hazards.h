#pragma once

#include "platform/assets/sound_data.h"

/// The house's traps that are not bear traps.
namespace art::sounds {

/// The freeze trap fires: a valve bangs open, gas hisses out, and the air crackles as it freezes. 2.2 s.
platform::SoundRecipe freezeTrapFires();
/// A gas can goes up: a crack, a low thump that shakes the house, a roar of flame, and debris. 3.1 s.
platform::SoundRecipe gasCanBlast();
/// The bell on the tripwire is jerked and swings: four strokes that ring on. 2.3 s.
platform::SoundRecipe tripwireBell();

}  // namespace art::sounds
