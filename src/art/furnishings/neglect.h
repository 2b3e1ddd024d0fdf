#pragma once

#include "art/furniture/joinery.h"

/// What the years do to a papered room.
namespace art {

/// A length of wallpaper that has let go of `drop` of the wall and curls forward, leaving bare plaster. The origin is
/// on the wall at its top.
Prop saggingPaper(const Material& paper, float drop = 1.8f);
/// A ragged hole in the plaster, about the origin on a wall, where the laths show.
Prop bareLaths(Vec2 size);
/// Dust hanging in the moonlight of a boarded window. The origin is on the wall at the middle of the window.
Prop moonlitDust(float length = 6);
/// A web across the top of a corner, which is at the origin. It suits a room that lies toward +x and +z.
Prop ceilingWeb(float size = 1.7f);

}  // namespace art
