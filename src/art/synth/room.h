#pragma once

#include "art/synth/wave.h"

namespace art::synth {

struct Room {
    float size;        ///< the time of a typical echo
    float decay;       ///< how long the reverberation takes to fall by 60 dB
    float brightness;  ///< above this pitch it dies sooner
    float wet;         ///< the strength of the reverberation beside the sound itself
};

namespace rooms {
inline constexpr Room close{0.011f, 0.28f, 5000, 0.14f};  ///< in the player's hands, or out of doors
inline constexpr Room timber{0.019f, 0.6f, 3800, 0.27f};
inline constexpr Room stairwell{0.031f, 1.2f, 3400, 0.36f};
inline constexpr Room cellar{0.027f, 1.6f, 4200, 0.42f};
inline constexpr Room tunnel{0.043f, 2.6f, 4500, 0.7f};
inline constexpr Room woods{0.09f, 2.2f, 2400, 0.4f};
inline constexpr Room dream{0.061f, 3.8f, 4200, 0.6f};  ///< where the music is played
}  // namespace rooms

/// `wave` as heard in `room`, longer by the room's decay. The dice place the walls, so two calls give two ears.
Wave inRoom(Random& dice, Wave wave, const Room& room);

}  // namespace art::synth
