#pragma once

#include "platform/assets/sound_data.h"

/// The crossbow, the shotgun and the pepper spray.
namespace art::sounds {

/// The string slaps home and the dart leaves. 0.6 s.
platform::SoundRecipe crossbowShoot();
/// The string is drawn back to its catch and a dart laid in. 0.9 s.
platform::SoundRecipe crossbowLoad();
/// Both barrels, indoors. 1.2 s.
platform::SoundRecipe shotgunFire();
/// The gun is broken, fed and snapped shut. 0.8 s.
platform::SoundRecipe shotgunLoad();
/// The gun is lifted and falls open, hollow. 0.5 s.
platform::SoundRecipe shotgunTakenEmpty();
/// The gun is lifted and both hammers are cocked. 0.7 s.
platform::SoundRecipe shotgunTakenLoaded();
/// A can held down for a second: a spit, then a fierce hiss that thins as the button comes up. 1.1 s.
platform::SoundRecipe pepperSprayHiss();

}  // namespace art::sounds
