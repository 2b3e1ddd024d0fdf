#pragma once

#include "driving/bot.h"

namespace driving {

/// Slides the tiles of the old hall's puzzle by touches until the cell over its recess is empty, planning the fewest
/// taps. False if a tap did not do what the plan said, after a few fresh plans.
bool openTileRecess(Bot& bot);

}  // namespace driving
