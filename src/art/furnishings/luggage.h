#pragma once

#include "art/furniture/joinery.h"

/// What earlier guests left behind, and what else ends up in a box room.
namespace art {

/// Suitcases laid one on another, smaller toward the top, each with a label on its handle: 1.7 by 1.1, 0.4 a case.
Prop luggagePile(int count);
/// 0.8 across, 0.5 high.
Prop hatBox(Color card);
/// Pairs side by side along x, 0.55 to a pair, toes to +z. Each is smaller than the last.
Prop shoeRow(int pairs);
/// Tied up and stood on end, 3.6 high. It leans toward -z by 0.5.
Prop standingCarpet(int rug);
/// Paintings that lean on a wall at z = -0.4, only the foremost showing.
Prop storedPaintings(int foremost);
/// Empty, its door open: 0.8 across, 1.25 high.
Prop songbirdCage();
/// A headless bust on a stand, in a yellowed wedding dress: 2.9 high.
Prop brideDummy();
/// A ring at the origin on a wall, `height` above the floor, and a chain down to an open cuff.
Prop ankleChain(float height);
/// A bowl of cold gruel, a spoon and a mug.
Prop supperTray();

}  // namespace art
