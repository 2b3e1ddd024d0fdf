#pragma once

#include "art/figures/stance.h"

namespace art::figures {

/// The seconds of one whole stride, and the share of it at which each foot comes down.
inline constexpr float strideSeconds = 1.2f, leftFootfall = 0.02f, rightFootfall = 0.55f;
/// The share of the stride for which each foot bears her weight, from the moment it comes down (the good left foot at
/// the stride's start): all that while its toe stays where it came down.
inline constexpr float leftBearing = 0.62f, rightBearing = 0.5f;

/// Stooped, with her head thrust forward and the bat hanging: the stance that every clip starts from.
Stance vormaStanding();

/// On the spot. She steps with the left foot, and hauls the right one after it on its toe.
Stance vormaWalking(float seconds);

}  // namespace art::figures
