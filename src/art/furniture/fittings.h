#pragma once

#include "art/furniture/joinery.h"

/// What stands against walls, hangs on them and lies on floors.
namespace art {

/// 1.0 by 0.6 and 3.8 high, stopped.
Prop longCaseClock(Finish finish = Finish::walnut);
/// A round tiled stove with brass doors, 1.8 across and 4.6 high.
Prop tiledStove(Color tiles = rgb(0xe4e0d0));
/// Cast iron, 0.36 deep and 1.4 high.
Prop radiator(float width = 1.8f);

/// A rug's long side lies along x. Numbers are those of materials::rug.
Prop rug(int number, Vec2 size = {4.5f, 3});

// The origin of these is on the wall, behind their middle.
/// One of materials::Painting, hung a little crooked; `size` is its longer side.
Prop framedPicture(int painting, float size = 1.3f, bool gilt = true);
/// A gilt frame round a bare, dark board: the picture has been cut out of it. `opening` is what the frame holds.
Prop emptyPictureFrame(Vec2 opening);
Prop wallMirror(Vec2 size = {1, 1.5f}, Finish finish = Finish::walnut);
/// A rail of pegs. Hang it at 2.9: coats reach 2.0 down.
Prop coatHooks(int pegs = 4, int coats = 2);

struct Curtains {
    float width = 3;  ///< of the pole
    float drop = 3.6f;
    Color cloth = rgb(0x7a4038);
    float drawn = 0.55f;  ///< the share of the width that they cover at the top
    bool tied = true;
    bool lace = false;
};
/// A pair on a pole. The origin is on the wall behind the middle of the pole.
Prop curtains(const Curtains& curtains = {});

/// A pipe through the points, with an elbow and collars at each bend.
Prop pipe(const Path& through, float radius = 0.08f, bool rusty = true);
/// A hand wheel that stands out of the origin toward +z, to set on a pipe.
Prop valve();

}  // namespace art
