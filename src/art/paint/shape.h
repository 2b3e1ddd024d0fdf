#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/paint/field.h"

namespace art::paint {

/// A flat figure. Angles are degrees, clockwise from +x, since y points down.
struct Shape {
    Vec2 min, max;
    std::function<float(Vec2)> distance;  ///< to the outline; negative inside
};

using Points = std::vector<Vec2>;

/// The point one unit from the origin at this angle.
Vec2 heading(float degrees);

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape box(Vec2 min, Vec2 max);
Shape polygon(Points corners);
/// A closed, rounded outline through `points`.
Shape blob(const Points& points);
/// Straight strokes through `points`, their width changing evenly on the way.
Shape line(Points points, float startWidth, float endWidth);
Shape line(Points points, float width);
/// The same, rounded.
Shape curve(const Points& points, float startWidth, float endWidth);
/// Pointed at both ends, and bowed to one side by `bend` of its length.
Shape leaf(Vec2 stalk, Vec2 tip, float width, float bend = 0);
Shape star(Vec2 centre, float radius, int points, float waist = 0.45f);
/// One line of capitals and digits, centred on `centre`.
Shape lettering(std::string_view text, Vec2 centre, float height, float strokeWidth);

Shape outline(Shape shape, float width);
Shape without(Shape shape, Shape hole);
Shape within(Shape shape, Shape limit);

}  // namespace art::paint
