/*
 * Makes the see-through overlays: cobwebs, a ring on water, steam, flame, glow and a shaft of
 * light. The webs are drawn thread by thread on a clear sheet and then veiled with haze, while the
 * others compute the colour of each pixel from its position. Two shared finishes split them into
 * alpha-blended and additive kinds, and the additive ones rely on black adding nothing. Shapes
 * fade out before the borders where a cut edge would show.
 */
#include "art/materials/define.h"

namespace art::materials {
namespace {

constexpr std::uint32_t silk = 0xcfcdc4;
constexpr Finish veil{small, 1, 0, Blending::alpha, true}, radiance{small / 2, 1, 0, Blending::additive, true};

void thread(const Pen& pen, Vec2 from, Vec2 to, Vec2 sag, float opacity) {
    // The quarter points take 0.75 of the sag and the middle all of it, as on a parabola, so the
    // thread hangs in an even curve.
    pen.fill(curve({from, glm::mix(from, to, 0.25f) + sag * 0.75f, (from + to) / 2.0f + sag,
                    glm::mix(from, to, 0.75f) + sag * 0.75f, to},
                   0.002f, 0.002f),
             ink(silk, opacity));
}

/// A picture that does not repeat, worked out pixel by pixel.
Canvas card(Size size, const std::function<Color(Vec2)>& colorAt) {
    Canvas canvas(size, colorAt);
    canvas.tiles = false;
    return canvas;
}

}  // namespace

Material cornerCobweb() {
    return define("corner_cobweb", veil, [](const Noise& noise) {
        constexpr int spokes = 8;
        // The clear background already has the silk's colour, so partly covered pixels blend
        // towards the same hue.
        Canvas canvas = sheet(noise.size, ink(silk, 0));
        const Pen pen(canvas);
        auto random = noise.random();
        // Uses `noise.lot`, which depends on the index, rather than the running `random`, because
        // each spoke is asked for again for every cross thread and must come out the same. The
        // square term makes outer spokes longest: 0.96 at either end and about 0.61 in the middle.
        const auto spoke = [&](int i) {
            return heading((float(i) + noise.lot(i) * 0.6f - 0.3f) * 90 / (spokes - 1)) *
                   (0.6f + 0.36f * std::pow(float(i) / 3.5f - 1, 2.0f));
        };
        for (int i = 0; i < spokes; ++i) thread(pen, {0, 0}, spoke(i), {0, 0.01f}, 0.7f);
        for (int i = 0; i + 1 < spokes; ++i) {
            for (float out = 1; out > 0.1f; out -= random.between(0.03f, 0.08f)) {
                // The outermost thread is always drawn, and about a fifth of the rest are left out
                // as gaps. `continue` still runs the loop's step, so `out` keeps shrinking.
                if (out < 1 && random.chance(0.22f)) continue;
                // The sag pulls towards the corner by 3% of the spoke, in proportion to `out`, so
                // threads bow inwards between spokes.
                thread(pen, spoke(i) * out, spoke(i + 1) * (out - random.between(0, 0.03f)),
                       (spoke(i) * -0.03f + Vec2(0, random.between(0, 0.02f))) * out, random.between(0.3f, 0.7f));
            }
        }
        for (int i = 0; i < 22; ++i)
            thread(pen, {random.between(0.1f, 0.7f), 0}, {0, random.between(0.1f, 0.7f)}, Vec2(-0.03f), 0.25f);
        // Haze is thickest in the corner and gone once x + y reaches 0.85.
        const Field depth(noise.size, [](Vec2 uv) { return ramp(0.85f, 0, uv.x + uv.y); });
        return canvas.cover(ink(silk, 0.45f), depth * ramp(-1.5f, 2, noise.clouds(8, 0.8f)));
    });
}

Material hangingCobweb() {
    return define("hanging_cobweb", veil, [](const Noise& noise) {
        Canvas canvas = sheet(noise.size, ink(silk, 0));
        const Pen pen(canvas);
        auto random = noise.random();
        // Each triple holds the start and end along the top edge and the greatest depth of the
        // sag.
        for (const Vec3 swag : {Vec3(0.03f, 0.55f, 0.42f), Vec3(0.35f, 0.97f, 0.62f), Vec3(0.15f, 0.8f, 0.22f)}) {
            for (int i = 0; i < 22; ++i) {
                const Vec2 sag{random.spread(0.04f), swag.z * random.unit()};
                thread(pen, {swag.x + random.between(0, 0.08f), 0}, {swag.y - random.between(0, 0.08f), 0}, sag,
                       random.between(0.1f, 0.5f));
            }
            for (int i = 0; i < 7; ++i) {
                // Loose ends start in the middle half of a swag. The lowest possible end is 0.62 *
                // 0.7 + 0.52 = 0.954, still above the bottom edge.
                const Vec2 top{glm::mix(swag.x, swag.y, random.between(0.25f, 0.75f)),
                               swag.z * random.between(0.1f, 0.7f)};
                thread(pen, top, top + Vec2(random.spread(0.04f), random.between(0.2f, 0.52f)),
                       {random.spread(0.015f), 0}, 0.45f);
            }
        }
        // Blurring the web's own opacity gathers haze around the threads, and the last factor
        // clears it by 0.9 of the height.
        return canvas.cover(ink(silk), canvas.opacity().blurred(4) * ramp(-1, 1.5f, noise.clouds(9, 0.8f)) *
                                           Field(noise.size, [](Vec2 uv) { return ramp(0.9f, 0.5f, uv.y); }));
    });
}

Material wetRing() {
    return define("wet_ring", veil, [](const Noise& noise) {
        const Field lapping = noise.clouds(3, 0.5f);
        return card(noise.size, [&](Vec2 uv) {
            const float out = glm::distance(uv, Vec2(0.5f)) * 2 + 0.03f * lapping(uv);
            // Dark where the water clings, then one faint bright ripple standing off it.
            const float wet = 0.8f * ramp(0.58f, 0.34f, out), ripple = 0.22f * ramp(0.07f, 0, std::abs(out - 0.8f));
            // The colour follows the ripple's share of the total. The small constant prevents 0 /
            // 0 where both are zero, as between the wet patch, which ends at 0.58, and the ripple,
            // which begins at 0.73.
            const Color water = glm::mix(ink(0x06090b), ink(0xa8b8c0), ripple / (wet + ripple + 1e-4f));
            return Color(Vec3(water), std::min(wet + ripple, 1.0f));
        });
    });
}

Material steamPuff() {
    return define("steam_puff", veil, [](const Noise& noise) {
        const Field billows = noise.roughen(noise.clouds(4), 3, 8);
        return card(noise.size, [&](Vec2 uv) {
            // Reaches zero at 0.49 from the centre, just inside the nearest border at 0.5.
            const float body = ramp(0.49f, 0, glm::distance(uv, Vec2(0.5f)));
            return ink(0xdcdee0, body * ramp(-2.8f, 2.2f, billows(uv) + body) * 0.8f);
        });
    });
}

Material flame() {
    return define("flame", radiance, [](const Noise& noise) {
        return card(noise.size, [](Vec2 uv) {
            const float height = glm::clamp((0.96f - uv.y) / 0.92f, 0.0f, 1.0f);
            // Zero width at foot and tip, widest a third of the way up at about 0.33. The added
            // constant keeps the division below finite at both ends.
            const float girth = 0.85f * std::sqrt(height) * (1 - height) + 1e-4f;
            // The sideways sway grows with height, so the foot stays put while the tip wavers.
            const float heat = ramp(1.3f, 0.1f, std::abs(uv.x - 0.5f - 0.03f * height * std::sin(height * 6)) / girth) *
                               ramp(1.1f, 0.45f, height);
            const Color fire = gradient({0x000000, 0x9a3808, 0xf0982c, 0xffdc8c, 0xfff6dc}, heat);
            return glm::mix(fire, gradient({0x000000, 0x28409a, 0x302820}, heat), ramp(0.26f, 0.02f, height));
        });
    });
}

Material halo() {
    return define("halo", radiance, [](const Noise& noise) {
        return card(noise.size, [](Vec2 uv) {
            const float out = glm::distance(uv, Vec2(0.5f)) * 2;
            // The falloff alone would still leave 1/17 at the border, where `out` is 1, so the
            // ramp brings it to zero by 0.98.
            return brightened(Color(1), ramp(0.98f, 0.2f, out) / (1 + 16 * out * out));
        });
    });
}

Material lightShaft() {
    return define("light_shaft", radiance, [](const Noise& noise) {
        const Field rays = noise.streaks(8, 1, 0.5f), dust = noise.clouds(4);
        return card(noise.size, [&](Vec2 uv) {
            const float reach = ramp(0.005f, 0.3f, offWhole(uv.x)) * ramp(0.99f, 0, uv.y) * ramp(0.004f, 0.05f, uv.y);
            // The rays are read at a fixed height, so each stays one straight streak from top to
            // bottom; only the dust varies along it.
            return brightened(Color(1), reach * (0.7f + 0.12f * rays({uv.x, 0.5f}) + 0.04f * dust(uv)));
        });
    });
}

}  // namespace art::materials
