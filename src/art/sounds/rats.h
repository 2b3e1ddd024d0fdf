#pragma once

#include <vector>

#include "platform/assets/sound_data.h"

/// The rats of the nightmare, which are heard in the cellar before they are seen.
namespace art::sounds {

/// A rat sniffing about gives a short peep or two; there is a take for each of the two rats. 0.4 s.
std::vector<platform::SoundRecipe> ratSqueaks();
/// A hiss, the click of its teeth in him and a shrill squeal. 0.8 s.
platform::SoundRecipe ratBites();
/// Something has struck at it: a long, falling squeal of fright, and another. 0.9 s.
platform::SoundRecipe ratShrieks();
/// Its claws scrabbling over the boards for one bound of its run. 0.3 s, faint.
platform::SoundRecipe ratClaws();

}  // namespace art::sounds
