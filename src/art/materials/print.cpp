/*
 * Paints printed things: plain paper, a newspaper page, a row of book spines, a sheet of tin
 * labels and a clock dial. Each public function gives `define` a name, its settings and a painter
 * that builds a canvas from the `Noise` it receives. Painters lay down flat shapes and lettering
 * first and age the result last, mostly through `foxed`, so that the wear lies over the ink.
 * Helpers that take a `Random` share the painter's own, so the order of calls decides which
 * numbers each gets.
 */
#include <array>

#include "art/materials/define.h"
#include "art/paint/trees.h"

namespace art::materials {
namespace {

constexpr Color printersInk = ink(0x2a2622, 0.85f), gilt = ink(0xb89c58, 0.85f);

/// Browns and foxes whatever is printed on `canvas`.
Canvas foxed(Canvas canvas, const Noise& noise) {
    // Taking the absolute value folds the clouds at 0, which turns smooth swells into sharp
    // creases for the embossing.
    canvas.dye(ink(0xb88c58, 0.8f), specks(noise, 60, 3).blurred(1))
        .emboss(abs(noise.clouds(2, 0.3f)) * 4, 0.25f, 0.05f);
    dampen(canvas, noise, 0.25f);
    soil(canvas, noise, 0.5f);
    return canvas;
}

/// A line of type too small to read.
void smallPrint(const Pen& pen, Random& random, Vec2 start, float length, float height, Color color) {
    for (float x = 0; x < length; x += height * 0.85f) {
        if (random.chance(0.15f)) continue;
        const Vec2 foot = start + Vec2(x, 0);
        // Strokes rise from the baseline, as y grows downward. About three in ten are twice as
        // tall, like ascenders among small letters.
        pen.fill(
            line({foot, foot - Vec2(random.spread(0.2f), random.chance(0.3f) ? 1.1f : 0.55f) * height}, height * 0.42f),
            color);
    }
}

/// The pen's origin is the middle of the spine's head, and its unit the spine's width.
void bookSpine(const Pen& pen, Random& random, Color cloth) {
    // The canvas is half as high as it is wide, and its width is `booksPerTile` spines, so its
    // height in spine widths is half that number. The cloth runs 1 past both ends to keep its
    // edges out of sight.
    constexpr float height = booksPerTile / 2.0f;
    pen.fill(box({-0.5f, -1}, {0.5f, height + 1}), cloth);
    const int style = random.range(0, 3);
    const float title = random.between(1.5f, 2.3f);
    // Style 0 gets raised bands, each a dark strip with a light one over its upper edge. The other
    // styles get thin gilt rules near head and foot.
    if (style == 0) {
        for (const float y : {0.9f, 3.2f, 4.6f, 6.0f, 7.3f}) {
            pen.fill(box({-0.5f, y}, {0.5f, y + 0.2f}), brightened(cloth, 0.5f));
            pen.fill(box({-0.5f, y - 0.06f}, {0.5f, y + 0.06f}), brightened(cloth, 1.5f));
        }
    } else {
        for (const float y : {0.4f, 0.62f, 7.3f, 7.52f}) pen.fill(box({-0.5f, y}, {0.5f, y + 0.05f}), gilt);
    }
    // Style 2 has no title panel, so its gilt lines lie straight on the cloth.
    if (style != 2)
        pen.fill(box({-0.42f, title - 0.4f}, {0.42f, title + 0.7f}), ink(random.chance(0.5f) ? 0x201c1a : 0x58221c));
    // The rows stay inside the panel: for a title at 2 they stand at 2, 2.26 and 2.52, and the
    // panel spans 1.6 to 2.7.
    for (int row = 0; row < 3; ++row) smallPrint(pen, random, {-0.28f, title + 0.26f * float(row)}, 0.6f, 0.12f, gilt);
    if (random.chance(0.6f)) pen.fill(star({0, 5.3f}, 0.26f, 4), gilt);
    if (random.chance(0.25f)) pen.fill(box({-0.3f, 6.3f}, {0.3f, 6.95f}), ink(0xb8ac8c));
}

// `ground` colours the whole band, `trim` its rules, oval rims and stars. Both are hex values for
// `ink`.
struct Label {
    std::string_view word;
    std::uint32_t ground, trim;
};

// The position in this list is the label's place on the sheet, counted from the top.
constexpr std::array<Label, labelCount> groceries{{{"COFFEE", 0x7c3028, 0xb89c58},
                                                   {"PEAS", 0x4c6640, 0xc4bc94},
                                                   {"HERRING", 0x38506c, 0xb8b8a8},
                                                   {"LARD", 0xb0a480, 0x7c3028},
                                                   {"SYRUP", 0xa88434, 0x443020},
                                                   {"PLUMS", 0x54344c, 0xb8a884},
                                                   {"LYE", 0x2c2a28, 0xb09838},
                                                   {"SALT", 0xa8aca8, 0x38506c}}};

}  // namespace

Material paper() {
    return define("paper", {small, 1}, [](const Noise& noise) { return foxed({noise.size, ink(0xd6cdb0)}, noise); });
}

Material newsprint() {
    return define("newsprint", {large, 1}, [](const Noise& noise) {
        Canvas canvas(noise.size, ink(0xbfb69a));
        const Pen pen(canvas);
        auto random = noise.random();
        pen.fill(lettering("LAKE DRAGGED AGAIN", {0.5f, 0.07f}, 0.058f, 0.011f), printersInk);
        pen.fill(box({0.02f, 0.125f}, {0.98f, 0.128f}), printersInk);
        for (int column = 0; column < 5; ++column) {
            // Each column has 58 lines at a pitch of 0.0145. Some are cut short, as at the end of
            // a paragraph; the rest fill 0.175 of the 0.2 column pitch and leave a gutter.
            for (float y = 0.155f; y < 0.99f; y += 0.0145f) {
                const float length = random.chance(0.15f) ? random.between(0, 0.12f) : 0.175f;
                smallPrint(pen, random, {0.014f + 0.2f * float(column), y}, length, 0.0062f, ink(0x2a2622, 0.7f));
            }
        }
        // A patch in the paper's colour blanks the type of the first three columns to make room
        // for the second headline, so it must come after the columns. It ends at 0.595, before the
        // fourth column starts at 0.614.
        pen.fill(box({0.005f, 0.6f}, {0.595f, 0.67f}), ink(0xbfb69a));
        pen.fill(lettering("NO TRACE OF LODGER", {0.3f, 0.635f}, 0.035f, 0.006f), printersInk);

        // The picture also covers finished type, in the third and fourth columns, and shades from
        // light at the top to dark below.
        pen.shade(box({0.41f, 0.145f}, {0.79f, 0.43f}), [&](Vec2 p) {
            return gradient({0x999280, 0x38352e}, ramp(0.2f, 0.5f, p.y));
        });
        // The 26 trees stand from x = 0.43 to 0.7675, within the picture's sides. Their small
        // spacing lets them merge into a wood.
        for (int i = 0; i < 26; ++i)
            drawSpruce(pen.at({0.43f + 0.0135f * float(i), 0.3f}, random.between(0.04f, 0.11f)), random, printersInk,
                       8);
        return foxed(canvas, noise);
    });
}

Material bookSpines() {
    return define("book_spines", {{512, 256}, 1.4f, 0.05f}, [](const Noise& noise) {
        constexpr std::array<std::uint32_t, 7> cloths{0x642e28, 0x36483a, 0x6a4c32, 0x323c50,
                                                      0x8a7a58, 0x322c28, 0x7a5c38};
        Canvas canvas(noise.size, Color(1));
        auto random = noise.random();
        for (int i = 0; i < booksPerTile; ++i) {
            // Steps of 3 through 7 cloths give 0, 3, 6, 2, 5, 1, 4, so every cloth appears once
            // before any repeats and neighbours differ.
            const Color cloth = brightened(ink(cloths[i * 3 % cloths.size()]), random.between(0.85f, 1.2f));
            bookSpine(Pen(canvas).at({(float(i) + 0.5f) / booksPerTile, 0}, 1.0f / booksPerTile), random, cloth);
        }
        // One wave spans one book. The power 0.3 lifts middling values, 0.5 to about 0.81, so a
        // spine stays nearly flat and drops steeply at its edges.
        const Field round(noise.size, [](Vec2 uv) { return std::pow(wave(uv.x * booksPerTile), 0.3f); });
        // Where `round` is 1 the sum is the clouds minus 0.4, and where it is 0 the clouds plus
        // 1.6, so the pale wear gathers along the edges of the spines.
        canvas.cover(ink(0x9a8a6c, 0.5f), ramp(0.6f, 2.4f, noise.clouds(24, 0.85f) - round * 2 + 1.6f))
            .vary(round + -0.85f, 0.9f);
        soil(canvas, noise, 0.6f);
        return canvas;
    });
}

Material labels() {
    return define("labels", {{256, 512}, 1, 0.1f}, [](const Noise& noise) {
        Canvas canvas(noise.size, Color(1));
        auto random = noise.random();
        for (int i = 0; i < labelCount; ++i) {
            const Label& label = groceries[i];
            // The canvas is twice as high as it is wide, so it is 2 units high and holds eight
            // bands of 0.25. The pen sits at the middle of its band, at 0.875 for the fourth.
            const Pen strip = Pen(canvas).at({0, 0.25f * float(i) + 0.125f});
            strip.fill(box({-0.1f, -0.125f}, {1.1f, 0.125f}), ink(label.ground));
            for (const float y : {-0.105f, 0.095f}) strip.fill(box({-0.1f, y}, {1.1f, y + 0.012f}), ink(label.trim));
            // The label appears twice, half a tile apart, with a star midway between one oval and
            // the next.
            for (const float x : {0.25f, 0.75f}) {
                strip.fill(ellipse({x, 0}, {0.2f, 0.082f}), ink(label.trim));
                strip.fill(ellipse({x, 0}, {0.19f, 0.073f}), ink(0xcfc5a4));
                strip.fill(lettering(label.word, {x, -0.01f}, 0.05f, 0.01f), printersInk);
                smallPrint(strip, random, {x - 0.08f, 0.045f}, 0.16f, 0.012f, printersInk);
                strip.fill(star({x + 0.25f, 0}, 0.035f, 6), ink(label.trim));
            }
        }
        return foxed(canvas.cover(ink(0x5e402c, 0.8f), flakes(noise, 12, 2)), noise);
    });
}

Material clockFace() {
    return define("clock_face", {small, 1, 0.3f}, [](const Noise& noise) {
        // XII comes first because minute 0 is at the top; minute 15 picks entry 3, III.
        constexpr std::array<std::string_view, 12> hours{"XII", "I",   "II",   "III", "IIII", "V",
                                                         "VI",  "VII", "VIII", "IX",  "X",    "XI"};
        Canvas canvas = sheet(noise.size, ink(0x6a5630));
        const Pen pen = Pen(canvas).at({0.5f, 0.5f});
        pen.fill(circle({0, 0}, 0.475f), ink(0xd4cbb0), 0.008f);
        for (const float radius : {0.44f, 0.41f, 0.26f}) pen.fill(outline(circle({0, 0}, radius), 0.004f), printersInk);
        for (int minute = 0; minute < 60; ++minute) {
            // Everything is drawn at the top of the dial and carried to its place by turning the
            // pen 6 degrees a minute, so the feet of the numerals point to the centre.
            const Pen turned = pen.at({0, 0}, 1, 6 * float(minute));
            turned.fill(line({{0, -0.44f}, {0, -0.41f}}, minute % 5 ? 0.004f : 0.012f), printersInk);
            if (minute % 5) continue;
            const Shape numeral = lettering(hours[minute / 5], {0, -0.335f}, 0.1f, 0.016f);
            // Multiplying x by 2.3 before measuring makes the numeral 2.3 times narrower, about x
            // = 0, where it is centred, so its old bounds still enclose it. The squeeze overstates
            // sideways distances, which the 0.6 tempers.
            turned.fill({numeral.min, numeral.max, [&](Vec2 p) { return numeral.distance(p * Vec2(2.3f, 1)) * 0.6f; }},
                        printersInk);
        }
        for (const float x : {-0.13f, 0.13f}) pen.fill(circle({x, 0.1f}, 0.022f), printersInk);
        pen.fill(star({0, 0}, 0.06f, 12, 0.6f), ink(0x80683a));
        return foxed(canvas.dye(ink(0x908468, 0.6f), crazing(noise, 14)), noise);
    });
}

}  // namespace art::materials
