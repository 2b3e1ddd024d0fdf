#pragma once

#include <array>
#include <string>

#include "art/mechanisms/tile_puzzle.h"
#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// How the tiles lie, row by row from the top as the viewer sees them. Each letter is a tile, named for the cell that
/// its piece of the picture belongs in ('a' the top left, reading across); '.' is an empty cell.
using TileRows = std::array<std::string, art::tilePuzzle::cells>;

struct TilePuzzleParts {
    platform::Ref<platform::SceneObject> frame{};
    platform::Ref<platform::SceneObject> recess{};  ///< on the recess's floor, hidden while a tile lies in its cell
    glm::ivec2 recessCell{0};
    std::vector<platform::Ref<platform::SceneObject>> tiles{};
};

/// The cell, column across and row down, in which a tile of the puzzle now lies.
glm::ivec2 cellOf(const platform::SceneObject& tile);

/// The frame on a wall, with its tiles lying as `rows` say and the recess behind the cell `recess`.
TilePuzzleParts buildTilePuzzle(platform::Scene& scene, const platform::Pose& wall, const TileRows& rows,
                                glm::ivec2 recess);

/// The old hall's, scrambled, with its gap in the corner farthest from the recess. The touches are read under
/// "Player".
TilePuzzleParts addTilePuzzle(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
