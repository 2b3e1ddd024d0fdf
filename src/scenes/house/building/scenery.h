#pragma once

#include "art/kit/prop.h"
#include "platform/render/cell.h"

/// Filling a cell, be it a room of the house or a set that stands alone.
namespace scenes {

/// Something for the bake to merge in. It is seeded by where it stands and by `salt`, so that adding one piece does not
/// reshuffle the others.
void addPiece(platform::Cell& cell, std::function<void(art::Shape&)> build, const platform::Pose& pose,
              platform::Cell::Role role, int salt = 0);

/// A prop's shape and its lights, but not its solids.
void addProp(platform::Cell& cell, const art::Prop& prop, const platform::Pose& pose, platform::Cell::Role role,
             int salt = 0);

/// Draws the cell as it was baked. An application without baked data gets only its first piece.
void addRenderer(platform::Cell& cell);

}  // namespace scenes
