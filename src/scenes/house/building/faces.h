#pragma once

#include "scenes/house/plan/openings.h"

/// A room is air cut out of a solid house. Its shell is wherever that air meets the solid, which makes it watertight
/// and free of overlaps whatever the plan says.
namespace scenes {

enum class Surface {
    none,
    wall,
    floor,
    ceiling,
    wainscot,  ///< wall below the dado
    lining,    ///< inside a framed opening
    accent,    ///< chimneys and pillars; under the sky, huts and the house
};

/// A rectangle square to the axes.
struct Face {
    Surface surface;
    Bounds extent;  ///< flat
    Vec3 normal;    ///< into the air

    bool upright() const { return normal.y == 0; }
    /// In the order that makes a polygon look along the normal.
    std::vector<Vec3> corners() const;
};

/// The room's air as boxes that do not overlap, without its openings. A shaped ceiling cuts through their tops.
std::vector<Bounds> airOf(const RoomPlan& room);

/// The faces of one plane form a grid, so that neighbours share whole edges. Under a shaped ceiling the walls run on
/// to the room's full height, and there is no ceiling face. A recess that holds a window has no far face.
std::vector<Face> facesOf(const RoomPlan& room, bool splitAtDado = false);

/// Faces joined into fewer and larger ones, whatever their surfaces.
std::vector<Face> joined(std::vector<Face> faces);

/// The stretches of wall at height `y`, joined round their corners, with the wall on the left. One that closes ends
/// where it began.
std::vector<std::vector<Vec3>> wallRuns(const std::vector<Face>& faces, float y);

}  // namespace scenes
