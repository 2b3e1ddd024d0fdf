#pragma once

#include "art/kit/prop.h"
#include "art/materials/materials.h"

/// What the pieces of furniture have in common, and what a one-off piece needs to match them.
namespace art {

/// What a wooden piece looks like. All from `white` on are one painted material, tinted.
enum class Finish { walnut, pine, oak, weathered, white, green, blue, red, ochre };

/// `shape` in a finish, each piece a slightly different shade.
Shape finished(const Shape& shape, Finish finish);

/// A turned leg from the floor up to `height`, with a square block of `block` on top for the rails: 80 triangles.
void turnedLeg(const Shape& shape, float height, float radius, float block = 0.25f);
/// A square leg that narrows toward the floor: 8 triangles.
void taperedLeg(const Shape& shape, float height, float halfWidth);
/// A knob that stands out of the origin toward +z.
void knob(const Shape& shape, float radius = 0.055f);
/// A level bow handle that stands out of the origin toward +z.
void bowHandle(const Shape& shape, float width = 0.3f, float radius = 0.016f);
/// A sunk and raised panel of `size` about the origin that faces +z, to fill an opening whose rim is at z = 0.
void raisedPanel(const Shape& shape, Vec2 size, float depth = 0.025f);
/// A mitred frame whose outer edge is `size` about the origin in x and y. Its profile is {in from the edge, z}, from
/// the back of the outer edge over the front.
void mitredFrame(const Shape& shape, Vec2 size, const Outline& profile);
/// A board with a moulded edge, its upper face at `top`: 28 triangles.
void mouldedTop(const Shape& shape, Vec2 size, float top, float thickness = 0.08f);
/// A closed cornice that flares out from a carcass of `size` in x and z, and ends at `top`.
void cornice(const Shape& shape, Vec2 size, float top, float height = 0.24f);
/// An upright board about z = 0 that hangs from y = `height` down to a foot at each end, cut away in between.
void scallopedBoard(const Shape& shape, float width, float height, float thickness = 0.05f);
/// An upright board about z = 0 that rises from y = 0 in a double curve to `height` in the middle.
void crest(const Shape& shape, float width, float height, float thickness = 0.06f);

/// One of a few faded colours that suit cloth in this house.
Color fadedCloth(platform::Random& random);

}  // namespace art
