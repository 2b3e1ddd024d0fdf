#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The plates that are screwed over niches in the walls, and their screws.
namespace art::screwPlate {

inline constexpr float thickness = 0.04f;
/// What a screw's clip turns and draws: the child of the screw's object that carries its mesh.
inline constexpr std::string_view screwHead = "Head";
/// Fired by the clip as the screwdriver bites.
inline constexpr std::string_view screwBites = "screwBites";

/// A sheet of steel gone rusty at its edges, with a hole at each corner. Its origin is at the middle of its back.
platform::MeshRecipe plate(std::string name, Vec2 size);
/// A slotted round head; the shank runs back into the wall along -z. Its origin is under the head.
platform::MeshRecipe screw();

/// The head turns three times and backs out of the plate, with `screwBites` at the start. 0.8 s.
platform::ClipRecipe screwTurnsOut();

}  // namespace art::screwPlate
