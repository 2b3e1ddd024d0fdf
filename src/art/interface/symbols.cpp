/*
 * Builds each symbol afresh as a list of strokes and a list of gaps, in coordinates that do not
 * depend on the size of the icon. The helpers at the top make rings, arcs, arrows, spokes and the
 * car that two symbols share. Strokes overlap freely, since they end up in one mask; a gap cuts
 * through all of them, whatever the order. Angles are in degrees from the right and, as y points
 * down, turn clockwise: 90 is down and 270 is up.
 */
#include "art/interface/symbols.h"

namespace art::symbols {
namespace {

using namespace paint;

constexpr Vec2 middle{0, 0};

Shape ring(Vec2 centre, float radius, float width) {
    return outline(circle(centre, radius), width);
}

// Goes from the first angle to the second by plain interpolation, so the numbers choose the way
// round: 150 to 390 passes over the top, while 150 to 30 would pass underneath.
Shape arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    constexpr int steps = 20;
    Points points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(centre + heading(glm::mix(fromDegrees, toDegrees, float(i) / steps)) * radius);
    }
    return line(points, width);
}

// The head is 1.9 widths long and 2.9 wide: at a width of 0.2 that is 0.38 by 0.58. Tail and tip
// must differ, or there is no direction to normalize, and they should be more than 1.9 widths
// apart to leave a shaft.
Shape arrow(Vec2 tail, Vec2 tip, float width) {
    const Vec2 along = glm::normalize(tip - tail) * width, side(-along.y / 2, along.x / 2);
    const Vec2 neck = tip - along * 1.9f;
    return polygon({tail + side, neck + side, neck + side * 2.9f, tip, neck - side * 2.9f, neck - side, tail - side});
}

/// `count` strokes that point away from the middle.
void addSpokes(std::vector<Shape>& shapes, int count, float firstDegrees, Vec2 radii, float width) {
    for (int i = 0; i < count; ++i) {
        const Vec2 way = heading(firstDegrees + 360.0f * float(i) / float(count));
        shapes.push_back(line({way * radii.x, way * radii.y}, width));
    }
}

/// A car from the front, with an arrow over it.
Drawing carWith(Shape sign) {
    return {{polygon({{-0.44f, -0.05f}, {0.44f, -0.05f}, {0.62f, 0.36f}, {-0.62f, 0.36f}}),
             line({{-0.52f, 0.52f}, {0.52f, 0.52f}}, 0.42f), line({{-0.5f, 0.7f}, {-0.5f, 0.82f}}, 0.22f),
             line({{0.5f, 0.7f}, {0.5f, 0.82f}}, 0.22f), std::move(sign)},
            {polygon({{-0.36f, 0.05f}, {0.36f, 0.05f}, {0.47f, 0.31f}, {-0.47f, 0.31f}}), circle({-0.48f, 0.52f}, 0.1f),
             circle({0.48f, 0.52f}, 0.1f), line({{-0.2f, 0.55f}, {0.2f, 0.55f}}, 0.06f)}};
}

}  // namespace

// Fingers and thumb start inside the palm, so that they grow out of it without a seam. The gaps
// are creases in the palm.
Drawing openHand() {
    return {{blob({{-0.3f, -0.08f},
                   {0.1f, -0.16f},
                   {0.5f, 0},
                   {0.48f, 0.5f},
                   {0.3f, 0.86f},
                   {-0.14f, 0.86f},
                   {-0.34f, 0.45f}}),
             curve({{-0.2f, 0}, {-0.29f, -0.4f}, {-0.33f, -0.76f}}, 0.21f, 0.16f),
             curve({{0.02f, 0}, {0.01f, -0.45f}, {0, -0.9f}}, 0.21f, 0.16f),
             curve({{0.22f, 0}, {0.29f, -0.4f}, {0.32f, -0.78f}}, 0.2f, 0.15f),
             curve({{0.4f, 0.12f}, {0.55f, -0.18f}, {0.63f, -0.48f}}, 0.19f, 0.14f),
             curve({{-0.14f, 0.6f}, {-0.48f, 0.32f}, {-0.72f, 0}}, 0.34f, 0.17f)},
            {curve({{-0.24f, 0.2f}, {-0.02f, 0.38f}, {0.04f, 0.66f}}, 0.04f, 0.02f),
             curve({{-0.04f, 0.14f}, {0.16f, 0.22f}, {0.38f, 0.2f}}, 0.02f, 0.04f)}};
}

