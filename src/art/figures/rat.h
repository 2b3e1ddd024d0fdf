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
/// - "Run" loops: a bounding scurry, four bounds long, with `clawsEvent` as the hind feet land in every other bound. It
/// is made at a quarter of the pace of a running rat, so that each bound has samples enough, and covers `ratPace` units
/// a second: shown at the rate that fits its stride to the ground, its paws stay where they strike the floor.
std::vector<NamedClip> ratClips();

inline constexpr std::string_view squeakEvent = "squeak", clawsEvent = "claws";

inline constexpr float ratPace = 1.125f, ratBound = 0.4f;
inline constexpr int ratBounds = 4;

/// How a paw runs: it comes down `reach` centimetres of the rat in front of where it stands at rest, sweeps back
/// under the body at the ground's speed to as far behind, and is in the air for the rest of the bound.
struct PawStroke {
    float reach;
    float middle;  ///< the share of a bound at which it is straight under its rest place

    /// The share of a bound for which it bears weight, and the share at which it comes down.
    constexpr float bearing() const { return 2 * reach * ratLength / 27.5f / (ratPace * ratBound); }
    constexpr float strike() const { return middle - bearing() / 2; }
};
/// The forepaws, then the hind paws, left before right: the hind paws strike half a bound after the forepaws.
inline constexpr std::array<PawStroke, 4> ratPaws{{{2.2f, 0.25f}, {2.2f, 0.306f}, {2.8f, 0.75f}, {2.8f, 0.798f}}};

}  // namespace art::figures
