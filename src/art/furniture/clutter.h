#pragma once

#include "art/furniture/joinery.h"

/// Small things, up to about 200 triangles each. None has solids, and most come out a little different each time they
/// are built. They stand on their origin; `moved` knocks one over.
namespace art {

Prop bottle();  ///< up to 0.56 high, in green or brown
Prop jar();     ///< up to 0.36 high, of something preserved long ago
Prop tin();     ///< up to 0.26 high
Prop plate();   ///< 0.44 across
Prop plateStack(int count = 5);
Prop bowl();
Prop cup();
Prop jug();  ///< 0.5 high; with `bowl().scaled(2)`, a washstand set
Prop vase();
Prop cookingPot();
Prop fryingPan();
Prop coffeePot();
/// A plate, a cup, a knife and a fork, for someone who sits at +z.
Prop placeSetting();

/// Books upright along x, spines to +z, 0.36 deep and up to 0.5 high; the last one leans.
Prop bookRow(float length = 1);
Prop bookStack(int count = 3);
Prop openBook();
/// Loose sheets within `spread` of the origin.
Prop papers(int count = 5, float spread = 0.6f);
Prop newspaperBundle();

Prop boots();
/// A dropped cloth about `size` across.
Prop rag(float size = 0.8f);
/// A pile of folded cloth, 0.6 by 0.5.
Prop foldedLinen(int count = 3);
/// It leans on a wall at z = -0.5.
Prop broom();
/// A hammer, a saw, a file or a spanner by `number`, lying along x.
Prop handTool(int number);
Prop ropeCoil();
/// A stack of split logs, their ends to +z, `bottomRow` logs of 0.26 wide and 0.8 deep.
Prop firewood(int bottomRow = 4);
/// Fallen plaster and laths within `spread` of the origin.
Prop rubble(float spread = 0.9f, int count = 9);
Prop deadPlant();

/// A web in the plane z = 0, spun from the origin along +x and down. Turn it into a corner with `moved`.
Prop cobweb(float size = 1.4f);
/// A web that sags from the x axis.
Prop hangingCobweb(Vec2 size = {2, 1.2f});
/// A stain centred on the origin, just clear of a wall behind it.
Prop wallStain(materials::Stain kind, Vec2 size = {2, 2});
Prop floorStain(materials::Stain kind, Vec2 size = {2, 2});

}  // namespace art
