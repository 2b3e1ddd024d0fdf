#include "art/furniture/lamps.h"

#include "art/furniture/joinery.h"

namespace art {

namespace {

using platform::pi;

constexpr float ceilingPower = 14, shadedPower = 6, wickPower = 4.5f, candlePower = 2;

Prop lamp(Vec3 size, Glow light, float power, Vec3 source, float radius, std::function<void(Shape&)> build) {
    Prop prop{std::move(build), size};
    const Vec3 colour = platform::toLinear(Vec3(light.color)) * light.strength * power;
    if (light.strength > 0) prop.lights = {{source, colour, radius}};
    return prop;
}

/// How a shade shares out its lamp's light, in multiples of what the bare lamp would give.
struct Shading {
    float allRound, down, up;
};
constexpr Shading enamelShading{0.3f, 0.9f, 0}, clothShading{0.5f, 0.9f, 0.5f};

/// The lamp throws a pool below its shade, and another above if the shade is open there.
Prop shaded(Shading shading, Prop lamp) {
    constexpr float lowerCone = 125, upperCone = 80;
    if (lamp.lights.empty()) return lamp;
    const auto [source, colour, radius, down, cone] = lamp.lights.front();
    lamp.lights = {{source, colour * shading.allRound, radius},
                   {source, colour * shading.down, radius, down, lowerCone}};
    if (shading.up > 0) lamp.lights.push_back({source, colour * shading.up, radius, -down, upperCone});
    return lamp;
}

/// Glass or cloth with the light behind it, seen from both sides.
Shape luminous(const Shape& shape, Material material, Glow light, float brightness, Color tint = Color(1)) {
    material.twoSided = true;
    if (light.strength <= 0) return shape.with(material, tint).tinted(0.6f);
    material.blending = platform::Blending::cutout;  // only what is opaque casts a shadow
    return shape.with(materials::glowing(material, Vec3(brightness)), tint * glm::mix(light.color, Color(1), 0.35f));
}

/// A bulb that hangs from the origin by its holder; the filament is 0.24 below.
void bulb(const Shape& shape, Glow light) {
    shape.with(materials::iron()).lathe({{0.05f, -0.13f}, {0.055f, -0.04f}, {0.015f, 0.02f}}, 6);
    luminous(shape, materials::plain(), light, 4)
        .lathe({{0, -0.34f}, {0.052f, -0.325f}, {0.085f, -0.275f}, {0.08f, -0.22f}, {0.04f, -0.13f}}, 8);
}

/// The rose on the ceiling, and the flex down to a bulb.
void flex(const Shape& shape, float length, Glow light) {
    const Shape black = shape.with(materials::iron());
    black.lathe({{0, -0.1f}, {0.1f, -0.07f}, {0.14f, 0}}, 7);
    black.tube({{0, -0.05f, 0}, {0.02f, -length * 0.4f, 0.01f}, {-0.012f, -length * 0.75f, 0}, {0, -length, 0}}, 0.014f,
               3);
    bulb(shape.at({0, -length, 0}), light);
}

/// A bell of cloth with a fringe, its lower rim at the origin.
void clothShade(const Shape& shape, float radius, Glow light, Color tint) {
    const Shape cloth = luminous(shape.askew(20, 2.5f), materials::linen(), light, 0.9f, tint).scaled(radius);
    cloth.lathe({{1, 0}, {0.72f, 0.4f}}, 10);
    cloth.tinted(0.85f).lathe({{0.72f, 0.4f}, {0.5f, 1}}, 10);
    cloth.tinted(0.4f).lathe({{1, -0.16f}, {1, 0}}, 10);
}

void flame(const Shape& shape, Glow light, float height) {
    if (light.strength <= 0) return;
    for (const float yaw : {0.0f, 90.0f}) {
        shape.with(materials::flame()).turned({0, yaw, 0}).picture({0, height / 2, 0}, {height / 2, height});
    }
}

/// Where a run of wax left the rim, and how far down the taper it got, as a share of the height: past 1 it reached
/// the foot and spread into the pool.
struct WaxRun {
    float angle, reach;
};

std::vector<WaxRun> waxRuns(platform::Random& random, int count) {
    std::vector<WaxRun> runs;
    const float start = random.between(0, 2 * pi);
    for (int i = 0; i < count; ++i) {
        const float angle = start + 2 * pi * (float(i) + random.spread(0.3f)) / float(count);
        runs.push_back({angle, i == 0 ? 1.1f : random.between(0.2f, 1.1f)});
    }
    return runs;
}

/// A run of wax that crept down the side and set as a ridge, fattening to a bead where it stopped.
void waxRun(const Shape& wax, WaxRun run, float height, float radius) {
    const float width = radius * 0.2f, bottom = height * (1 - std::min(run.reach, 1.0f));
    Path path;
    for (int i = 0; i <= 3; ++i) {
        const float t = float(i) / 3, y = glm::mix(height + width * 0.3f, bottom, t);
        const float angle = run.angle + 0.05f * std::sin(t * 5 + run.angle * 3),
                    out = radius + width * (0.3f + 0.3f * t);
        path.push_back({out * std::sin(angle), y, out * std::cos(angle)});
    }
    wax.tube(path, width * 0.5f, 4, width * 0.9f);
    if (run.reach < 1) wax.ellipsoid(path.back(), {width, width * 1.3f, width}, 4);
}

/// The taper of a candle, burnt down to a soft rim around the wick, with wax run down its sides.
void taper(const Shape& shape, Glow light, float height, float radius, const std::vector<WaxRun>& runs) {
    const Shape wax = luminous(shape.askew(0, 2), materials::wax(), light, 0.3f);
    wax.lathe({{radius, 0},
               {radius, height - radius * 0.25f},
               {radius * 0.96f, height - radius * 0.04f},
               {radius * 0.86f, height},
               {radius * 0.7f, height - radius * 0.15f},
               {0, height - radius * 0.3f}},
              8);
    for (const WaxRun& run : runs) waxRun(wax.tinted(0.96f), run, height - radius * 0.1f, radius);
    shape.with(materials::iron())
        .tinted(0.5f)
        .rod({0, height - radius * 0.3f, 0}, {0.004f, height + 0.015f, 0}, 0.004f, 3);
    flame(wax.at({0, height - 0.01f, 0}), light, 0.17f);
}

void taper(const Shape& shape, Glow light, float height, float radius) {
    taper(shape, light, height, radius, waxRuns(shape.random(), shape.random().chance(0.5f) ? 1 : 2));
}

/// Wax that ran off a candle and set where it stood: a low puddle with a rounded lip and an uneven edge, swelling
/// out where a run came down, and rising to meet the foot of the taper.
void waxPool(const Shape& shape, float radius, float reach, const std::vector<WaxRun>& runs) {
    constexpr int around = 12;
    auto& random = shape.random();
    const float phase[3] = {random.between(0, 6), random.between(0, 6), random.between(0, 6)};
    std::array<float, around + 1> edge{};
    for (int i = 0; i <= around; ++i) {
        const float angle = 2 * pi * float(i % around) / around;
        float out = 1 + 0.14f * std::sin(2 * angle + phase[0]) + 0.1f * std::sin(3 * angle + phase[1]) +
                    0.06f * std::sin(5 * angle + phase[2]);
        for (const WaxRun& run : runs) {
            if (run.reach < 1) continue;
            const float off = std::remainder(angle - run.angle, 2 * pi) / 0.4f;
            out += 0.3f * std::exp(-off * off);
        }
        edge[std::size_t(i)] = out;
    }
    // {share of the way from the taper to the edge, height}, listed from the edge in to the taper
    const float thick = radius * 0.32f;
    const std::array<Vec2, 5> profile{
        {{1.0f, 0}, {1.0f, thick * 0.55f}, {0.86f, thick * 0.9f}, {0.35f, thick * 1.25f}, {0, thick * 2.8f}}};
    std::vector<Path> rows;
    for (const Vec2 step : profile) {
        Path& row = rows.emplace_back();
        for (int i = 0; i <= around; ++i) {
            const float angle = 2 * pi * float(i % around) / around;
            const float out = glm::mix(radius * 0.98f, reach * edge[std::size_t(i)], step.x);
            const float swell = edge[std::size_t(i)] * edge[std::size_t(i)];
            row.push_back({out * std::sin(angle), step.y * swell, out * std::cos(angle)});
        }
    }
    shape.loft(rows, 70);
}

void brassStem(const Shape& shape, float height) {
    const float h = height;
    shape.lathe({{0.15f, 0},
                 {0.13f, 0.035f},
                 {0.03f, 0.08f},
                 {0.055f, h * 0.4f},
                 {0.022f, h * 0.55f},
                 {0.03f, h * 0.85f},
                 {0.08f, h},
                 {0, h}},
                6);
}

}  // namespace

Prop bareBulb(Glow light, float drop) {
    return lamp({0.28f, drop, 0.28f}, light, ceilingPower, {0, 0.1f - drop, 0}, 0.12f,
                [=](Shape& shape) { flex(shape, drop - 0.34f, light); });
}

Prop pendantLamp(Glow light, float drop, Color shade) {
    const Prop bare = lamp({1, drop, 1}, light, ceilingPower * 1.2f, {0, 0.04f - drop, 0}, 0.12f, [=](Shape& shape) {
        flex(shape, drop - 0.34f, light);
        const Shape cone = shape.at({0, 0.16f - drop, 0}).askew(0, 3);
        cone.with(materials::enamel(), shade).lathe({{0.5f, 0}, {0.4f, 0.1f}, {0.1f, 0.2f}, {0.05f, 0.32f}}, 20);
        // The white inside sits a hand from the bulb: left at full white it burns out to one flat disc, so it is a
        // greyed cream that keeps its fall-off towards the rim, and the rolled rim gives the bowl an edge.
        cone.with(materials::enamel(), rgb(0xbcb8ac)).lathe({{0, 0.2f}, {0.39f, 0.09f}, {0.485f, 0.01f}}, 20);
        cone.with(materials::enamel(), shade)
            .lathe({{0.485f, 0.01f}, {0.5f, -0.012f}, {0.522f, -0.008f}, {0.52f, 0.012f}, {0.5f, 0}}, 20);
    });
    return shaded(enamelShading, bare);
}

Prop fringedPendant(Glow light, float drop, Color shade) {
    const Prop bare = lamp({1.3f, drop, 1.3f}, light, ceilingPower, {0, 0.2f - drop, 0}, 0.2f, [=](Shape& shape) {
        flex(shape, drop - 0.55f, light);
        clothShade(shape.at({0, 0.1f - drop, 0}).scaled({1, 0.8f, 1}), 0.65f, light, shade);
    });
    return shaded(clothShading, bare);
}

Prop sconce(Glow light) {
    return lamp({0.36f, 0.7f, 0.66f}, light, shadedPower, {0, 0.3f, 0.48f}, 0.24f, [=](Shape& shape) {
        const Shape brass = shape.with(materials::brass());
        brass.turned({90, 0, 0}).scaled({1, 1, 1.6f}).lathe({{0.12f, 0}, {0.09f, 0.035f}, {0, 0.06f}}, 8);
        brass.tube(curve({{0, 0, 0.03f}, {0, -0.14f, 0.22f}, {0, -0.13f, 0.42f}, {0, 0.06f, 0.48f}}, 2), 0.02f, 4);
        brass.at({0, 0, 0.48f}).lathe({{0.02f, 0}, {0.075f, 0.1f}}, 8);
        luminous(shape.at({0, 0, 0.48f}), materials::plain(), light, 1.8f)
            .lathe({{0.06f, 0.08f}, {0.125f, 0.14f}, {0.145f, 0.22f}, {0.125f, 0.33f}, {0.18f, 0.43f}}, 10);
    });
}

Prop cagedLamp(Glow light) {
    return lamp({0.36f, 0.6f, 0.5f}, light, shadedPower * 1.3f, {0, -0.24f, 0.34f}, 0.18f, [=](Shape& shape) {
        const Shape iron = shape.with(materials::iron()), head = iron.at({0, 0, 0.34f});
        iron.rod({0, 0.12f, 0}, {0, 0.12f, 0.06f}, 0.13f, 7, true);
        iron.tube({{0, 0.12f, 0}, {0, 0.14f, 0.26f}, {0, 0, 0.34f}}, 0.03f, 4);
        head.lathe({{0, -0.1f}, {0.15f, -0.12f}, {0.12f, -0.03f}, {0, 0.02f}}, 8);
        for (const float yaw : {0.0f, 60.0f, 120.0f})
            head.turned({0, yaw, 0}).tube(arc({0, -0.11f, 0}, {0.145f, 0.32f}, 180, 360, 5), 0.008f, 3);
        bulb(head, light);
    });
}

Prop tableLamp(Glow light, Color shade) {
    const Prop bare = lamp({0.72f, 1, 0.72f}, light, shadedPower * 0.8f, {0, 0.82f, 0}, 0.12f, [=](Shape& shape) {
        shape.with(materials::brass())
            .lathe({{0.17f, 0}, {0.15f, 0.04f}, {0.05f, 0.09f}, {0.12f, 0.3f}, {0.03f, 0.46f}, {0.02f, 0.66f}}, 7);
        clothShade(shape.at({0, 0.62f, 0}), 0.36f, light, shade);
    });
    return shaded(clothShading, bare);
}

Prop floorLamp(Glow light, Color shade) {
    Prop prop = lamp({1.1f, 2.9f, 1.1f}, light, shadedPower * 1.3f, {0, 2.62f, 0}, 0.16f, [=](Shape& shape) {
        finished(shape, Finish::walnut)
            .lathe({{0.36f, 0},
                    {0.33f, 0.07f},
                    {0.06f, 0.16f},
                    {0.09f, 0.45f},
                    {0.04f, 0.7f},
                    {0.04f, 1.4f},
                    {0.075f, 1.48f},
                    {0.035f, 1.56f},
                    {0.03f, 2.42f}},
                   7);
        clothShade(shape.at({0, 2.35f, 0}), 0.55f, light, shade);
    });
    prop.solids = {standing({0.4f, 2.3f, 0.4f})};
    return shaded(clothShading, prop);
}

Prop oilLamp(Glow light) {
    return lamp({0.32f, 0.85f, 0.32f}, light, wickPower, {0, 0.6f, 0}, 0.07f, [=](Shape& shape) {
        shape.with(materials::brass())
            .lathe({{0.15f, 0},
                    {0.04f, 0.07f},
                    {0.035f, 0.17f},
                    {0.15f, 0.25f},
                    {0.13f, 0.33f},
                    {0.045f, 0.37f},
                    {0.07f, 0.44f}},
                   8);
        luminous(shape, materials::plain(), light, 2.5f).lathe({{0.06f, 0.43f}, {0.105f, 0.54f}, {0.055f, 0.66f}}, 8);
        luminous(shape, materials::plain(), light, 2.5f).tinted(0.45f).lathe({{0.055f, 0.66f}, {0.045f, 0.85f}}, 8);
    });
}

Prop lantern(Glow light) {
    return lamp({0.42f, 0.8f, 0.32f}, light, wickPower, {0, 0.32f, 0}, 0.09f, [=](Shape& shape) {
        const Shape tin = shape.with(materials::iron());
        tin.lathe({{0.16f, 0}, {0.15f, 0.1f}, {0.07f, 0.15f}}, 8);
        tin.lathe({{0.09f, 0.44f}, {0.06f, 0.5f}, {0.06f, 0.56f}, {0.09f, 0.57f}, {0, 0.61f}}, 6);
        for (const Shape& side : tin.sides())
            side.tube({{0.14f, 0.08f, 0}, {0.19f, 0.2f, 0}, {0.18f, 0.48f, 0}, {0.05f, 0.54f, 0}}, 0.017f, 3);
        tin.tube(arc({0, 0.48f, 0}, {0.185f, 0.32f}, 0, 180, 5), 0.008f, 3);
        luminous(shape, materials::plain(), light, 2.5f).lathe({{0.07f, 0.14f}, {0.125f, 0.27f}, {0.08f, 0.45f}}, 8);
    });
}

Prop candle(Glow light, float height) {
    return lamp({0.22f, height, 0.22f}, light, candlePower, {0, height + 0.12f, 0}, 0.05f, [=](Shape& shape) {
        constexpr float radius = 0.048f;
        const std::vector<WaxRun> runs = waxRuns(shape.random(), 3);
        waxPool(luminous(shape, materials::wax(), light, 0.3f).tinted(0.85f), radius, 0.1f, runs);
        taper(shape, light, height, radius, runs);
    });
}

Prop candlestick(Glow light) {
    return lamp({0.3f, 0.85f, 0.3f}, light, candlePower, {0, 0.88f, 0}, 0.05f, [=](Shape& shape) {
        brassStem(shape.with(materials::brass()), 0.46f);
        taper(shape.at({0, 0.46f, 0}), light, 0.3f, 0.03f);
    });
}

Prop candelabrum(Glow light) {
    return lamp({0.7f, 1, 0.3f}, light, candlePower * 2.5f, {0, 1.08f, 0}, 0.14f, [=](Shape& shape) {
        const Shape brass = shape.with(materials::brass());
        brassStem(brass, 0.66f);
        taper(shape.at({0, 0.66f, 0}), light, 0.27f, 0.03f);
        for (const Shape& side : brass.sides()) {
            side.tube(arc({0.15f, 0.52f, 0}, {0.14f, 0.14f}, 180, 360, 4), 0.016f, 4);
            side.at({0.29f, 0.5f, 0}).lathe({{0.015f, 0}, {0.065f, 0.07f}, {0, 0.07f}}, 6);
            taper(side.at({0.29f, 0.57f, 0}), light, shape.random().between(0.15f, 0.3f), 0.03f);
        }
    });
}

}  // namespace art
