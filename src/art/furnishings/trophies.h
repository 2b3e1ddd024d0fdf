#pragma once

#include "art/kit/prop.h"

namespace art {

enum class Quarry { deer, elk };

/// A skull with antlers on a shield, about the origin on a wall. A deer's is 2.2 wide, an elk's 3.
Prop antlerTrophy(Quarry quarry);

}  // namespace art
