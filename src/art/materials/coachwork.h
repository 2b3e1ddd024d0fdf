#pragma once

#include "platform/assets/mesh_data.h"

/// The surfaces of the car, and of the wall that it is driven into.
namespace art::materials {

/// Chalky, near-white cellulose with blooms of rust; to be tinted. Two-sided.
platform::Material carPaint();
/// Alpha-blended: a soft black oblong over uv 0..1.
platform::Material carShadow();
/// A speedometer's face, filling the circle inside uv 0..1. It glows a little.
platform::Material carDial();
/// The whole of a hastily laid wall over uv 0..1, after it has been rammed that often: 0 to 2.
platform::Material rammedWall(int hits);

}  // namespace art::materials
