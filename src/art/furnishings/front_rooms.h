#pragma once

#include "art/furniture/lamps.h"

/// What the family once showed to its visitors.
namespace art {

/// Six brass arms on a chain from the origin; half of the candles have gone out.
Prop brassChandelier(Glow light, float drop = 1.9f);
Prop umbrellaStand();
/// Its receiver lies beside it.
Prop telephone();
/// Stalks that hang their heads, in a vase.
Prop witheredBouquet();
/// Upright, 2.7 by 1.1, the top at 2.15.
Prop uprightPiano();
/// On splayed legs, and showing snow: 1.5 by 0.9, the top at 1.75.
Prop television();
/// A chimney breast from floor to ceiling, with embers and a mantelshelf at 2.3. The origin is at the foot of the wall.
Prop parlourFireplace(float ceiling);
Prop mantelClock();

}  // namespace art
