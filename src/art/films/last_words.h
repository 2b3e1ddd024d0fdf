#pragma once

#include "platform/assets/recipe.h"
#include "platform/assets/texture_data.h"

/// The title cards that close a run, each three times as wide as it is high.
namespace art::films {

platform::TextureRecipe gameOverCard();
platform::TextureRecipe theEndCard();
platform::TextureRecipe practiceEndCard();

}  // namespace art::films
