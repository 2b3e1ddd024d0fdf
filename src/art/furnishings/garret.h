#pragma once

#include "art/furniture/joinery.h"

/// What is built in under a roof.
namespace art {

/// A hewn beam along x, its ends in the rafters or the walls.
Prop tieBeam(float length);
/// A hewn post with a brace toward each side along x.
Prop roofPost(float height);
/// An iron door in a chimney, ajar on the glow of the fire below. The origin is on the wall, behind its middle.
Prop sootDoor();
/// A riveted zinc tank on bearers, with its pipes: 3 by 1.8, 2.5 high.
Prop cistern();
/// A rope that hangs `drop` from the origin and ends in a noose.
Prop noose(float drop);
/// Iron bars along x from the origin, under a roof that rises from `heights.x` to `heights.y`. A doorway of 2.4 by 4.1
/// is left at `door`.
Prop cellBars(float length, Vec2 heights, float door);
/// Loose straw within `spread` of the origin.
Prop strawLitter(float spread);
/// Floorboards snapped off along x, their splintered ends reaching toward +z.
Prop brokenBoards(float width);
/// A hole in the roof and the moonbeam that falls through it to `landing`. The origin is on the roof's underside,
/// which rises toward +z by `slope`. Put it in unshadowed.
Prop roofHole(Vec3 landing, float slope);

}  // namespace art
