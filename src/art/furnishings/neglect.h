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
/// Grey planks nailed upright on two battens over a stretch of balustrade, up to about `height`, where the rail gave
/// way once. They face +z and stand 0.2 deep, and a solid box of the whole keeps bodies and eyes out.
Prop boardedBalustrade(float length, float height = 3.3f);
/// A web across the top of a corner, which is at the origin. It suits a room that lies toward +x and +z.
Prop ceilingWeb(float size = 1.7f);

}  // namespace art
