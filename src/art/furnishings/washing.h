#pragma once

#include "art/furniture/joinery.h"

/// For washing people and linen.
namespace art {

inline constexpr float bathFloor = 0.42f;

/// Roll-topped on claw feet, 1.7 by 3.6, its taps at -z. It is hollow.
Prop clawFootBath();
/// An oval rail over a bath and a torn curtain, which hang from the ceiling.
Prop bathCurtain();
/// A pedestal basin, 1.3 by 1, the rim at 1.45.
Prop pedestalBasin();
/// With a high cistern and a chain; its back is at z = -0.7.
Prop waterCloset();
/// A copper tank over a firebox that still glows, 1.1 across, its flue reaching up to `ceiling`.
Prop bathBoiler(float ceiling);
/// A cast-iron mangle with a sheet between its rollers: 2.2 by 1.1.
Prop ironMangle();
/// A line along x with sheets pegged to it, which hang about `drop` below the origin.
Prop dryingSheets(float length, int sheets, float drop);
/// Wicker, with washing spilling out: 1.2 across.
Prop washBasket();

}  // namespace art