// The diamond's upper corner lies between the fingertips, so that they seem to hold it.
Drawing pickingHand() {
    return {{line({{0.62f, -0.62f}, {0.2f, -0.32f}}, 0.4f, 0.54f),
             curve({{0.1f, -0.46f}, {-0.36f, -0.42f}, {-0.6f, -0.08f}, {-0.54f, 0.24f}}, 0.26f, 0.16f),
             curve({{0.05f, -0.3f}, {-0.24f, -0.16f}, {-0.32f, 0.08f}}, 0.2f, 0.14f),
             curve({{0.32f, -0.25f}, {0.32f, 0.06f}, {0.14f, 0.32f}}, 0.3f, 0.17f),
             polygon({{-0.2f, 0.28f}, {0.08f, 0.6f}, {-0.2f, 0.92f}, {-0.48f, 0.6f}})}};
}

// The arrow's tip at 0.7 stops short of the ground line, whose upper side is at 0.84 - 0.045 =
// 0.795.
Drawing droppingHand() {
    return {{line({{0.68f, -0.56f}, {0.1f, -0.52f}}, 0.3f, 0.4f),
             curve({{0.05f, -0.62f}, {-0.36f, -0.68f}, {-0.72f, -0.56f}}, 0.19f, 0.13f),
             curve({{0.05f, -0.5f}, {-0.36f, -0.46f}, {-0.68f, -0.28f}}, 0.18f, 0.13f),
             curve({{0.25f, -0.45f}, {0.04f, -0.26f}, {-0.2f, -0.18f}}, 0.23f, 0.14f),
             arrow({0, 0.02f}, {0, 0.7f}, 0.2f), line({{-0.48f, 0.84f}, {0.48f, 0.84f}}, 0.09f)}};
}

// Both arcs are centred on the fingertip and leave the lowest 120 degrees open, where the finger
// is.
Drawing pressingFinger() {
    return {{line({{-0.1f, -0.42f}, {-0.08f, 0.4f}}, 0.19f, 0.24f), line({{0.15f, 0.1f}, {0.15f, 0.4f}}, 0.19f),
             line({{0.36f, 0.17f}, {0.34f, 0.45f}}, 0.18f), line({{0.55f, 0.27f}, {0.46f, 0.6f}}, 0.16f),
             blob({{-0.16f, 0.3f}, {0.5f, 0.35f}, {0.42f, 0.86f}, {-0.04f, 0.88f}}),
             curve({{0.02f, 0.74f}, {-0.26f, 0.52f}, {-0.46f, 0.26f}}, 0.28f, 0.17f),
             arc({-0.1f, -0.42f}, 0.27f, 150, 390, 0.07f), arc({-0.1f, -0.42f}, 0.47f, 150, 390, 0.07f)}};
}

Drawing pryingJaws() {
    constexpr float span = 0.74f, gape = 0.34f;
    Drawing drawing;
    // The sign mirrors all that belongs to one jaw, the lower one being positive as y points down.
    for (const float side : {-1.0f, 1.0f}) {
        // A jaw bows out from the hinges at either end; its teeth point across the gap at the other.
        const auto onJaw = [&](float x) { return Vec2(x, side * gape * (1 - (x / span) * (x / span))); };
        Points bow;
        for (int i = 0; i <= 16; ++i) bow.push_back(onJaw(glm::mix(-span, span, float(i) / 16)));
        drawing.strokes.push_back(line(bow, 0.12f));
        for (const float x : {-0.42f, -0.14f, 0.14f, 0.42f}) {
            // The teeth stop before the middle line: at x = 0.14 the jaw is at 0.328 and the tip
            // at 0.128, at 0.42 they are at 0.23 and 0.03.
            const Vec2 root = onJaw(x);
            drawing.strokes.push_back(
                polygon({root + Vec2(-0.09f, 0), root + Vec2(0.09f, 0), root - Vec2(0, side * 0.2f)}));
        }
        drawing.strokes.push_back(arrow({0, side * 0.5f}, {0, side * 0.9f}, 0.1f));
    }
    // Both jaws share the hinges, so these are added once, outside the loop.
    for (const float x : {-span, span}) drawing.strokes.push_back(circle({x, 0}, 0.12f));
    return drawing;
}

