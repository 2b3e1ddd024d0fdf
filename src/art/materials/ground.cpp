/*
 * Paints ground and water. bareSoil() lays the bed, on which strewStones() and strewStalks() draw
 * thousands of single shapes, each over those before it, so the order of calls decides what lies
 * on top. Both take their chance from the noise, which define() seeds by name, and so draw the
 * same picture each time.
 */
#include "art/materials/define.h"

namespace art::materials {
namespace {

Canvas bareSoil(const Noise& noise) {
    const Field lumps = noise.clouds(14, 0.72f);
    Canvas canvas(noise.clouds(5, 0.8f) * 0.17f + 0.5f, {0x3b3127, 0x524536, 0x6b5d4a});
    return canvas.emboss(lumps * 1.8f, 0.4f, 0.2f).vary(noise.grit(), 0.14f);
}

/// Drops stones of up to `radius` one upon another, each with its shadow.
void strewStones(Canvas& canvas, const Noise& noise, int count, float radius, float brightness) {
    // The count picks the random numbers, so two layers on one canvas need different counts, or
    // their stones would start from the same places.
    auto random = noise.other(count).random();
    for (int i = 0; i < count; ++i) {
        const Vec2 place{random.unit(), random.unit()};
        // Squaring the random number favours small stones: 0.5 gives 0.35 + 0.65 * 0.25 = 0.51 of
        // the radius.
        const Pen pen = Pen(canvas).at(place, radius * (0.35f + 0.65f * std::pow(random.unit(), 2.0f)));
        const Color color = gradient({0x5a5b5c, 0x85827b, 0x8c786c, 0x77756f, 0xa09a8e}, random.unit());
        const float turn = random.spread(180);
        Points corners;
        // Six corners, 60 degrees apart, at uneven distances from the middle make an irregular
        // stone.
        for (int k = 0; k < 6; ++k) corners.push_back(heading(turn + 60 * float(k)) * random.between(0.65f, 1.2f));
        // The shadow is drawn before its stone and a little aside, so that only a rim of it shows.
        pen.fill(circle({0.15f, 0.3f}, 1), ink(0x14110d, 0.55f), 0.4f);
        pen.shade(polygon(corners), [&](Vec2 p) {
            // Lit from the side of negative y, and darker toward the rim: the factor is 1.05 in
            // the middle, 1.15 at (0, -1) and 0.65 at (0, 1).
            return brightened(color, brightness * (1.05f - 0.25f * p.y - 0.1f * p.x - 0.15f * glm::dot(p, p)));
        });
    }
}

/// Lays stalks that lie as `course` tells, in degrees; those underneath are in shade.
void strewStalks(Canvas& canvas, const Noise& noise, const Field& course, const Canvas& colors, int count, Vec2 size) {
    auto random = noise.random();
    for (int i = 0; i < count; ++i) {
        // The course is read once, at the root, so each stalk is straight while the whole field
        // bends.
        const Vec2 root{random.unit(), random.unit()}, along = heading(course(root) + random.spread(28));
        const Vec2 tip = root + along * size.x * random.between(0.4f, 1);
        const Shape stalk = leaf(root, tip, size.y, random.spread(0.1f));
        // Brightness grows from half for the first stalk to nearly full for the last, which lies
        // on top. The colour too is taken at the root alone.
        Pen(canvas).fill(
            stalk, brightened(colors(root), (0.5f + 0.5f * float(i) / float(count)) * random.between(0.7f, 1.25f)));
    }
}

}  // namespace

Material earth() {
    return define("earth", {large, 4}, [](const Noise& noise) {
        Canvas canvas = bareSoil(noise);
        // The small stones come first, so that the few large ones lie on them.
        strewStones(canvas, noise, 900, 0.004f, 0.75f);
        strewStones(canvas, noise, 70, 0.012f, 0.75f);
        soil(canvas.cover(ink(0x8a7a56, 0.6f), scratches(noise, 120, 0.035f)), noise, 0.8f);
        return canvas;
    });
}

Material gravel() {
    return define("gravel", {large, 2.5f}, [](const Noise& noise) {
        Canvas canvas = bareSoil(noise);
        strewStones(canvas, noise, 7000, 0.009f, 0.9f);
        strewStones(canvas, noise, 1500, 0.017f, 1.05f);
        soil(canvas.vary(noise.grit(), 0.1f), noise, 0.7f);
        return canvas;
    });
}

Material deadGrass() {
    return define("dead_grass", {large, 4}, [](const Noise& noise) {
        Canvas canvas = bareSoil(noise);
        const Canvas colors(noise.clouds(5) * 0.22f + 0.5f, {0x4c5433, 0x77734a, 0x998a60});
        // The clouds are scaled to degrees, so the grass turns widely. With a tile size of 4, a
        // stalk is at most 0.05 * 4 = 0.2 long.
        strewStalks(canvas, noise, noise.clouds(6) * 70, colors, 13000, {0.05f, 0.0026f});
        return canvas;
    });
}

Material straw() {
    return define("straw", {small, 1.5f}, [](const Noise& noise) {
        Canvas canvas(noise.size, ink(0x382c18));
        // With 12 in place of the 70 of dead grass, the stalks lie nearly parallel.
        strewStalks(canvas, noise, noise.clouds(4) * 12, {noise.size, ink(0xa8966a)}, 1800, {0.3f, 0.009f});
        return canvas;
    });
}

Material water() {
    return define("water", {large, 5, 0.9f}, [](const Noise& noise) {
        const Field scum = noise.roughen(noise.clouds(4, 0.7f), 3, 22);
        Canvas canvas(noise.clouds(3) * 0.2f + 0.5f, {0x1d2320, 0x2f3830});
        // The ripples are embossed before the scum goes on.
        canvas.emboss(noise.streaks(8, 14, 0.35f) * 3, 0.6f, 0).cover(ink(0x565a3c, 0.5f), ramp(0.7f, 2, scum));
        // Multiplied by the ramp, the specks float only where the scum is above 0.
        return canvas.cover(ink(0x7c7c5c, 0.6f), specks(noise, 2500, 1.4f) * ramp(0, 1.5f, scum));
    });
}

}  // namespace art::materials
