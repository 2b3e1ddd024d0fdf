#pragma once

#include "art/furniture/cabinets.h"

namespace art {

/// An early table-top oven with one leaf, whose spot is on the plate inside: 1.25 by 0.8, and 0.74 high.
Cabinet microwave();

}  // namespace art