Drawing standing() {
    return {{circle({0, -0.76f}, 0.18f), line({{0, -0.34f}, {0, 0.08f}}, 0.37f, 0.3f),
             line({{-0.14f, -0.42f}, {-0.3f, -0.12f}, {-0.34f, 0.2f}}, 0.15f, 0.11f),
             line({{0.14f, -0.42f}, {0.3f, -0.12f}, {0.34f, 0.2f}}, 0.15f, 0.11f),
             line({{-0.07f, 0.12f}, {-0.16f, 0.88f}}, 0.19f, 0.14f),
             line({{0.07f, 0.12f}, {0.16f, 0.88f}}, 0.19f, 0.14f)}};
}

// One tapering line bends through hip, knee, heel and toe to make the folded leg.
Drawing crouching() {
    return {{circle({0.32f, -0.5f}, 0.2f), curve({{0.04f, -0.2f}, {-0.24f, 0}, {-0.38f, 0.3f}}, 0.38f, 0.34f),
             line({{-0.36f, 0.34f}, {0.16f, 0.32f}, {-0.14f, 0.7f}, {0.1f, 0.72f}}, 0.26f, 0.13f),
             line({{0.08f, -0.18f}, {0.38f, 0.14f}, {0.56f, 0.68f}}, 0.17f, 0.11f)}};
}

// Two eyes look out from below the mattress. Both pupils sit 0.025 to the right of the middle of
// their eye, so that they look the same way.
Drawing underBed() {
    return {{line({{-0.8f, -0.55f}, {-0.8f, 0.55f}}, 0.13f), line({{0.8f, -0.32f}, {0.8f, 0.55f}}, 0.13f),
             box({-0.8f, -0.08f}, {0.8f, 0.05f}), line({{-0.12f, -0.26f}, {0.56f, -0.26f}}, 0.24f),
             ellipse({-0.49f, -0.27f}, {0.19f, 0.12f}), leaf({-0.52f, 0.36f}, {-0.05f, 0.36f}, 0.27f),
             leaf({0.05f, 0.36f}, {0.52f, 0.36f}, 0.27f)},
            {circle({-0.26f, 0.36f}, 0.075f), circle({0.31f, 0.36f}, 0.075f)}};
}

// The frame is a single line, open on the right between -0.45 and 0.45, and the arrow leaves
// through that opening.
Drawing leaving() {
    return {
        {line({{0.15f, -0.45f}, {0.15f, -0.7f}, {-0.62f, -0.7f}, {-0.62f, 0.7f}, {0.15f, 0.7f}, {0.15f, 0.45f}}, 0.13f),
         arrow({-0.28f, 0}, {0.92f, 0}, 0.25f)}};
}

Drawing cog() {
    Points teeth;
    for (int tooth = 0; tooth < 8; ++tooth) {
        // Each corner is an angle and a radius, not a point. The angles rise all the way round, so
        // the 32 corners make one outline that does not cross itself; 15 degrees at the root lie
        // between neighbouring teeth.
        for (const Vec2 corner : {Vec2(-15, 0.62f), Vec2(-8, 0.88f), Vec2(8, 0.88f), Vec2(15, 0.62f)}) {
            teeth.push_back(heading(45.0f * float(tooth) + corner.x) * corner.y);
        }
    }
    return {{polygon(teeth)}, {circle(middle, 0.29f)}};
}

Drawing sights() {
    Drawing drawing{{ring(middle, 0.62f, 0.11f), circle(middle, 0.12f)}};
    // The spokes start inside the ring and end outside it, at 0.38 and 0.9 against its 0.62.
    addSpokes(drawing.strokes, 4, 0, {0.38f, 0.9f}, 0.11f);
    return drawing;
}

Drawing sprayCan() {
    Drawing drawing{
        {box({-0.6f, -0.12f}, {-0.04f, 0.78f}), circle({-0.32f, -0.12f}, 0.28f),
         box({-0.43f, -0.66f}, {-0.19f, -0.45f})},
        {line({{-0.7f, -0.08f}, {0.05f, -0.08f}}, 0.05f), leaf({-0.32f, 0.58f}, {-0.32f, 0.1f}, 0.22f, 0.15f)}};
    for (int puff = 1; puff <= 3; ++puff) {
        for (int i = 0; i < puff; ++i) {
            // Row after row gains one drop, 18 degrees apart and centred on 12, slightly downward:
            // the third row lies at -6, 12 and 30 degrees.
            const float degrees = 12 + 18 * (float(i) - float(puff - 1) / 2);
            drawing.strokes.push_back(circle(Vec2(-0.2f, -0.56f) + heading(degrees) * 0.28f * float(puff), 0.075f));
        }
    }
    return drawing;
}

