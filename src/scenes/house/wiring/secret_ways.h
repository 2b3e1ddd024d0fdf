#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// The study's hidden button and the piece of wall that it lets go, the painting that rolls the bookcase away from
/// its niche, and the wall of books between the second bedroom and the nursery, which wants its missing book.
void addSecretWays(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
