#pragma once

#include "art/furniture/joinery.h"

namespace art {

enum class DoorStyle {
    fourPanel,   ///< the house's own doors
    threePanel,  ///< narrower and plainer
    sixPanel,    ///< heavy, studded, and older than the house
    swinging,    ///< push plates for handles
    boarded,     ///< upright boards in a frame, under a pane that has been nailed over
    plank,       ///< ledged and braced
    heartPlank,  ///< the same, with a heart
    sauna,       ///< has a pane to see through
    steel,
};

struct DoorLook {
    DoorStyle style = DoorStyle::fourPanel;
    Finish finish = Finish::white;
};

inline constexpr float doorThickness = 0.14f;

/// A leaf of `size`, centred on z = 0, with the foot of its hinges at the origin. It opens toward +z, and reaches
/// toward the sign of `reach` in x.
platform::MeshRecipe doorLeaf(const DoorLook& look, Vec2 size, float reach);

/// The threshold and the strips that a leaf shuts against, lining an opening of `size` from z = `from` to `to`.
Prop doorStops(Finish finish, Vec2 size, float from, float to);

}  // namespace art
