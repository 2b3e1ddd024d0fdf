/*
 * Describes shapes as a bounding box and a function that gives the distance to the outline,
 * negative inside. Curves and blobs are first broken into short straight pieces and then handled
 * as lines and polygons. Combined shapes keep copies of their parts and join their distances. The
 * box has to hold the whole shape, because a pen looks no further than the box and its fade.
 */
#include "art/paint/shape.h"

#include <algorithm>
#include <cmath>

namespace art::paint {
namespace {

/// How far along the segment from `a` to `b` the point nearest to `p` lies, from 0 to 1.
float shareAlong(Vec2 p, Vec2 a, Vec2 b) {
    // The tiny term makes a segment of no length give 0 instead of 0 / 0.
    return glm::clamp(glm::dot(p - a, b - a) / (glm::dot(b - a, b - a) + 1e-12f), 0.0f, 1.0f);
}

Shape around(const Points& points, float margin, std::function<float(Vec2)> distance) {
    // The first point sets the box, so there must be one; the loop then adds its margin as well.
    Shape shape{points.front(), points.front(), std::move(distance)};
    for (const Vec2 point : points) {
        shape.min = glm::min(shape.min, point - margin);
        shape.max = glm::max(shape.max, point + margin);
    }
    return shape;
}

/// A Catmull-Rom spline through `points`, as short straight pieces.
Points smoothed(const Points& points, bool closed) {
    constexpr int pieces = 5;
    const int count = int(points.size());
    // A closed run takes its neighbours from the other end, while an open one repeats its end
    // points.
    const auto point = [&](int i) { return points[closed ? wrap(i, count) : std::clamp(i, 0, count - 1)]; };
    Points result;
    // The extra step of an open run lands on the last point: three points give 11, the last with t
    // = 0 exactly on point 2.
    for (int step = 0; step < (closed ? count * pieces : (count - 1) * pieces + 1); ++step) {
        const int i = step / pieces;
        const float t = float(step % pieces) / pieces;
        const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        result.push_back(b +
                         0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
    return result;
}

}  // namespace

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Shape circle(Vec2 centre, float radius) {
    return around({centre}, radius, [=](Vec2 p) { return glm::distance(p, centre) - radius; });
}

Shape ellipse(Vec2 centre, Vec2 radii) {
    return {centre - radii, centre + radii, [=](Vec2 p) {
                // The nudge keeps the centre from dividing 0 by 0. The result is an estimate that
                // is right at the outline: radii (2, 1) and a point 4 to the right of the centre
                // give 2.
                const Vec2 scaled = (p - centre) / radii + 1e-6f;
                return glm::length(scaled) * (glm::length(scaled) - 1) / glm::length(scaled / radii);
            }};
}

Shape box(Vec2 min, Vec2 max) {
    return {min, max, [=](Vec2 p) {
                // Both parts are negative inside, where the nearer side counts; outside, the
                // positive parts make a corner distance. For a box from (0, 0) to (4, 2), (1, 1)
                // gives -1 and (7, 6) gives 5.
                const Vec2 outside = glm::max(min - p, p - max);
                return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f);
            }};
}

Shape polygon(Points corners) {
    return around(corners, 0, [corners](Vec2 p) {
        float nearest = 1e9f;
        bool inside = false;
        Vec2 a = corners.back();
        for (const Vec2 b : corners) {
            nearest = std::min(nearest, glm::distance(p, glm::mix(a, b, shareAlong(p, a, b))));
            // Counts the edges crossed to the right of the point, an odd number meaning inside.
            // The first test rules out level edges, so the division never meets 0.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
            a = b;
        }
        return inside ? -nearest : nearest;
    });
}

Shape blob(const Points& points) {
    return polygon(smoothed(points, true));
}

Shape line(Points points, float startWidth, float endWidth) {
    return around(points, std::max(startWidth, endWidth) / 2, [=](Vec2 p) {
        float nearest = 1e9f;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float t = shareAlong(p, points[i], points[i + 1]);
            // The taper goes by segments and not by length: the middle one of three points has the
            // mean width, however uneven the spacing.
            const float width = glm::mix(startWidth, endWidth, (float(i) + t) / float(points.size() - 1));
            nearest = std::min(nearest, glm::distance(p, glm::mix(points[i], points[i + 1], t)) - width / 2);
        }
        return nearest;
    });
}

Shape line(Points points, float width) {
    return line(std::move(points), width, width);
}

Shape curve(const Points& points, float startWidth, float endWidth) {
    return line(smoothed(points, false), startWidth, endWidth);
}

// Both the bow and the width follow `belly`, 0 at the ends and 1 halfway; a quarter of the way
// along it is 0.75. The ends must differ, as the length is divided by.
Shape leaf(Vec2 stalk, Vec2 tip, float width, float bend) {
    const float length = glm::distance(stalk, tip);
    const Vec2 along = (tip - stalk) / length, across(-along.y, along.x);
    return around({stalk, tip}, width / 2 + std::abs(bend) * length, [=](Vec2 p) {
        const float t = shareAlong(p, stalk, tip), belly = 4 * t * (1 - t);
        return glm::distance(p, glm::mix(stalk, tip, t) + across * belly * bend * length) - belly * width / 2;
    });
}

Shape star(Vec2 centre, float radius, int points, float waist) {
    Points corners;
    for (int i = 0; i < points * 2; ++i) {
        // Turning back by 90 degrees puts the first tip at the top, as y points down. Odd corners
        // are the notches, drawn in by `waist`.
        corners.push_back(centre + heading(180 * float(i) / float(points) - 90) * radius * (i % 2 ? waist : 1));
    }
    return polygon(corners);
}

Shape outline(Shape shape, float width) {
    // Half the width lies on either side of the old outline, so growing the box by the full width
    // is ample.
    return {shape.min - width, shape.max + width, [=](Vec2 p) { return std::abs(shape.distance(p)) - width / 2; }};
}

Shape without(Shape shape, Shape hole) {
    // Negating the hole's distance swaps its inside and outside: a point 3 deep in both gets 3 and
    // is left out.
    return {shape.min, shape.max, [=](Vec2 p) { return std::max(shape.distance(p), -hole.distance(p)); }};
}

Shape within(Shape shape, Shape limit) {
    return {shape.min, shape.max, [=](Vec2 p) { return std::max(shape.distance(p), limit.distance(p)); }};
}

}  // namespace art::paint
