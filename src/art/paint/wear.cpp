/*
 * Makes masks of damage, and stains canvases through such masks. Cracks, scratches and specks are
 * shapes drawn on a stencil, while the rest are thresholds on cloud, cell and streak noise. Each
 * effect takes its own numbered branch of the noise, so that one does not repeat another's
 * pattern. The stains hand their branch on to the masks they reuse.
 */
#include "art/paint/wear.h"

#include <cmath>

namespace art::paint {
namespace {

void drawCrack(const Pen& pen, platform::Random& random, Vec2 from, float course, float length, float strength) {
    constexpr float stride = 0.008f;
    const int steps = int(length / stride);
    for (int step = 0; step < steps; ++step) {
        course += random.spread(14);
        const Vec2 to = from + heading(course + random.spread(50)) * stride;
        // The sine thins the crack towards both tips: of 12 steps, the first opens to 0.36 of the
        // strength and the middle ones to nearly all of it.
        const float open = strength * std::sqrt(std::sin(platform::pi * (float(step) + 0.5f) / float(steps)));
        pen.fill(line({from, to}, 0.0024f * open * random.between(0.4f, 1.2f)), {1, 1, 1, open});
        // Forks are 0.35 as long, so the recursion ends once no whole stride is left: a length of
        // 0.1 has 12 steps, its fork 4, the next 1 and the next none.
        if (random.chance(0.05f))
            drawCrack(pen, random, to, course + (step % 2 ? 55 : -55), length * 0.35f, open * 0.8f);
        from = to;
    }
}

}  // namespace

Field cracks(const Noise& noise, int count, float length) {
    return stencil(noise.size, [&](const Pen& pen) {
        auto random = noise.other(101).random();
        for (int i = 0; i < count; ++i) {
            // Braces draw x before y. The arguments of a plain call would have no fixed order.
            const Vec2 from{random.unit(), random.unit()};
            drawCrack(pen, random, from, random.spread(180), length, 1);
        }
    });
}

Field crazing(const Noise& noise, int across) {
    const Noise own = noise.other(102);
    return ramp(0.9f, 0, own.cells(across, across).edge) * ramp(-1.2f, 1.5f, own.clouds(5));
}

Field scratches(const Noise& noise, int count, float length, float scatter) {
    return stencil(noise.size, [&](const Pen& pen) {
        // Branching by the count as well keeps layers of different counts from falling on the same
        // places.
        auto random = noise.other(103).other(count).random();
        for (int i = 0; i < count; ++i) {
            const Vec2 from{random.unit(), random.unit()}, along = heading(random.spread(scatter));
            const Shape scratch =
                leaf(from, from + along * length * (0.2f + noise.lot(i)), 0.001f, random.spread(0.05f));
            pen.fill(scratch, {1, 1, 1, random.between(0.3f, 1)});
        }
    });
}

Field specks(const Noise& noise, int count, float radius) {
    return stencil(noise.size, [&](const Pen& pen) {
        auto random = noise.other(104).other(count).random();
        for (int i = 0; i < count; ++i) {
            const Vec2 centre{random.unit(), random.unit()};
            // Cubing favours small dots: 0.4 becomes 0.064 and 0.7 becomes 0.343.
            const float share = std::pow(random.between(0.4f, 1), 3.0f);
            pen.fill(circle(centre, share * radius / float(noise.size.x)), {1, 1, 1, random.between(0.5f, 1)});
        }
    });
}

Field flakes(const Noise& noise, int across, float level) {
    return ramp(level - 0.06f, level + 0.06f, noise.other(105).clouds(across, 0.72f));
}

Field runs(const Noise& noise) {
    const Noise own = noise.other(106);
    // Fine trickles times broad bands, so that they gather in some places and leave others bare.
    return ramp(0.2f, 2.4f, own.streaks(28, 2, 0.65f)) * ramp(-0.8f, 1.2f, own.streaks(4, 2, 0.4f));
}

void soil(Canvas& canvas, const Noise& noise, float amount) {
    const Noise own = noise.other(107);
    canvas.dye(ink(0xb4a690, amount * 0.75f), ramp(-1.2f, 2.6f, own.clouds(4, 0.76f)));
    canvas.dye(ink(0x70604c, amount * 0.6f), specks(own, noise.size.x / 2, 1.2f)).vary(own.grit(), 0.035f);
}

void dampen(Canvas& canvas, const Noise& noise, float amount) {
    const Noise own = noise.other(108);
    const Field wet = own.streaks(4, 2, 0.52f), strength = ramp(-1.5f, 1.2f, own.clouds(5)) * amount;
    for (const float level : {0.7f, 1.15f, 1.6f}) {
        // Nothing until 0.03 below the level, 1.02 at the level itself, 0.5 less from 0.14 further
        // in, and only 0.12 from 0.9 on. The stain is thus darkest along its rim.
        const Field tide = ramp(level - 0.03f, level, wet) *
                           (ramp(level + 0.14f, level, wet) * 0.5f + ramp(level + 0.9f, level, wet) * 0.4f + 0.12f);
        canvas.dye(ink(0xbfa57c), tide * strength);
    }
    canvas.dye(ink(0xa8967a, amount * 0.6f), runs(own));
}

void mildew(Canvas& canvas, const Noise& noise, float amount) {
    const Noise own = noise.other(109);
    const Field colonies = ramp(0.5f, 2.6f, own.clouds(5, 0.65f));
    canvas.dye(ink(0x9a9c84, amount * 0.6f), colonies);
    // In a full colony a spot starts where the fine clouds pass about -0.1; outside the colonies
    // they would have to pass 2.6.
    canvas.cover(ink(0x23261c, amount * 0.8f), ramp(2.1f, 3.4f, own.clouds(90, 0.8f) * 0.8f + colonies * 2.2f));
}

}  // namespace art::paint