// The waves span 55 degrees to either side of straight up and are centred on the tip of the
// aerial.
Drawing remoteControl() {
    return {{box({-0.32f, -0.18f}, {0.32f, 0.86f}), line({{0, -0.2f}, {0, -0.42f}}, 0.1f),
             arc({0, -0.42f}, 0.26f, 215, 325, 0.08f), arc({0, -0.42f}, 0.48f, 215, 325, 0.08f)},
            {circle({0, 0.12f}, 0.16f), line({{-0.15f, 0.48f}, {0.15f, 0.48f}}, 0.06f),
             line({{-0.15f, 0.65f}, {0.15f, 0.65f}}, 0.06f)}};
}

// The arc ends near (0.34, -0.54), where the arrow takes over, so that the two read as one
// clockwise turn.
Drawing ignitionKey() {
    return {{circle({-0.44f, 0.2f}, 0.36f),
             polygon({{-0.2f, 0.09f},
                      {0.76f, 0.09f},
                      {0.88f, 0.21f},
                      {0.68f, 0.42f},
                      {0.56f, 0.3f},
                      {0.44f, 0.44f},
                      {0.3f, 0.3f},
                      {0.18f, 0.42f},
                      {0.08f, 0.31f},
                      {-0.2f, 0.31f}}),
             arc({0, 0.1f}, 0.72f, 220, 298, 0.12f), arrow({0.3f, -0.56f}, {0.68f, -0.26f}, 0.17f)},
            {circle({-0.53f, 0.2f}, 0.12f)}};
}

Drawing driveForward() {
    return carWith(arrow({0, -0.18f}, {0, -0.98f}, 0.27f));
}

Drawing driveBack() {
    return carWith(arrow({0, -0.92f}, {0, -0.13f}, 0.27f));
}

Drawing thumbPrint() {
    Drawing drawing{{circle(middle, 0.08f)}};
    for (int whorl = 1; whorl <= 4; ++whorl) {
        // Each whorl leaves 50 degrees open. Turning the start by 130 each time keeps the openings
        // of neighbouring whorls apart.
        const float start = 130.0f * float(whorl);
        drawing.strokes.push_back(arc(middle, 0.22f * float(whorl), start, start + 310, 0.07f));
    }
    return drawing;
}

Drawing compassRing() {
    Drawing drawing{{ring(middle, 0.95f, 0.03f)}};
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        drawing.strokes.push_back(
            polygon({heading(degrees) * 0.87f, heading(degrees - 7) * 0.76f, heading(degrees + 7) * 0.76f}));
    }
    return drawing;
}

Drawing dot() {
    return {{circle(middle, 0.55f)}};
}

Drawing brokenRing() {
    Drawing drawing{{ring(middle, 0.85f, 0.11f)}};
    // The gaps reach from 0.6 to 1.1 and so cut right through the ring, on the diagonals; four
    // arcs remain, at the top, bottom and sides.
    addSpokes(drawing.gaps, 4, 45, {0.6f, 1.1f}, 0.16f);
    return drawing;
}

// Both parts meet at the same point with the same width, 0.32, so that the corner shows no step.
Drawing tick() {
    return {{line({{-0.7f, 0.05f}, {-0.22f, 0.62f}}, 0.2f, 0.32f),
             curve({{-0.22f, 0.62f}, {0.2f, -0.12f}, {0.78f, -0.75f}}, 0.32f, 0.12f)}};
}

Drawing arrowDown() {
    return {{polygon({{-0.8f, -0.45f}, {0, -0.28f}, {0.8f, -0.45f}, {0, 0.62f}})}};
}

// The gap is a groove between 0.57 and 0.67, with solid paint on both sides of it.
Drawing stud() {
    return {{circle(middle, 0.95f)}, {ring(middle, 0.62f, 0.1f)}};
}

}  // namespace art::symbols
