#pragma once

#include "art/kit/prop.h"

/// The yard's well: a ring of fieldstone under a little shingled roof, with a winch between two posts. Its front looks
/// toward +z; the drum's axle runs along x, and the crank is fitted to its end at +x.
namespace art::well {

/// It is built as a real well is, and then half as large again, as the house and the people in it are.
inline constexpr float scale = 1.5f;

/// The middle of the axle, from the ground in the middle of the ring.
inline constexpr Vec3 axle{0, 1.75f * scale, 0};
inline constexpr float drumRadius = 0.13f * scale;
/// Where the crank fits, on the axle's end beyond the post.
inline constexpr Vec3 crankSocket{1.2f * scale, axle.y, 0};
inline constexpr float crankRadius = 0.36f * scale;
/// How far the load is wound up, from the bottom to where it hangs under the drum.
inline constexpr float depth = 5;
/// The bail's top, where the rope is knotted, when the load is up: it hangs from the front of the drum.
inline constexpr Vec3 hoistedKnot{0, 1.55f * scale, drumRadius};
/// Above the bucket's foot: the floor inside it, and the top of its bail.
inline constexpr float bucketFloor = 0.03f * scale, bailTop = 0.58f * scale;

/// The ring, its posts and its roof: all that stands still.
Prop frame();
/// Along its own z, about the origin at the middle of the axle.
platform::MeshRecipe drum();
/// The crank as it sits on the axle, the socket at the origin and the grip toward +z, its arm hanging down.
platform::MeshRecipe crank();
/// Stands on its origin.
platform::MeshRecipe bucket();
/// One unit up from the origin, to be stretched.
platform::MeshRecipe rope();

}  // namespace art::well
