#pragma once

#include "art/furniture/joinery.h"

/// What tells whose bedroom it was.
namespace art {

/// Someone's shape under a sheet, laid out with the head at -z, for the top of a bed.
Prop shroudedShape();
/// A withered funeral wreath with black ribbons, about the origin on a wall.
Prop mourningWreath();
/// A swivel mirror half covered with black cloth, to stand on a table: 1.5 wide, 1.8 high.
Prop veiledMirror();
/// A cane-backed invalid's chair with a rug over its seat: 1.4 by 1.7.
Prop invalidChair();
/// A pair that leans on a wall at z = -0.5.
Prop crutches();
/// A portable gramophone with its lid up: 0.9 by 0.8.
Prop recordPlayer();
/// Records and their sleeves, strewn within 1 of the origin.
Prop strewnRecords();
/// It leans on a wall at z = -0.45.
Prop leaningGuitar();
/// An unframed print of a sun over bands of colour, about the origin on a wall.
Prop sunsetPoster(Color sky, Color sun);
/// A lamp of glowing red wax, 0.8 high.
Prop waxLamp();
/// Sheets knotted into a rope, along the points.
Prop knottedSheets(const Path& through);

}  // namespace art
