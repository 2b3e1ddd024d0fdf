/*
 * Paints the two skies and the cutout plants. A sky maps u to the compass and v to height, and
 * skyward turns such a point into a direction, from which the moon's glow and the perspective of
 * the clouds are worked out. The night is built from back to front: clearSky, overcast, then
 * forestLine, which has to come last to stand before the cloud. Both skies are twice as wide as
 * high, and forestLine counts on that. The plants are drawn on clear sheets from roots at the
 * bottom edge.
 */
#include "art/materials/define.h"
#include "art/paint/trees.h"

namespace art::materials {
namespace {

constexpr Vec2 moonPlace{0.5f, 0.5f - 35 / 180.0f};

/// The direction that `uv` of the sky looks in.
Vec3 skyward(Vec2 uv) {
    // v = 0 looks 90 degrees up, v = 0.5 at the horizon and v = 1 straight down; up.x shrinks the
    // horizontal circle toward the poles.
    const Vec2 round = heading(uv.x * 360), up = heading(90 - uv.y * 180);
    return {round.x * up.x, up.y, round.y * up.x};
}

float degreesFromMoon(Vec2 uv) {
    // Takes the straight chord between the two directions as the angle, which is close near the
    // moon and smaller far off: the opposite point gives about 115, not 180.
    return glm::degrees(glm::distance(skyward(uv), skyward(moonPlace)));
}

Canvas clearSky(const Noise& noise) {
    const Field fromMoon(noise.size, degreesFromMoon);
    Canvas sky(noise.size, [](Vec2 uv) { return gradient({0x0a0f1a, 0x0d1422, 0x152032, 0x2c3a4c}, uv.y * 2); });
    const Field starry(noise.size, [](Vec2 uv) { return ramp(0.06f, 0.2f, uv.y) * ramp(0.48f, 0.3f, uv.y); });
    sky.cover(ink(0xc4d0e4, 0.9f), specks(noise, 9000, 0.8f) * starry * ramp(5, 30, fromMoon));
    sky.cover(ink(0x50647e, 0.6f), {noise.size, [&](Vec2 uv) { return std::exp(-fromMoon(uv) / 14); }});
    // Reaches full strength 3 degrees out, at the rim of the disc that is painted over it last.
    sky.cover(ink(0xa8bad0, 0.6f), {noise.size, [&](Vec2 uv) { return std::exp((3 - fromMoon(uv)) / 2); }});
    return sky.cover(Canvas(ramp(-1.2f, 0.8f, noise.streaks(110, 60)), {0xb4bcc0, 0xf0f2ea}),
                     ramp(3.2f, 2.9f, fromMoon));
}

/// A flat deck of cloud seen from below, silver where it is thin and near the moon.
void overcast(Canvas& sky, const Noise& noise) {
    const Field deck = Noise{large, noise.seed}.streaks(4, 6, 0.58f);
    sky.edit([&](Color& color, Vec2 uv) {
        const Vec3 way = skyward(uv);
        if (way.y < 0) return;
        const float away = degreesFromMoon(uv);
        // Dividing by height spreads the flat deck out in perspective; 0.22 keeps the divisor
        // above zero at the horizon. Within 9 degrees of the moon the cloud thins, by up to 0.7
        // from 2 degrees inward.
        const float thickness = deck(Vec2(way.z, way.x) * 0.3f / (way.y + 0.22f)) - ramp(9, 2, away) * 0.7f;
        const Color lit = gradient({0x232d3c, 0x9aaabe}, std::exp(-away / 20));
        color = glm::mix(color, glm::mix(lit, ink(0x121822), ramp(0.2f, 1.9f, thickness) * 0.8f),
                         ramp(-0.4f, 0.7f, thickness) * ramp(0, 0.2f, way.y));
    });
}

void forestLine(Canvas& sky, const Noise& noise) {
    auto random = noise.random();
    const Pen pen(sky);
    for (const auto& [height, color] : {std::pair{0.016f, ink(0x18222e)}, {0.03f, ink(0x080c10)}}) {
        for (int i = 0; i < 420; ++i) {
            const float u = random.unit();
            // Pen units are canvas widths, so 0.256 is v = 0.512: the roots lie below the horizon,
            // inside the dark band laid on afterwards.
            drawSpruce(pen.at({u, 0.256f}, height * random.between(0.55f, 1) * (0.8f + 0.4f * wave(u * 5))), random,
                       color, 8);
        }
    }
    // The zenith is as dark as the ground, since the texture wraps from one to the other.
    sky.cover(ink(0x080c10), {noise.size, [](Vec2 uv) { return ramp(0.494f, 0.504f, uv.y) + ramp(0.14f, 0, uv.y); }});
}

}  // namespace

Material nightSky() {
    const Material sky = define("night_sky", {{2048, 1024}}, [](const Noise& noise) {
        Canvas canvas = clearSky(noise);
        overcast(canvas, noise);
        forestLine(canvas, noise);
        return canvas.vary(noise.grit(), 0.025f);
    });
    return glowing(sky, Vec3(1));
}

Material dawnSky() {
    const Material sky = define("dawn_sky", {{1024, 512}}, [](const Noise& noise) {
        const Field east(noise.size, [](Vec2 uv) { return ramp(0.24f, 0, std::abs(uv.x - 0.4f)); });
        const Field low(noise.size, [](Vec2 uv) { return ramp(0.27f, 0.48f, uv.y); });
        const Field bars = noise.streaks(7, 44, 0.55f);
        Canvas canvas(low, {0x27344e, 0x50607e, 0x8e92a0});
        canvas.cover(Canvas(low, {0x80708a, 0xe8987a, 0xffd8a0}), east * low);
        // Pink starts at a lower cloud value than the dark coat that follows, so it stays visible
        // along the edges of the bars.
        canvas.cover(ink(0xe09888, 0.5f), ramp(-0.2f, 0.5f, bars) * east);
        canvas.cover(ink(0x242c3e, 0.85f), ramp(0.2f, 1.3f, bars));
        forestLine(canvas, noise);
        return canvas;
    });
    return glowing(sky, Vec3(1));
}

Material bareTree() {
    return define("bare_tree", {large, 1, 0, Blending::cutout, true}, [](const Noise& noise) {
        // The clear background already has the bark's colour, so blended edge pixels show no
        // foreign fringe.
        Canvas canvas = sheet(noise.size, ink(0x3a342c, 0));
        auto random = noise.random();
        drawBareTree(Pen(canvas).at({0.5f, 1}, 1.1f), random, ink(0x3a342c));
        return canvas.vary(noise.streaks(80, 20), 0.18f);
    });
}

Material spruce() {
    return define("spruce", {{256, 512}, 1, 0, Blending::cutout, true}, [](const Noise& noise) {
        Canvas canvas = sheet(noise.size, ink(0x26332a, 0));
        auto random = noise.random();
        for (const std::uint32_t needles : {0x1e241e, 0x283026, 0x353f32})
            drawSpruce(Pen(canvas).at({0.5f, 2}, 2), random, ink(needles), 24);
        return canvas;
    });
}

Material grassTuft() {
    return define("grass_tuft", {small, 1, 0, Blending::cutout, true}, [](const Noise& noise) {
        Canvas canvas = sheet(noise.size, ink(0x6e6844, 0));
        auto random = noise.random();
        for (int i = 0; i < 70; ++i) {
            // At a lean of 0.44 the tip reaches u = 0.5 + 0.484 = 0.984, so the blades stay inside
            // the picture.
            const float lean = random.spread(0.44f), height = random.between(0.3f, 0.95f);
            const Vec2 root{0.5f + lean * 0.35f + random.spread(0.06f), 1};
            const Points blade{root,
                               root + Vec2(lean * 0.2f, -height * 0.55f),
                               {0.5f + lean * 0.8f, 1 - height * 0.92f},
                               {0.5f + lean * 1.1f, 1 - height * (1 - std::abs(lean) * 0.35f)}};
            Pen(canvas).fill(curve(blade, 0.017f, 0.004f), gradient({0x454a2e, 0x77704a, 0x9c8e64}, random.unit()));
        }
        return canvas.vary({noise.size, [](Vec2 uv) { return uv.y * uv.y; }}, -0.45f);
    });
}

}  // namespace art::materials
