#pragma once

#include "platform/assets/mesh_data.h"

namespace art {

/// In x and z.
inline constexpr platform::Vec2 looseBoardsSize{2.3f, 1.1f};

/// Three warped boards that have sprung their nails, over a black gap. They lie on the floor, along x.
platform::MeshRecipe looseBoards();

}  // namespace art
