#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The spider's den against the loft's wall: a lean-to of old boards with straw and web inside, a plank hatch held up
/// between two posts over its mouth, and a painted target on the hatch.
namespace art::spiderNest {

/// The den's footprint, its back on the wall. Its mouth is at +z.
inline constexpr Vec3 denSize{4, 1.9f, 3};
/// The mouth, about its middle at the foot of the den's front.
inline constexpr Vec2 mouth{3.2f, 1.6f};
inline constexpr Vec3 leafSize{3.5f, 1.72f, 0.12f};
/// Where the hatch hangs while it waits: it drops this far to close the mouth.
inline constexpr float leafRaised = 1.62f;
/// The target's middle on the hatch, and its size.
inline constexpr Vec3 targetCentre{0, 0.95f, leafSize.z / 2 + 0.02f};
inline constexpr float targetRadius = 0.42f;

/// The den and the posts, origin on the floor in the middle of its footprint, mouth toward +z.
Prop den();
/// Stands on its origin in the middle of its lower edge, and its face looks toward +z.
platform::MeshRecipe leaf();
/// A chipped enamel dish on the floor.
Prop dish();

/// From raised it drops into the mouth, bounces and lies still. 0.6 s.
platform::ClipRecipe drops();

}  // namespace art::spiderNest
