#pragma once

#include "platform/assets/sound_data.h"

/// The house's one-shot frights: each heard once, where it happens.
namespace art::sounds {

/// A dozen bats torn out of the roof: leathery wingbeats that rush past and scatter, and their thin squeaks. 1.9 s.
platform::SoundRecipe batsBurst();
/// A loose floorboard that springs up under a foot and claps back down. 1.0 s.
platform::SoundRecipe boardSprings();
/// A skull that drops on to stone, knocks, and rolls a little, under the tunnel's vault. 3.6 s.
platform::SoundRecipe skullKnocks();
/// The same skull dropping into shallow water and knocking on the stones under it. 2.4 s.
platform::SoundRecipe skullSplashes();
/// A face that is there and gone: a stab of strings and a breath drawn in sharply. 1.7 s.
platform::SoundRecipe faceFlashes();
/// Her head, coming at him out of the dark: a rush of air and a shriek that swells to his ear. 1.9 s.
platform::SoundRecipe headFliesAtHim();

}  // namespace art::sounds
