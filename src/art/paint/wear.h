#pragma once

#include "art/paint/canvas.h"
#include "art/paint/noise.h"

/// What time does to a surface. All of it tiles.
namespace art::paint {

/// A mask of wandering, forking cracks, each about `length` of the picture long.
Field cracks(const Noise& noise, int count, float length);
/// A mask of the fine net of cracks in an old glaze or varnish.
Field crazing(const Noise& noise, int across);
/// A mask of thin scratches within `scatter` degrees of u.
Field scratches(const Noise& noise, int count, float length, float scatter = 180);
/// A mask of dots up to `radius` pixels.
Field specks(const Noise& noise, int count, float radius);
/// A mask of hard-edged ragged patches, where `across` clouds rise above `level`.
Field flakes(const Noise& noise, int across, float level);
/// A mask of trickles that run down v.
Field runs(const Noise& noise);

/// Uneven brown dirt and fine grain. An `amount` of 1 is a surface that nobody has washed for years.
void soil(Canvas& canvas, const Noise& noise, float amount);
/// Patches where water has soaked in and dried, leaving brown tide lines.
void dampen(Canvas& canvas, const Noise& noise, float amount);
/// Colonies of black-green spots.
void mildew(Canvas& canvas, const Noise& noise, float amount);

}  // namespace art::paint
