#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "art/figures/vorma_clips.h"
#include "platform/assets/mesh_data.h"

/// A big brown cellar rat with a naked tail. It stands with its feet at the origin and faces +z; its agent moves it, so
/// its clips run on the spot.
namespace art::figures {

namespace ratBone {
enum Index : int {
    body,  ///< over the haunches: the root
    chest,
    head,
    whiskersLeft,
    whiskersRight,
    shoulderLeft,
    elbowLeft,
    forepawLeft,
    thighLeft,
    hockLeft,
    hindpawLeft,
    shoulderRight,
    elbowRight,
    forepawRight,
    thighRight,
    hockRight,
    hindpawRight,
    tail1,
    tail2,
    tail3,
    count
};
/// Each joint of the right side comes this long after its left twin.
inline constexpr int side = shoulderRight - shoulderLeft;

inline constexpr std::array<std::string_view, count> names{
    "RatBody",     "RatChest",  "RatHead",     "RatWhiskersLeft", "RatWhiskersRight", "RatShoulderL", "RatElbowL",
    "RatForepawL", "RatThighL", "RatHockL",    "RatHindpawL",     "RatShoulderR",     "RatElbowR",    "RatForepawR",
    "RatThighR",   "RatHockR",  "RatHindpawR", "RatTail1",        "RatTail2",         "RatTail3"};
}  // namespace ratBone

/// Its joints, root first; every joint's parent comes before it.
std::vector<platform::Joint> ratSkeleton();

/// Skinned to `ratSkeleton()`.
platform::MeshRecipe ratBody();

/// From nose to rump, and as long again in tail: a nightmare's rat, bigger than any cellar's.
inline constexpr float ratLength = 0.7f;

/// - "Idle" loops: it sits up a little, sniffs to either side and whisks; `squeakEvent` once a round.
/// - "Run" loops: a bounding scurry for about 4.5 units a second, as fast as a rat runs, with `clawsEvent` as the hind
/// feet land.
std::vector<NamedClip> ratClips();

inline constexpr std::string_view squeakEvent = "squeak", clawsEvent = "claws";

}  // namespace art::figures
