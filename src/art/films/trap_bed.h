#pragma once

#include "art/kit/prop.h"

namespace art::films {

/// A dozen open bear traps, set close together about the origin.
platform::MeshRecipe trapBed();
/// The same, raw and wet, with teeth of bone.
platform::MeshRecipe nightmareTrapBed();

}  // namespace art::films
