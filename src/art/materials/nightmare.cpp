/*
 * Turns a material's texture into a rotten version of itself. nightmare returns a recipe that
 * makes the original picture, copies its pixels to a canvas and hands that to corrupted, which
 * lays stains, mildew, runs, raw patches and veins over it. One cloud field, rot, steers the
 * staining, the raw patches and the places where veins take root, so the damage gathers in the
 * same spots.
 */
#include "art/materials/define.h"
#include "platform/core/hash.h"

namespace art::materials {
namespace {

void growVein(const Pen& pen, Random& random, Vec2 from, float course, float width) {
    // Width ends the walk: from 0.011 it takes 36 steps of 0.013, about 0.47 of the tile. A branch
    // starts at 0.62 of the current width, so the recursion ends too.
    for (; width > 0.0012f; width *= 0.94f) {
        course += random.spread(28);
        const Vec2 to = from + heading(course) * 0.013f;
        pen.fill(line({from, to}, width, width * 0.94f), Color(1));
        if (random.chance(0.2f)) growVein(pen, random, to, course + random.spread(80), width * 0.62f);
        from = to;
    }
}

/// Veins that spread from the worst of the rot.
Field veins(const Noise& noise, const Field& rot) {
    return stencil(noise.size, [&](const Pen& pen) {
        auto random = noise.random();
        for (int i = 0; i < 110; ++i) {
            const Vec2 root{random.unit(), random.unit()};
            const float course = random.spread(180);
            if (rot(root) > 0.9f) growVein(pen, random, root, course, random.between(0.004f, 0.011f));
        }
    });
}

Canvas corrupted(Canvas canvas, const Noise& noise) {
    // Blurred minus sharp brightness is positive where a pixel is darker than its surroundings,
    // which picks out joints and cracks.
    const Field light = canvas.brightness(), joints = ramp(0.01f, 0.1f, light.blurred(3) - light);
    const Field rot = noise.clouds(4, 0.66f), raw = ramp(1.25f, 1.5f, rot), growth = veins(noise, rot);
    canvas.cover(Canvas(light * 1.3f, {0x16120f, 0x625a48, 0xa09c80}), Field(noise.size, 0.62f));
    canvas.dye(ink(0x947468), ramp(-0.3f, 1.6f, rot)).cover(ink(0x480d0a, 0.85f), joints * ramp(-1.2f, 0.4f, rot));
    mildew(canvas, noise, 0.8f);
    canvas.cover(ink(0x48120e, 0.85f), ramp(0.25f, 0.6f, runs(noise)));
    const Field sinew = noise.roughen(noise.streaks(40, 10), 6, 5);
    canvas.cover(Canvas(sinew * 0.2f + 0.45f, {0x220a0a, 0x521c19, 0x7c4036}), raw)
        .dye(ink(0x987068), growth.blurred(3) * 2.5f);
    return canvas.cover(ink(0x3a1018, 0.9f), growth)
        .emboss(growth.blurred(1) * 3.5f + raw * (sinew * 0.6f + -2), 0.7f, 0.15f);
}

}  // namespace

platform::TextureRecipe nightmare(const Material& material) {
    return {material.texture.name + "_nightmare", [original = material.texture](const platform::Workshop& workshop) {
                const platform::TextureData data =
                    original ? original.make(workshop) : platform::TextureData(small.x, small.y, platform::Rgba8(255));
                Canvas canvas(Size(data.width, data.height), Color(0));
                for (std::size_t i = 0; i < canvas.count(); ++i) canvas[i] = platform::fromBytes(data.pixels[i]);
                canvas.tiles = data.repeats;
                // Seeding from the name gives a texture the same rot at each bake.
                return corrupted(canvas, {canvas.size(), std::uint32_t(platform::digest(original.name))}).texture();
            }};
}

}  // namespace art::materials
