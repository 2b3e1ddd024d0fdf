#pragma once

#include "art/kit/prop.h"

/// Things that go over at a touch. None has solids or lights.
namespace art {

/// A tall, narrow table with a lace mat, and a photograph that is fixed to it.
Prop occasionalTable();
/// A brass candlestick from a church, breast high, with its candle burnt out.
Prop tallCandlestick();
/// Bentwood, with a coat and a hat.
Prop coatStand();
/// A fluted column under the plaster bust of a child.
Prop bustOnPedestal();
/// A gate of rusty bars, off its hinges.
Prop looseGate();
/// A dented can of lime, with a wire handle.
Prop limeCan();

}  // namespace art
