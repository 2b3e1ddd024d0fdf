#pragma once

#include "platform/assets/sound_data.h"

/// The house's bear traps, of iron and, in the nightmare, alive.
namespace art::sounds {

/// The iron trap knocks onto the boards and its chain settles. 0.6 s.
platform::SoundRecipe bearTrapOnFloor();
/// The living trap slaps down, wet and heavy. 0.6 s.
platform::SoundRecipe livingTrapOnFloor();
/// The living trap draws one wet breath through its teeth, for a step or two away. 1.4 s.
platform::SoundRecipe livingTrapBreath();
/// The living trap bites: bone on bone through meat. 0.9 s.
platform::SoundRecipe livingTrapSnap();
/// The jaws are forced apart against their springs, and the trap is let drop. 1.6 s.
platform::SoundRecipe bearTrapPriedOpen();
/// The living jaws are torn out of the leg, and let go with a slobber. 1.6 s.
platform::SoundRecipe livingTrapPriedOpen();

}  // namespace art::sounds
