#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/clip_data.h"

namespace art::figures {

struct NamedClip {
    std::string_view name;  ///< as the scripts ask for it
    platform::ClipRecipe recipe;
};

/// The ground that "Walk" covers in a second at clip speed 1. Her patrol asks for 1.33 and her chases for up to 2.15.
inline constexpr float vormaPace = 1.7f;

/// "Walk" and "VormaPush" fire it as her good foot comes down: one sound is a whole limp.
inline constexpr std::string_view footfallEvent = "step";

/// Her clips in the house. Times are at clip speed 1, and places in her own coordinates.
/// - "Walk", "idle" and "Look" (she peers to either side, and listens) loop.
/// - "lookBed": she is on all fours after 0.7 s, with her face on its side at `bedPeek`.
/// - "Hit": the bat comes down at 0.6 s, and she is left glaring at someone 2.5 tall.
/// - "arrowHit": she clutches her neck, reels, and is sagging at the knees when it ends at 2.4 s.
/// - "freezeTrap": she starts, shudders, and is rigid from 2 s on.
/// - "pepperHit": 3 s of clawing at her eyes and swiping at the air.
std::vector<NamedClip> vormaClips();

inline constexpr platform::Vec3 bedPeek{0, 0.52f, 1.15f};

/// Her clips in the closing films; none loops.
/// - "VormaEnd", 2.7 s, made to be played at speed 3: she gloats over someone whose head lies on the floor 1.7 in front
///   of her, heaves the bat up with both hands and brings it down on him at 2.4 s.
/// - "VormaLooking", 2.1 s: she bends to leer at a face at about (0, 1.2, 2), and ends with her left hand at
///   `guillotineGrip`.
/// - "VormaPullGiljotin", 1.2 s: from there she hauls that hand 0.9 straight down, between 0.1 and 0.35 s.
/// - "VormaPush", 28 s, moves her itself: she stands `pushApproach` behind her origin, laughs at 15 s, limps up from
///   17.5 s to 23.5 s, and at 25.5 s shoves with her left hand at `pushContact`. Then she peers down after him.
///   Her contact shadow stays at the origin, so a scene that plays this should turn it off.
std::vector<NamedClip> vormaFilmClips();

inline constexpr platform::Vec3 guillotineGrip{-0.6f, 2.9f, 0.8f};
inline constexpr platform::Vec3 pushContact{0, 2.2f, 1.7f};
inline constexpr float pushApproach = 6.12f;

}  // namespace art::figures
