#pragma once

#include "art/figures/vorma_clips.h"
#include "platform/assets/mesh_data.h"

namespace art::figures {

/// The drowned bride with her sword, skinned to `merovelBuild().skeleton()`. She has one material, so that one opacity
/// fades all of her once it has been given the transparent shader.
platform::MeshRecipe merovelBody();

/// They leave her head joint alone.
/// - "idle" and "Walk" loop. She glides, and her gown hides her feet, so any speed suits "Walk".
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
