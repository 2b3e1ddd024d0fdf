#pragma once

#include "platform/assets/sound_data.h"

/// Merovel: a drowned bride, who breathes and cries through water, and drags a wet hem on bare feet.
namespace art::sounds {

/// A slow, bubbling breath through water in the lungs. Loop, 6 s.
platform::SoundRecipe merovelBreathSlow();
/// The same, fast and rattling, for a chase. Loop, 3 s.
platform::SoundRecipe merovelBreathFast();
/// A choked cry, and water coughed up. 1.6 s.
platform::SoundRecipe merovelHurt();
/// Her breath caught in ice, and a last crackle. 2.2 s.
platform::SoundRecipe merovelFrozen();
/// The wail as she sees him, full of water. 2.3 s.
platform::SoundRecipe merovelSighting();
/// Her blade meets wood or stone. 0.9 s.
platform::SoundRecipe merovelSwordHit();
/// Her scream, at the top of a drowned voice. 2.6 s.
platform::SoundRecipe merovelScream();
/// The rusty blade through the air. 0.5 s.
platform::SoundRecipe merovelSwordSwing();
/// A gurgle of pain. 1 s.
platform::SoundRecipe merovelPain();
/// Her death: a long sinking wail that ends in bubbles. 3.2 s.
platform::SoundRecipe merovelDeath();
/// Bare wet feet, slow, and the hem that drags behind. Loop, 4 s: eight steps.
platform::SoundRecipe merovelStepsPatrol();
/// The same, running. Loop, 2.8 s: eight steps.
platform::SoundRecipe merovelStepsChase();

}  // namespace art::sounds
