/*
 * Supplies the recipes for the figure's body mesh, its paint and its eyes. The body and the paint
 * each build the sculpture anew, and the body's material names the paint's recipe, so both must
 * come from the same pieces for the paint to fit the mesh. The eyes are modelled apart, in the
 * head joint's coordinates, with a small texture of their own.
 */
#include "art/figures/vorma.h"

#include "art/figures/vorma_clothes.h"
#include "art/figures/vorma_hair.h"
#include "art/figures/vorma_head.h"

namespace art::figures {
namespace {

using namespace platform;

Sculpture sculpture() {
    const Build build = vormaBuild();
    Sculpture vorma{vormaClothes(build), {2048, 1024}};
    std::ranges::move(vormaHead(build), std::back_inserter(vorma.pieces));
    vorma.pieces.insert(vorma.pieces.end(),
                        {vormaBraid(build), claw(build, vormaComplexion), fist(build, vormaComplexion)});
    return vorma;
}

/// An eyeball from the front: a milky iris with a pin of a pupil, in a bloodshot white.
TextureData paintEye() {
    constexpr int size = 96;
    TextureData texture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres, with an even size, keeps p off zero, where normalize
            // would divide by zero: pixels 47 and 48 fall at about -0.01 and 0.01.
            const Vec2 p = (Vec2(x, y) + 0.5f) * (2.0f / size) - 1.0f, around = glm::normalize(p);
            const float radius = glm::length(p);
            Daub eye{Vec3(0.42f, 0.39f, 0.33f)};
            eye.cover(0x2e1612, ramp(0.45f, 1, radius) * (0.75f + bell(noise(Vec3(around * 5.0f, radius * 3)), 0.15f)));
            // The layers go from the outside in, each covering the last: a dark disc, the iris,
            // then the pupil. The disc reaches past the iris, and so leaves a dark rim round it.
            eye.cover(0x2a3032, ramp(0.48f, 0.42f, radius));
            eye.cover(0xbccabe, ramp(0.42f, 0.33f, radius) * (0.8f + 0.25f * noise(Vec3(around * 7.0f, 0))));
            eye.cover(0x040404, ramp(0.125f, 0.09f, radius));
            // Negative p.y is the eye's upper part, which darkens to 30% as if under the lid.
            texture.at(x, y) = toBytes(Color(eye.color * (1 - 0.7f * ramp(0, -0.42f, p.y)), 1));
        }
    }
    return texture;
}

MeshData modelEyes() {
    constexpr std::uint32_t rings = 4, spokes = 10;
    const Build build = vormaBuild();
    MeshData mesh;
    auto& indices =
        mesh.partFor({.texture = {"figure/vorma_eye", paintEye}, .glow = Vec3(0.45f), .shine = 0.9f}).indices;
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = std::uint32_t(mesh.vertices.size());
        for (std::uint32_t i = 0; i < rings * spokes; ++i) {
            // Each ring tilts further from straight ahead, from 0 to 1.4 radians, just short of a
            // half sphere. The first ring's ten points all coincide at the front.
            const float tilt = 1.4f * float(i / spokes) / (rings - 1), turn = 2 * pi * float(i % spokes) / spokes;
            const Vec3 normal{std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
            const Vec3 point = headPlacement(build).toFigure(eyeCentre * Vec3(side, 1, 1) + normal * eyeRadius);
            // The shift of 0.04 sets the texture's centre at normal.x = -0.04 * side, which turns
            // both pupils slightly toward the nose.
            mesh.vertices.push_back(
                {point - build.at[bone::head], normal, 0.5f + Vec2(normal.x + 0.04f * side, -normal.y) / 2.0f});
            if (i < spokes) continue;
            // The next spoke wraps within its ring: for i = 19, next is first + 10, not first +
            // 20.
            const std::uint32_t here = first + i, next = here - i % spokes + (i + 1) % spokes;
            indices.insert(indices.end(), {here - spokes, here, next});
            if (i >= 2 * spokes) indices.insert(indices.end(), {here - spokes, next, next - spokes});
        }
    }
    return mesh;
}

}  // namespace

MeshRecipe vormaBody() {
    return {"figure/vorma", [](const Workshop& workshop) {
                MeshData mesh = sculpture().mesh(workshop, {.texture = vormaPaint(), .glow = vormaGlow});
                addLooseHair(mesh, vormaBuild());
                mesh.skeleton = vormaBuild().skeleton();
                return mesh;
            }};
}

TextureRecipe vormaPaint() {
    return {"figure/vorma", [](const Workshop& tools) { return sculpture().texture(tools); }};
}

MeshRecipe vormaEyes() {
    return {"figure/vorma_eyes", modelEyes};
}

}  // namespace art::figures
