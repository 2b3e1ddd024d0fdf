#pragma once

#include "platform/animation/clip_data.h"

/// What moves the player's own eyes. The clips pose the camera under his head.
namespace art::clips {

/// Where the camera rests, above the point about which the head tilts.
inline constexpr platform::Vec3 eyeOverHead{0, 0.334f, 0};
/// The event of a foot coming down.
inline constexpr std::string_view footfall = "footfall";

enum class Limp { none, slight, bad };

/// Two steps of a brisk walk, as a loop.
platform::ClipRecipe headBob(Limp limp);
/// A flinch, which ends at rest.
platform::ClipRecipe hurtShake();

}  // namespace art::clips
