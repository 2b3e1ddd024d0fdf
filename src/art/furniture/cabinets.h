#pragma once

#include "art/furniture/joinery.h"

/// Storage that opens. Stand it 0.15 clear of the wall, which leaves room for cornices and skirting.
namespace art {

/// A door leaf or a drawer. Its own coordinates have the carcass's axes, and their origin on the hinge at the foot of a
/// leaf, or at the middle of the lower edge of a drawer's front.
struct MovingPart {
    platform::MeshRecipe mesh;
    Prop prop;            ///< what the mesh is made from; `prop.solids` are the colliders, in its own coordinates
    platform::Pose rest;  ///< shut, in the carcass's coordinates
    float swing = 0;      ///< a leaf opens by this yaw, of either sign
    float slide = 0;      ///< a drawer opens by this far along +z
    /// A clear place for an item to lie: on the floor of a drawer, in the drawer's coordinates; or on a shelf behind a
    /// leaf, in the carcass's.
    Vec3 spot{0};

    /// In the carcass's coordinates, from shut at 0 to open at 1.
    platform::Pose opened(float share = 1) const {
        return rest * platform::Pose{{0, 0, slide * share}, platform::fromEuler({0, swing * share, 0})};
    }
};

/// A hollow carcass, which is static, and what moves in it. Leaves and drawers are listed from the top down, and from
/// the left of someone who faces them.
struct Cabinet {
    Prop carcass;
    std::vector<MovingPart> leaves{};
    std::vector<MovingPart> drawers{};

    /// The whole as one static prop that never opens, its parts standing up to `ajar` (0 to 1) open.
    Prop fixed(float ajar = 0) const;
};

/// The side of the hinge, for someone who faces the leaf.
enum class Hinge { left, right };

struct ChestOfDrawers {
    float width = 2;
    int drawers = 3;
    Finish finish = Finish::walnut;
};
/// 1.0 deep; with three drawers the top is at 1.7, and 0.44 higher for each further one.
Cabinet chestOfDrawers(const ChestOfDrawers& chest = {});

/// One drawer over an open shelf: 0.95 by 0.85, the top at 1.2.
Cabinet bedsideTable(Finish finish = Finish::walnut);

/// Two drawers over the pedestals, 3.0 by 1.4, the top at 1.3.
Cabinet desk(Finish finish = Finish::walnut);

struct Wardrobe {
    Finish finish = Finish::walnut;
    Hinge hinge = Hinge::left;
    int leaves = 1;  ///< 1 is 1.9 wide, 2 is 2.8
};
/// 1.5 deep and 3.9 high. One can stand inside: its floor is at 0.2, with 3.4 clear above.
Cabinet wardrobe(const Wardrobe& wardrobe = {});

/// Two glazed leaves over a shut base: 2.4 by 0.95, 3.6 high, with china on the upper shelves.
Cabinet glassCabinet(Finish finish = Finish::walnut);

struct KitchenCounter {
    int bays = 2;         ///< each 1.1 wide, with a leaf; the leaves pair up
    bool drawers = true;  ///< without, the fronts over the leaves are false, as under a sink
    Finish finish = Finish::green;
};
/// 1.1 deep, the top at 1.5.
Cabinet kitchenCounter(const KitchenCounter& counter = {});

struct WallCupboard {
    int leaves = 2;  ///< each 0.95 wide
    Finish finish = Finish::green;
};
/// 0.65 deep and 1.3 high. The origin is on the wall under its middle; hung at 2.2, a player sees in.
Cabinet wallCupboard(const WallCupboard& cupboard = {});

/// Round-shouldered enamel: 1.3 by 1.2, 2.7 high.
Cabinet fridge(Hinge hinge = Hinge::left);

/// Sheet steel: 0.95 by 0.9, 3.2 high.
Cabinet locker(Hinge hinge = Hinge::left);

}  // namespace art
