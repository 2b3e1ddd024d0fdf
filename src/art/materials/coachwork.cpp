/*
 * Paints the car's surfaces and the wall in its three states of damage. Each material hands
 * define() a painter that fills a canvas layer by layer, later layers lying over earlier ones. The
 * wall is drawn by layBricks() and crack(), which take their chance from fixed seeds instead of
 * the noise, because define() seeds the noise by name and the name differs with the number of
 * hits.
 */
#include "art/materials/coachwork.h"

#include <fmt/format.h>

#include "art/materials/define.h"

namespace art::materials {
namespace {

/// The wall's picture is 1 wide and 0.5 high.
constexpr int bricksAcross = 14, courses = 24;
// A brick is 1/14 by 0.5/24, about 0.071 by 0.021, in units of the picture's width.
constexpr Vec2 brickSize{1.0f / bricksAcross, 0.5f / courses}, impact{0.5f, 0.33f};

void layBricks(const Pen& pen, int hits) {
    // With this fixed seed and four draws for every brick, whatever `hits` is, each brick keeps
    // its joint and colour from one state to the next. A draw made only under some condition would
    // reshuffle all the bricks after it.
    Random random(7);
    for (int course = 0; course < courses; ++course) {
        // Odd courses are shifted by half a brick, so column -1 fills the gap at their left end.
        for (int column = -1; column < bricksAcross; ++column) {
            const Vec2 corner = Vec2(float(column) + 0.5f * float(course % 2), course) * brickSize;
            const Vec2 joint{random.between(0.002f, 0.004f), random.between(0.0012f, 0.0024f)};
            Color color = gradient({0x5e3326, 0x8a4a34, 0x9c6244, 0x6e4a3c}, random.between(0.0f, 1.0f));
            // 1 at the impact, 0 at a distance of 0.27 and negative beyond. Heights count 1.5
            // times, so the damage reaches only 0.18 up and down.
            const float nearness = 1 - glm::length((corner + brickSize / 2.0f - impact) * Vec2(1, 1.5f)) / 0.27f;
            // Without hits this is at most -0.2, so no brick falls out. For a brick at the impact
            // that draws 0.7, one hit gives 0.3, a dark hole, and two give 1.3, which is painted
            // pale blue.
            const float loosened = nearness * float(hits) - random.between(0.2f, 2.2f);
            // Some unharmed bricks also lie above -0.6, hence the test of `hits`. The shift reuses
            // the joint's deviation, up to 0.005 sideways, and so needs no further draw.
            const Vec2 shift =
                loosened > -0.6f && hits > 0 ? Vec2(joint.x - 0.003f, joint.y - 0.0018f) * 5.0f : Vec2(0);
            if (loosened > 0) color = hits == 2 && loosened > 0.5f ? ink(0x8ea6cc) : ink(0x17110f);
            pen.fill(box(corner + joint + shift, corner + brickSize - joint + shift), color);
        }
    }
}

void crack(const Pen& pen, int hits) {
    for (int ray = 0; ray < 6 * hits; ++ray) {
        // Seeded by ray, so the first six cracks set out along the same way after one hit as after
        // two; the second hit doubles their steps and adds six more.
        Random random(std::uint64_t(ray) + 20);
        Points way{impact};
        for (int step = 0; step < 9 * hits; ++step)
            way.push_back(way.back() + heading(float(ray) * 137 + random.between(-55.0f, 55.0f)) * 0.024f);
        pen.fill(line(way, 0.005f * float(hits), 0.0015f), ink(0x0a0807));
    }
}

}  // namespace

Material carPaint() {
    return define("car_paint", {.tileSize = 3.4f, .shine = 0.4f, .twoSided = true}, [](const Noise& noise) {
        const Field blooms = noise.clouds(5, 0.75f);
        Canvas canvas(noise.clouds(3), {0xc9c8c0, 0xe6e4da});
        canvas.dye(ink(0xb9b0a0), ramp(0, 2.5f, noise.streaks(14, 3, 0.7f)));
        canvas.dye(ink(0xd8a878), ramp(0.8f, 1.7f, blooms));
        // The thresholds on the same blooms nest: a stain from 0.8, rust from 1.6 and a dark core
        // from 2.0.
        canvas.cover(ink(0x8a4420), ramp(1.6f, 1.8f, blooms));
        canvas.cover(ink(0x3c2014), ramp(2.0f, 2.4f, blooms));
        return canvas.vary(noise.grit(), 0.03f);
    });
}

Material carShadow() {
    return define("car_shadow", {.size = small, .blending = Blending::alpha}, [](const Noise&) {
        const Field oblong = stencil(small, [](const Pen& pen) {
            pen.fill(box({0.15f, 0.11f}, {0.85f, 0.89f}), ink(0xffffff, 0.85f), 0.1f);
        });
        return sheet(small, ink(0x000000)).cut(oblong);
    });
}

Material carDial() {
    const Material dial = define("car_dial", {.size = small}, [](const Noise&) {
        Canvas canvas = sheet(small, ink(0x121512));
        const Pen pen = Pen(canvas).at({0.5f, 0.5f});
        // Nineteen marks, 15 degrees apart, sweep from 135 to 405 degrees and leave a quarter of
        // the circle open. Every third one starts further in, at 0.3.
        for (int mark = 0; mark <= 18; ++mark) {
            const Vec2 out = heading(135 + 15 * float(mark));
            pen.fill(line({out * (mark % 3 == 0 ? 0.3f : 0.38f), out * 0.45f}, 0.022f), ink(0xc8dcb0));
        }
        pen.fill(line({Vec2(0), heading(140) * 0.38f}, 0.04f, 0.015f), ink(0xe05a30));
        pen.fill(circle(Vec2(0), 0.06f), ink(0x8a8a80));
        return canvas;
    });
    return glowing(dial, platform::Vec3(0.35f));
}

Material rammedWall(int hits) {
    constexpr Size size{1024, 512};
    return define(fmt::format("rammed_wall_{}", hits), {.size = size}, [=](const Noise& noise) {
        Canvas canvas = sheet(size, ink(0x8c8678));
        layBricks(Pen(canvas), hits);
        canvas.vary(noise.grit(), 0.08f).vary(noise.clouds(12), 0.1f);
        canvas.cover(ink(0xa8a294, 0.4f), ramp(0.9f, 2.4f, noise.streaks(24, 4)));
        // Comes last, so that the pale streaks do not veil the cracks.
        crack(Pen(canvas), hits);
        return canvas;
    });
}

}  // namespace art::materials
