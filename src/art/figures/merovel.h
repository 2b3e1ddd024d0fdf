#pragma once

#include "art/figures/vorma_clips.h"
#include "platform/assets/mesh_data.h"

namespace art::figures {

/// The drowned bride with her sword, skinned to `merovelBuild().skeleton()`. She has one material, so that one opacity
/// fades all of her once it has been given the transparent shader.
platform::MeshRecipe merovelBody();

/// Her "Walk": one whole stride, in which each foot glides on a sine `merovelReach` ahead of her and as far behind, the
/// left one foremost a quarter of the way through and the right three quarters.
inline constexpr float merovelStrideSeconds = 1.4f, merovelReach = 0.45f;
/// Ground that "Walk" covers in a second at speed 1: a foot goes back twice its reach in half a stride.
inline constexpr float merovelPace = 4 * merovelReach / merovelStrideSeconds;
/// The share of the stride at which each foot comes down, foremost, and the share for which it then bears her weight,
/// going back under her until it is hindmost.
inline constexpr float merovelLeftFootfall = 0.25f, merovelRightFootfall = 0.75f, merovelBearing = 0.5f;

/// They leave her head joint alone.
/// - "idle" and "Walk" loop. She glides, her feet never leaving the floor.
/// - "attack" loops: the sword falls at 0.6 s of every 1.2.
/// - "hurt": 2 s, in which she snaps backward like a broken doll and straightens again.
std::vector<NamedClip> merovelClips();
/// The events of "attack", as the sword leaves her shoulder and as it lands, and of "hurt", as she snaps back.
inline constexpr std::string_view swingEvent = "swordSwing", bladeLandsEvent = "swordHit", painEvent = "merovelPain";

/// A loop of twitches for the head joint's own object.
NamedClip merovelHeadClip();

/// Her veiled head and its wreath alone, with the veil's fall over the shoulders: for a face that is seen and gone.
/// Its origin is in the middle of the skull, level with the eyes, and it looks along +z.
platform::MeshRecipe merovelHead();

}  // namespace art::figures
