#pragma once

#include "art/figures/anatomy.h"

namespace art::figures {

/// The mourning dress with the apron over it, the boots, and the laundry bat.
std::vector<Piece> vormaClothes(const Build& build);

}  // namespace art::figures
