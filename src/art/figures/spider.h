#pragma once

#include <array>
#include <vector>

#include "art/figures/vorma_clips.h"
#include "platform/assets/mesh_data.h"

/// The spider of the attic loft: as big as a dog, on eight jointed legs. It stands with its feet at the origin and
/// faces +z, and its object is moved along its own forward axis by its script, so its clips walk on the spot.
namespace art::figures {

/// Its joints, root first; every joint's parent comes before it.
std::vector<platform::Joint> spiderSkeleton();

/// Skinned to `spiderSkeleton()`.
platform::MeshRecipe spiderBody();

/// - "idle" and "Walk" loop; "Walk" suits a crawl of about `spiderPace` units a second.
/// - "attack": it rears and strikes, and is back on its feet when it ends.
/// - "die": it rolls over and curls its legs, and holds that.
std::vector<NamedClip> spiderClips();

inline constexpr float spiderPace = 3.5f;

/// The share of "Walk" at which each leg's foot comes down, and for how long it bears weight: two sets of four feet
/// take turns, the first left, second right, third left and fourth right, then the others. The legs are numbered as
/// in spider_anatomy.h.
inline constexpr std::array<float, 8> spiderFootfalls{0, 0.5f, 0, 0.5f, 0.5f, 0, 0.5f, 0};
inline constexpr float spiderBearing = 0.55f;

}  // namespace art::figures
