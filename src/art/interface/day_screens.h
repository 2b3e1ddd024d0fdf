#pragma once

#include <string>

#include "platform/assets/texture_data.h"

namespace art {

/// `title` over a tally of the days, its last stroke red, and a line of words. Three times as wide as high.
platform::TextureRecipe dayCaption(int day, const std::string& title, const std::string& words);

enum class Gore { wound, blow, bite };

/// Blood over the whole view, which leaves its middle mostly clear.
platform::TextureRecipe bloodOverlay(Gore kind);
/// Half-dried blood that runs down from the top edge of the view, twice as wide as high and clear at its other edges.
platform::TextureRecipe bloodFromBrow(int variant);

}  // namespace art
