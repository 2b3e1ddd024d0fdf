#pragma once

#include "art/furniture/lamps.h"

/// What was left standing out of doors.
namespace art {

/// A leaning, leafless ash 14 high, with a child's swing on the bough toward +x. Only the trunk is solid.
Prop deadTree();
/// Dead grass and dry stalks, scattered over a patch of `size` about the origin.
Prop weeds(Vec2 size, int count);
/// A ragged island of `ground` that lies on the floor. Where two overlap, give them different `layer`s.
Prop groundPatch(const Material& ground, Vec2 size, int layer = 1);
/// Flat stones trodden into the ground along a path.
Prop steppingStones(const Path& through);
/// A row of spruces along x, some 15 high, to be seen over a wall.
Prop treeLine(float length);
/// Stacked logs under a lean-to roof: 6 by 1.6. The origin is at the foot of the wall.
Prop woodpile();
/// A stump with an axe leaning on it and splinters all round: its top is at 0.95.
Prop splittingStump();
/// Two posts along x, with sheets and a child's frock left out on the cord.
Prop washingLine(float length);
/// Two-wheeled, its shafts toward +z: the bed is 1.9 by 2.8, at 1.25.
Prop handCart();
/// A small mound along z, with a cross of laths at -z.
Prop smallGrave();
/// A gibbet of a post, with a lantern 3.6 up and 1 toward +z.
Prop lanternPost(Glow light);
/// A tin shade on a swan's neck. The origin is on the wall.
Prop yardLamp(Glow light);
/// A hood on brackets over a door. The origin is on the wall, level with its lower edge.
Prop doorHood(float width);
/// The white boards that frame a timber wall of `size`, which rises from the origin.
Prop wallFraming(Vec2 size);
/// A window with a lamp behind it, and someone standing there. The origin is on the wall, at the middle of the sill.
Prop watchedWindow();
/// A boxed seat with one hole, 4 by 1.3, its top at 0.95.
Prop privySeat();

}  // namespace art
