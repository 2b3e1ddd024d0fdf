#pragma once

#include "platform/assets/sound_data.h"

/// The spider of the loft and the hatch over its nest.
namespace art::sounds {

/// It has seen him: a rising hiss through chattering fangs, and its legs drumming on the boards. 1.8 s.
platform::SoundRecipe spiderSees();
/// It rears and strikes: a shrill chitter, the snap of its fangs and a wet bite. 1.4 s.
platform::SoundRecipe spiderBites();
/// It is shot: a squeal that sinks into a rattle as its legs curl up. 2.2 s.
platform::SoundRecipe spiderDies();
/// The hatch over the nest drops in its frame and its bar falls home. 1.1 s.
platform::SoundRecipe spiderHatchFalls();

}  // namespace art::sounds
