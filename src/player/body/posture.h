#pragma once

#include "platform/core/math.h"

namespace player {

/// Units a second at full deflection of the stick.
struct Speeds {
    float forward, backward, sidestep;
};

struct Posture {
    float height;         ///< of the capsule; scripts tell the postures apart by it
    platform::Vec3 head;  ///< the head's local position
    Speeds speeds;
};

inline constexpr Posture standing{2.76f, {0, 0.786f, 0}, {5, 4, 5}};
inline constexpr Posture crouching{1.8f, {0, 0.016f, 0}, {1, 1, 1}};
/// In a trap, or caught.
inline constexpr Speeds held{0, 0, 0};

}  // namespace player
