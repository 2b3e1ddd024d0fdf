#pragma once

#include "platform/assets/sound_data.h"

/// The sauna's heater and its bar.
namespace art::sounds {

/// Steam off hot stones: a broad hiss that swells and sinks, with spits where drops meet the iron. Loop, 6 s.
platform::SoundRecipe steamHiss();
/// The door bangs into the lowered bar, which jumps out of its irons and clatters onto the concrete. 1.9 s.
platform::SoundRecipe saunaBarKnockedOff();

}  // namespace art::sounds
