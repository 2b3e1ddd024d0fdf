/*
 * Paints the framed pictures, chosen by number from a table of painters. A painter draws a fresh
 * scene with pens and then ages it: portraits and landscapes go through inOils, photographs
 * through inSepia, while the sampler and the child's drawing are dampened and soiled directly. The
 * sitters are shared constants, so father, mother, daughter and son look alike in their portraits
 * and in the family photograph. Scratched faces are drawn after the ageing, as damage to the
 * finished picture.
 */
#include <array>

#include "art/materials/portraiture.h"
#include "art/paint/trees.h"

namespace art::materials {
namespace {

// In pen units, where the width is 1, an upright picture is 4/3 high and a lying one 0.75. The
// coordinates in the painters rely on these shapes.
constexpr Size upright{384, 512}, lying{512, 384};

constexpr Sitter father{ink(0xc4a688), ink(0xa8a498), ink(0x24221f), Hair::receding, 0.9f, true};
constexpr Sitter mother{ink(0xcdb898), ink(0x7c7a74), ink(0x1e1c1e), Hair::veiled, 1};
constexpr Sitter daughter{ink(0xdcd2c0), ink(0x8a7248), ink(0x66747c), Hair::plaited, 0};
constexpr Sitter son{ink(0xcfae8c), ink(0x4a3624), ink(0x30342c), Hair::parted, 0.4f};
constexpr Sitter bride{ink(0xd4c4ac), ink(0x40342a), ink(0xc4c0b4), Hair::veiled, 0.6f};

Field vignette(Size size) {
    // Nothing within 0.28 of the middle, then rising toward the corners, which lie 0.71 away and
    // so stay short of full strength.
    return {size, [](Vec2 uv) { return ramp(0.28f, 0.8f, glm::distance(uv, Vec2(0.5f))); }};
}

/// Turns a drawing into brushwork under brown, cracked varnish.
Canvas inOils(Canvas canvas, const Noise& noise) {
    const Field brush = noise.roughen(noise.streaks(26, 90), 5, 7);
    canvas = noise.roughen(canvas, 40, 0.4f);
    // The lamps supply the gloom: paint as dark as it should look would show as a black square.
    canvas.edit([](Color& color, Vec2) { color = glm::pow(color, Color(0.78f)); });
    canvas.vary(brush, 0.03f).dye(ink(0xf4e6c4), Field(noise.size, 1.0f)).vary(vignette(noise.size), -0.35f);
    soil(canvas.cover(ink(0x1c160e, 0.22f), crazing(noise, 34)).cover(ink(0x8a8068, 0.7f), flakes(noise, 12, 3)), noise,
         0.4f);
    return canvas;
}

/// Turns a drawing into a faded print on a card mount.
Canvas inSepia(const Canvas& scene, const Noise& noise) {
    // Only the scene's brightness survives, so its hues don't matter. The weights add up to 1.3:
    // an even area of 0.5 lands at 0.65 on the scale of tones, and one of 0.77 already reaches the
    // palest. The blurred share lets light areas bleed softly into dark ones.
    Canvas print(scene.brightness().blurred(1) * 0.5f + scene.brightness() * 0.8f,
                 {0x221810, 0x6e583e, 0xb09c78, 0xd8ccac});
    print.cover(ink(0xa08c68, 0.55f), vignette(noise.size)).vary(noise.grit(), 0.07f);
    print.cover(ink(0xd0c4a4, 0.55f), scratches(noise, 25, 0.2f) + cracks(noise, 1, 0.6f));
    // The mount comes after the fading and scratches, which belong to the print, and before damp
    // and dirt, which cross both.
    Pen(print).fill(outline(box({0, 0}, Vec2(noise.size) / float(noise.size.x)), 0.07f), ink(0xc0b494));
    dampen(print, noise, 0.4f);
    soil(print, noise, 0.5f);
    return print;
}

Canvas portrait(const Noise& noise, const Sitter& sitter, std::uint32_t backdrop, bool defaced = false) {
    const Field scumble = noise.clouds(4, 0.7f);
    Canvas canvas(noise.size, [&](Vec2 uv) {
        return gradient({backdrop, 0x1a1612}, glm::distance(uv, {0.66f, 0.38f}) * 1.4f + scumble(uv) * 0.09f);
    });
    canvas.tiles = false;
    drawSitter(Pen(canvas).at({0.5f, 0.48f}, 0.245f, noise.lot(0) * 6 - 3), noise, sitter, 5);
    canvas = inOils(canvas, noise);
    auto random = noise.random();
    // Scratching waits until the varnish is on, so the marks are not roughened or tinted with the
    // paint. Place and size repeat those of the sitter above and must change with them.
    if (defaced) scratchOutFace(Pen(canvas).at({0.5f, 0.48f}, 0.245f), random);
    return canvas;
}

/// Cloud that runs through `tones` from the top down to `horizon`, which is given as v.
Canvas skyscape(const Noise& noise, std::initializer_list<std::uint32_t> tones, float horizon) {
    // Dividing by horizon brings the height to 1 there, and the factor 0.8 holds the last tone
    // back to a little below: with a horizon of 0.55 it is reached near v = 0.69, give or take the
    // cloud.
    const Field height(noise.size, [=](Vec2 uv) { return uv.y / horizon; });
    Canvas canvas(height * 0.8f + noise.roughen(noise.streaks(3, 7), 4, 6) * 0.13f, tones);
    canvas.tiles = false;
    return canvas;
}

void treeLine(const Pen& pen, Random& random, float ground, float height, Color color) {
    for (int i = 0; i < 90; ++i) {
        const float x = random.unit();
        // Roots sink 0.12 of the height below the ground line. The callers lay water or snow over
        // them afterwards, which hides the feet.
        drawSpruce(pen.at({x, ground + height * 0.12f}, height * random.between(0.5f, 1) * (1.2f - 0.6f * wave(x))),
                   random, color, 9);
    }
}

/// Someone far off, standing on the pen's origin and one unit tall.
void farFigure(const Pen& pen, Color dress) {
    pen.fill(blob({{-0.2f, 0},
                   {-0.13f, -0.5f},
                   {-0.11f, -0.78f},
                   {0.02f, -0.86f},
                   {0.12f, -0.74f},
                   {0.12f, -0.45f},
                   {0.2f, 0}}),
             dress, 0.01f);
    pen.fill(ellipse({0.02f, -0.91f}, {0.06f, 0.08f}), ink(0xb8b4a0));
}

Canvas lakeAtNight(const Noise& noise) {
    Canvas canvas = skyscape(noise, {0x1e282e, 0x3c4c50, 0x8c9480}, 0.55f);
    const Pen pen(canvas);
    auto random = noise.random();
    pen.fill(circle({0.6f, 0.17f}, 0.06f), ink(0xb8c0a8, 0.45f), 0.08f);
    pen.fill(circle({0.6f, 0.17f}, 0.027f), ink(0xe4e4c8));
    treeLine(pen, random, 0.4f, 0.08f, ink(0x364440));
    treeLine(pen, random, 0.41f, 0.14f, ink(0x18221e));
    farFigure(pen.at({0.42f, 0.56f}, 0.1f), ink(0xb0bcb8));
    const Field ripples = noise.streaks(8, 90);
    // The water leaves out a narrow strip over the figure drawn before it, so the upper body stays
    // and the part below about 0.53 goes under.
    pen.shade(without(box({-1, 0.415f}, {2, 1}), line({{0.422f, 0.468f}, {0.42f, 0.53f}}, 0.014f, 0.027f)),
              [&, above = canvas](Vec2 p) {
                  const float ripple = ripples({p.x, p.y / 0.75f});
                  // Mirrors about y = 0.41: a point at 0.5 reads the picture at 0.32, which is v =
                  // 0.43 after the division by 0.75. above is a copy taken before the water was
                  // painted, so the reflection never reads pixels already changed.
                  return brightened(above({p.x + ripple * 0.012f, std::max(0.82f - p.y, 0.01f) / 0.75f}),
                                    0.72f + ripple * 0.05f);
              });
    pen.fill(blob({{-0.1f, 0.62f}, {0.15f, 0.66f}, {0.4f, 0.77f}, {-0.1f, 0.85f}}), ink(0x141410));
    drawBareTree(pen.at({0.1f, 0.7f}, 0.68f, 6), random, ink(0x12120e));
    return inOils(canvas, noise);
}

Canvas winterFarm(const Noise& noise) {
    Canvas canvas = skyscape(noise, {0x343a44, 0x666a6c, 0xb09c78}, 0.6f);
    const Pen pen(canvas);
    auto random = noise.random();
    treeLine(pen, random, 0.46f, 0.17f, ink(0x2a3432));
    const Field drifts = noise.streaks(3, 16);
    pen.shade(ellipse({0.55f, 0.8f}, {1.3f, 0.35f}), [&](Vec2 p) {
        return gradient({0xb4b8b4, 0x66727e}, (p.y - 0.42f) * 1.8f + drifts(p) * 0.13f);
    });
    // The house has its own pen: origin at the foot of the wall, 0.1 to a unit, negative y upward.
    // Order matters, since the roof hides the foot of the chimney and the windows go onto finished
    // walls.
    const Pen house = pen.at({0.56f, 0.52f}, 0.1f);
    house.fill(ellipse({0, 0.1f}, {2, 0.2f}), ink(0x3c4654, 0.6f), 0.2f);
    house.fill(box({-0.5f, -1.2f}, {1.6f, 0}), ink(0x6e3228));
    house.fill(polygon({{-1.6f, -0.05f}, {-1.6f, -1.2f}, {-1.05f, -2}, {-0.5f, -1.2f}, {-0.5f, 0}}), ink(0x44221e));
    house.fill(box({0.2f, -2.3f}, {0.42f, -1.8f}), ink(0x2c2420));
    house.fill(polygon({{-1.1f, -2.05f}, {1.15f, -1.98f}, {1.75f, -1.15f}, {-0.5f, -1.12f}}), ink(0xb4b8b8));
    for (const float x : {-1.17f, -0.2f, 0.45f, 1.1f}) {
        house.fill(box({x, -0.85f}, {x + 0.26f, -0.42f}), ink(0x16161a));
        house.fill(outline(box({x, -0.85f}, {x + 0.26f, -0.42f}), 0.035f), ink(0x94948c));
    }
    house.fill(box({-1.14f, -1.55f}, {-0.96f, -1.28f}), ink(0xf0c060), 0.04f);
    drawBareTree(pen.at({0.2f, 0.57f}, 0.46f), random, ink(0x201e1c));
    // Posts nearer the viewer are taller and farther apart: the square of i carries x from 0.74 to
    // about 1 while the height grows from 0.03 to 0.094.
    for (int i = 0; i < 9; ++i)
        pen.at({0.74f + 0.004f * float(i * i), 0.55f + 0.02f * float(i)}, 0.03f + 0.008f * float(i), random.spread(12))
            .fill(line({{0, 0}, {0, -1}}, 0.09f), ink(0x2a2622));
    farFigure(pen.at({0.42f, 0.64f}, 0.1f), ink(0x161618));
    return inOils(canvas, noise);
}

Canvas pathInForest(const Noise& noise) {
    Canvas canvas(noise.size, [](Vec2 uv) {
        return gradient({0xa0a888, 0x4c5a48, 0x1c241e}, glm::distance(uv, {0.52f, 0.45f}) * 2);
    });
    canvas.tiles = false;
    const Pen pen(canvas);
    auto random = noise.random();
    const Field litter = noise.streaks(14, 40, 0.75f);
    pen.shade(
        box({-1, 0.46f}, {2, 1}),
        [&](Vec2 p) {
            // near is the depth below a vanishing height of 0.42. The box starts at 0.46, which
            // keeps the divisor above zero. Dividing by near makes the path widen toward the
            // viewer: leaving the litter aside, its bare half is 0.008 wide at the top and 0.066
            // at the bottom.
            const float near = p.y - 0.42f, offPath = std::abs(p.x - 0.52f - 0.25f * near * std::sin(near * 16)) / near;
            return brightened(gradient({0x8c8460, 0x30361f}, ramp(0.2f, 0.6f, offPath + litter(p) * 0.07f)),
                              1.05f - near * 1.3f + litter(p) * 0.07f);
        },
        0.03f);
    for (int i = 0; i < 56; ++i) {
        // Trees run from far to near, so later trunks cover earlier ones. The power crowds them
        // into the distance: i = 28 gives only 0.2. The divisor 55 is the count less one, which
        // brings the last tree to exactly 1.
        const float near = std::pow(float(i) / 55, 2.4f);
        const Vec2 foot{0.52f + (i % 2 ? 1.0f : -1.0f) * random.between(0.05f + near * 0.22f, 0.55f),
                        0.46f + near * 0.28f};
        const Color bark = gradient({0x66745e, 0x2c3226, 0x14130f}, std::sqrt(near));
        const Pen trunk = pen.at(foot, 1, random.spread(4));
        trunk.fill(line({{0, 0}, {0, -0.8f}}, 0.007f + near * 0.05f, 0.004f + near * 0.03f), bark);
        for (int k = 0; k < 7; ++k) {
            const Vec2 fork{0, -random.between(0.15f + near * 0.2f, 0.75f)};
            trunk.fill(
                leaf(fork, fork + Vec2(random.spread(1), 0.3f) * (0.06f + near * 0.14f), 0.003f + near * 0.005f, 0.08f),
                bark);
        }
    }
    farFigure(pen.at({0.53f, 0.49f}, 0.13f), ink(0x1c201c));
    return inOils(canvas, noise);
}

Canvas wreckInStorm(const Noise& noise) {
    Canvas canvas = skyscape(noise, {0x1c2024, 0x484c48, 0xa89868}, 0.62f);
    const Pen pen(canvas), ship = pen.at({0.55f, 0.5f}, 0.2f, -22);
    const Color timber = ink(0x1c1612);
    const Field chop = noise.roughen(noise.streaks(12, 30, 0.75f), 8, 4);
    for (int swell = 0; swell < 6; ++swell) {
        // Depth below the swell's surface, positive in the water, so its negative serves as the
        // shape's distance. Before waves are added the surface drops by 0.011 times the square of
        // swell, from 0.44 to 0.715 for the last, and nearer swells are painted over farther ones.
        const auto depth = [&](Vec2 p) {
            return p.y - 0.44f - 0.011f * float(swell * swell) -
                   (0.012f + 0.012f * float(swell)) *
                       std::sqrt(wave(p.x * (5 - 0.6f * float(swell)) + noise.lot(swell) * 3) + 0.05f) +
                   chop(p) * 0.003f;
        };
        pen.shade({{0, 0.4f}, {1, 0.75f}, [&](Vec2 p) { return -depth(p); }}, [&](Vec2 p) {
            return gradient({0xb0b8a4, 0x44605a, 0x283c3c, 0x141e22}, depth(p) * 13 + chop(p + 0.3f) * 0.16f + 0.15f);
        });
        // The ship is painted once, after the second swell, so the four that follow wash over its
        // hull.
        if (swell != 1) continue;
        ship.fill(polygon({{-1, -0.3f}, {-0.6f, -0.2f}, {0.6f, -0.2f}, {1.1f, -0.34f}, {0.8f, 0.15f}, {-0.9f, 0.15f}}),
                  timber);
        for (const Vec2 top : {Vec2(-0.5f, -1.3f), Vec2(0.1f, -1.7f), Vec2(0.65f, -0.9f)}) {
            for (const float stay : {-0.45f, -0.2f, 0.25f, 0.7f})
                ship.fill(line({top, {top.x + stay, -0.22f}}, 0.004f), timber);
            // A pen moved to the masthead keeps the ship's scale and its tilt of -22, so one sail
            // outline serves all three masts.
            ship.at(top).fill(polygon({{-0.26f, 0.2f},
                                       {0.26f, 0.18f},
                                       {0.36f, 0.62f},
                                       {0.15f, 0.45f},
                                       {0.1f, 0.7f},
                                       {-0.04f, 0.42f},
                                       {-0.16f, 0.58f}}),
                              ink(0x8c8468, 0.85f));
            ship.fill(line({top, {top.x, 0}}, 0.015f, 0.04f), timber);
            ship.fill(line({top + Vec2(-0.32f, 0.2f), top + Vec2(0.32f, 0.18f)}, 0.02f), timber);
        }
    }
    return inOils(canvas, noise);
}

Canvas studioCurtain(const Noise& noise) {
    // Grey is enough, since both users pass the result to inSepia.
    Canvas canvas(noise.streaks(9, 1, 0.45f) * 0.14f + 0.5f, {0x3c3c3c, 0x8c8c8c});
    canvas.tiles = false;
    return canvas;
}

Canvas wedding(const Noise& noise) {
    Canvas canvas = studioCurtain(noise);
    drawSitter(Pen(canvas).at({0.67f, 0.32f}, 0.115f, 2), noise, son, 10);
    drawSitter(Pen(canvas).at({0.35f, 0.45f}, 0.11f, -3), noise, bride, 10);
    auto random = noise.random();
    for (int i = 0; i < 50; ++i) {
        const Vec2 bloom = Vec2(0.37f, 0.97f) + Vec2(random.insideUnitSphere()) * 0.11f;
        Pen(canvas).fill(star(bloom, 0.028f, 6, 0.6f), ink(i % 3 ? 0x303030 : 0xd0d0d0));
    }
    return inSepia(canvas, noise);
}

Canvas family(const Noise& noise) {
    Canvas canvas = studioCurtain(noise);
    const Pen pen(canvas);
    drawSitter(pen.at({0.36f, 0.19f}, 0.066f), noise, father, 10);
    drawSitter(pen.at({0.61f, 0.17f}, 0.066f, 3), noise, mother, 10);
    drawSitter(pen.at({0.19f, 0.35f}, 0.06f, -3), noise, son, 10);
    drawSitter(pen.at({0.8f, 0.37f}, 0.058f, 2), noise, son, 10);
    drawSitter(pen.at({0.49f, 0.44f}, 0.056f, -4), noise, daughter, 10);
    canvas = inSepia(canvas, noise);
    auto random = noise.random();
    // Both places repeat those of the two son sitters above, and the scratches come after the
    // ageing so that they cut through it.
    for (const Vec2 face : {Vec2(0.19f, 0.35f), Vec2(0.8f, 0.37f)}) scratchOutFace(pen.at(face, 0.058f), random);
    return canvas;
}

Canvas crossStitch(const Noise& noise) {
    const Color red = ink(0x842e28), green = ink(0x4a5a3a), black = ink(0x2c2824);
    // One chart pixel is one stitch: 384 by 512 becomes 96 by 128, so column 48 is the middle, and
    // stitch gives the centre of a cell in pen units.
    Canvas chart = sheet(noise.size / 4, Color(0));
    const Pen pen(chart);
    const auto stitch = [&](int column, int row) { return (Vec2(column, row) + 0.5f) / float(chart.size().x); };
    const auto words = [&](std::string_view text, int row, Color color) {
        pen.fill(lettering(text, stitch(48, row), 0.073f, 0.013f), color);
    };
    words("ABCDEFGHIJK", 20, green);
    words("A QUIET", 36, red);
    words("CHILD IS A", 48, red);
    words("KEPT CHILD", 60, red);
    words("V 1911", 110, black);
    pen.fill(box(stitch(36, 84), stitch(60, 100)), red);
    pen.fill(polygon({stitch(32, 84), stitch(48, 71), stitch(64, 84)}), black);
    for (const int column : {40, 52}) pen.fill(box(stitch(column, 88), stitch(column + 4, 93)), black);
    for (int i = 0; i < 6; ++i)
        pen.at(stitch(i % 2 ? 21 : 75, 78 + i / 2 * 7), 0.05f + 0.014f * float(i / 2))
            .fill(polygon({{0, -1}, {1, 1}, {-1, 1}}), green);
    for (int i = 0; i < 15; ++i) {
        for (const Vec2 place :
             {stitch(6, 7 + i * 8), stitch(89, 7 + i * 8), stitch(6 + i % 11 * 8, 7), stitch(6 + i % 11 * 8, 119)})
            pen.fill(star(place, 0.04f, 4), i % 2 ? green : red);
    }
    Canvas canvas(noise.size, [&](Vec2 uv) {
        const Vec2 place = uv * Vec2(chart.size());
        // Reads one cell without blending, and the 0.45 threshold turns half-covered edge cells
        // into either full yarn or bare cloth, so outlines step in whole stitches.
        const Color yarn = chart.at(int(place.x), int(place.y));
        return brightened(yarn.a > 0.45f ? Color(Vec3(yarn), 1) : ink(0xc0b494),
                          0.88f + 0.22f * wave(place.x) * wave(place.y));
    });
    dampen(canvas, noise, 0.6f);
    soil(canvas, noise, 0.8f);
    return canvas;
}

Canvas crayons(const Noise& noise) {
    // Crayon goes on a clear layer of its own, so that roughening breaks up the strokes and leaves
    // the paper alone.
    Canvas wax = sheet(noise.size, Color(0));
    const Pen pen(wax);
    auto random = noise.random();
    const Color black = ink(0x1c1a1a), red = ink(0xa82c24), blue = ink(0x3858a0), green = ink(0x4c7c3c);
    const auto stroke = [&](const Points& points, Color color) { pen.fill(line(points, 0.007f), color); };
    const auto scribble = [&](Vec2 top, float height, float topWidth, float footWidth, Color color) {
        Points points;
        // The count of points flips the side at each step, which makes the zigzag. The width runs
        // from topWidth to footWidth, so a top of 0 gives a triangle, as for the red roof.
        for (float y = 0; y < height; y += 0.005f)
            points.push_back(top + Vec2(glm::mix(topWidth, footWidth, y / height) * (points.size() % 2 ? 0.5f : -0.5f) +
                                            random.spread(0.012f),
                                        y + random.spread(0.006f)));
        stroke(points, color);
    };
    scribble({0.5f, 0.65f}, 0.05f, 0.9f, 0.9f, green);
    stroke({{0.07f, 0.65f}, {0.08f, 0.36f}, {0.36f, 0.35f}, {0.37f, 0.65f}}, red);
    scribble({0.22f, 0.2f}, 0.15f, 0, 0.33f, red);
    pen.fill(outline(box({0.14f, 0.42f}, {0.29f, 0.56f}), 0.007f), black);
    pen.fill(outline(circle({0.215f, 0.5f}, 0.04f), 0.006f), blue);
    for (const float x : {0.18f, 0.25f}) stroke({{x, 0.42f}, {x, 0.56f}}, black);
    for (const float x : {0.202f, 0.228f}) pen.fill(circle({x, 0.49f}, 0.005f), blue);
    stroke({{0.198f, 0.522f}, {0.215f, 0.51f}, {0.232f, 0.522f}}, blue);
    scribble({0.68f, 0.22f}, 0.42f, 0.05f, 0.22f, black);
    pen.fill(outline(ellipse({0.67f, 0.14f}, {0.05f, 0.08f}), 0.007f), black);
    for (const float x : {0.65f, 0.69f}) pen.fill(circle({x, 0.12f}, 0.011f), red);
    stroke({{0.64f, 0.17f}, {0.652f, 0.19f}, {0.663f, 0.17f}, {0.675f, 0.192f}, {0.685f, 0.17f}, {0.697f, 0.185f}},
           black);
    stroke({{0.7f, 0.07f}, {0.76f, 0.13f}, {0.74f, 0.18f}, {0.78f, 0.23f}, {0.76f, 0.28f}}, ink(0x707070));
    stroke({{0.66f, 0.27f}, {0.52f, 0.33f}, {0.43f, 0.44f}}, black);
    for (const float angle : {90.0f, 130.0f, 170.0f})
        stroke({{0.45f, 0.41f}, Vec2(0.45f, 0.41f) + heading(angle) * 0.06f}, black);
    stroke({{0.7f, 0.29f}, {0.86f, 0.38f}}, black);
    scribble({0.88f, 0.2f}, 0.19f, 0.055f, 0.012f, ink(0x7c5430));
    pen.at({0.3f, 0.09f}, 1, -4).fill(lettering("SHE HEARS", {0, 0}, 0.06f, 0.008f), blue);
    Canvas canvas(noise.size, ink(0xd0c8ae));
    canvas.cover(noise.roughen(wax, 9, 1.6f), noise.grit() * 0.5f + 0.8f);
    dampen(canvas, noise, 0.35f);
    soil(canvas.emboss({noise.size, [](Vec2 uv) { return (offWhole(uv.x) + offWhole(uv.y)) * 60; }}, 0.25f, 0.2f),
         noise, 0.6f);
    return canvas;
}

// Indexed by Painting, so the order must follow the enum: entry 4 is wedding for weddingPhotograph
// and entry 10 is family. A missing entry would leave a null pointer at the end, which the
// compiler accepts.
constexpr std::array<Canvas (*)(const Noise&), paintingCount> painters{
    [](const Noise& noise) { return portrait(noise, father, 0x5c4a30); },
    [](const Noise& noise) { return portrait(noise, mother, 0x55604c); },
    [](const Noise& noise) { return portrait(noise, daughter, 0x542c28); },
    [](const Noise& noise) { return portrait(noise, son, 0x5a5648, true); },
    wedding,
    crossStitch,
    lakeAtNight,
    winterFarm,
    pathInForest,
    wreckInStorm,
    family,
    crayons};

}  // namespace

Material painting(int number) {
    const int which = wrap(number, paintingCount);
    return define("painting_" + std::to_string(which), {which < lake ? upright : lying, 1, 0.1f},
                  [which](const Noise& noise) {
                      Canvas canvas = painters[which](noise);
                      // Needed for painters that return a canvas without clearing tiles
                      // themselves, such as crossStitch and crayons.
                      canvas.tiles = false;
                      return canvas;
                  });
}

}  // namespace art::materials
