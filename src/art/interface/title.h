#pragma once

#include "platform/assets/texture_data.h"

/// The pictures of the splash and the main menu.
namespace art::title {

/// The game's name, 8 wide by 3 high. Its O is an empty mourning frame.
platform::TextureRecipe name();
/// The middle of that frame from the picture's bottom left, and the side of the square for her profile, in widths of
/// the picture.
inline constexpr platform::Vec2 frameCentre{0.3f, 0.215f};
inline constexpr float profileSide = 0.23f;

enum class Facing { left, right };
/// Her head as a cut-paper likeness; square.
platform::TextureRecipe profile(Facing facing);

enum class Logo { clean, smeared };
/// The studio's moth over its candle, with its name; square.
platform::TextureRecipe studioLogo(Logo state);

/// What a line of the main menu is written on, 5 wide by 1 high.
platform::TextureRecipe menuStrip();
/// Darkness that thins out toward the right, to keep the menu legible.
platform::TextureRecipe shade();

}  // namespace art::title
