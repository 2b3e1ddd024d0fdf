#pragma once

#include "platform/assets/texture_data.h"

namespace art {

/// Bone white, worn thin: the colour of all that the interface draws and writes.
inline constexpr std::uint32_t interfaceInk = 0xe2d9c3;

/// All are square.
enum class Icon {
    // Round buttons, for about 110 reference units.
    use,
    pickUp,
    drop,
    stand,
    crouch,
    options,
    hide,
    comeOut,
    fire,
    spray,
    remote,
    hold,
    carStart,
    carForward,
    carReverse,
    // The two halves of the stick, for one and the same rectangle.
    stickKnob,
    stickRing,
    // Bare marks: the crosshair for about 12 units, the others for 30 to 50.
    crosshair,
    centreRing,
    tick,
    arrow,
    sliderThumb,
    // A round button again, last so that the others keep their wear.
    freeTrap
};

platform::TextureRecipe icon(Icon which);

}  // namespace art
