#pragma once

#include "art/kit/prop.h"

namespace art::films {

/// A dozen of the house's bear traps, open and set close together about the origin.
platform::MeshRecipe trapBed();
/// The same of the nightmare's living traps.
platform::MeshRecipe nightmareTrapBed();

}  // namespace art::films
