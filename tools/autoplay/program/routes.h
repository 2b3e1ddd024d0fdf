#pragma once

#include "driving/bot.h"

/// The ways to play a run. Each plays on until the run is ended from outside, and returns only when it is stuck.
namespace autoplay {

/// Undoes the locks that `goal` takes, in an order that spares him fetching a key twice, and carries on after a
/// capture. With `teddy`, he first opens the book wall and lays the teddy in the nursery's cradle.
void escape(driving::Bot& bot, const scenes::puzzle::Layout& layout, scenes::puzzle::Lock goal, bool teddy = false);

/// Walks down to the hall each morning, and stands there.
void standInHerWay(driving::Bot& bot);

}  // namespace autoplay
