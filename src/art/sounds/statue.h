#pragma once

#include "platform/assets/sound_data.h"

namespace art::sounds {

/// Her frozen body cracks through and falls in lumps of ice, which skitter and settle. About 1.6 s.
platform::SoundRecipe vormaShatters();

}  // namespace art::sounds
