#pragma once

#include "art/paint/canvas.h"
#include "platform/core/random.h"

/// Trees for skies, cutouts and landscapes. Each stands on the pen's origin and is about one unit tall.
namespace art::paint {

/// `boughs` is the number of whorls: a dozen do for a far tree.
void drawSpruce(const Pen& pen, platform::Random& random, Color color, int boughs);
void drawBareTree(const Pen& pen, platform::Random& random, Color color);

}  // namespace art::paint
