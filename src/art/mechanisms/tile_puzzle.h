#pragma once

#include "art/kit/prop.h"

/// The old hall's sliding puzzle: a deep stone frame on the wall, square tiles that slide in it, and the worn picture
/// that they carry between them. Cells count from the viewer's top left, column across and row down.
namespace art::tilePuzzle {

inline constexpr int cells = 3;  ///< along each edge
inline constexpr float cell = 0.5f, border = 0.3f;
inline constexpr float side = cells * cell + 2 * border;
/// How far it stands out from the wall; the tiles' faces lie a little behind the frame's.
inline constexpr float depth = 0.56f, tileFront = depth - 0.04f, tileThickness = 0.1f;
/// The floor under the tiles; the recess goes back nearly to the wall.
inline constexpr float bed = tileFront - tileThickness - 0.01f, recessBack = 0.05f;
/// The recess runs this far on into the frame's edge beside its cell, so that a long key lies in it.
inline constexpr float recessReach = 0.24f;

/// The middle of a cell on the frame's face, in the frame's own coordinates.
inline Vec3 cellMiddle(int column, int row, float z = tileFront) {
    return {(float(cells - 1) / 2 - float(column)) * cell, (float(cells - 1) / 2 - float(row)) * cell, z};
}

/// Hangs on its origin, the middle of its back, and faces +z. The recess lies behind the cell at `recess`, and
/// reaches into the frame's edge on the side away from the middle.
platform::MeshRecipe frame(glm::ivec2 recess);
/// The solid parts of the frame, as boxes in its own coordinates.
std::vector<Bounds> frameBlocks(glm::ivec2 recess);
/// The floor of the recess, in the frame's own coordinates, turned so that a long thing laid there runs along it.
platform::Pose recessFloor(glm::ivec2 recess);
/// Its face on its origin toward +z, carrying the piece of the picture that belongs in cell `home`.
platform::MeshRecipe tile(glm::ivec2 home);

}  // namespace art::tilePuzzle
