#include "art/figures/remains.h"

#include "art/figures/anatomy.h"

namespace art::figures {
namespace {

using namespace platform;

/// In centimetres.
float skullForm(Vec3 p) {
    Clay clay;
    clay.egg({0, 2.5f, -1.5f}, {6.8f, 7, 9}, 1.5f)
        .egg({0, 0.6f, 5.2f}, {5.6f, 3.2f, 2.8f}, 1.6f)
        .egg({2.9f, 2.3f, 7.3f}, {2.3f, 0.8f, 1.1f}, 0.8f)
        .egg({4.6f, -1.6f, 4.2f}, {1.4f, 1.1f, 2.6f}, 1)
        .rod({{5.2f, -1.4f, 4.6f, 0.7f}, {6.5f, -0.8f, 1, 0.55f}}, 0.8f)
        .egg({0, -3.8f, 5.6f}, {3.1f, 2.1f, 2.6f}, 1.2f);
    // The upper teeth, along the curve of the jaw.
    for (int tooth = 0; tooth < 5; ++tooth) {
        const float x = 0.45f + 0.6f * float(tooth);
        clay.egg({x, -5.8f + 0.05f * x, 8.1f - 0.22f * x * x}, {0.34f, 0.6f + 0.1f * float(tooth), 0.42f}, 0.12f);
    }
    clay.hollow({2.9f, 0.3f, 7.6f}, {1.8f, 1.7f, 2.8f}, 0.45f)
        .hollow({0, -2.3f, 8}, {0.85f, 1.4f, 1.6f}, 0.4f)
        .hollow({6.9f, 0.2f, 1}, {1.3f, 2.4f, 3.4f}, 1.4f)
        .hollow({0, -4.6f, -4.5f}, {1.6f, 1.2f, 1.8f}, 0.6f)
        .hollow({0, -7.6f, 1}, {4.2f, 2.6f, 5}, 1.5f);
    // Two front teeth are gone.
    Clay gaps;
    gaps.egg({0.45f, -5.9f, 8.1f}, {0.36f, 0.8f, 0.6f}, 0.05f).egg({-1.65f, -5.8f, 7.5f}, {0.34f, 0.8f, 0.6f}, 0.05f);
    return std::max(clay(mirrored(p)), -gaps(p));
}

Daub paintSkull(Vec3 p) {
    Daub daub{Vec3(0.74f, 0.68f, 0.55f) * (1 + 0.12f * mottle(p * 0.6f))};
    // Water ran down it from the crown, and left brown tide lines and green where it lay.
    const float runs = ramp(0.1f, 0.7f, noise({p.x * 0.7f, p.y * 0.08f, p.z * 0.7f}) + 0.3f);
    daub.cover(0x6a5034, 0.55f * runs * ramp(8, 0, p.y));
    daub.cover(0x3c4a2a, 0.6f * ramp(-4, -8, p.y + 2 * noise(p * 0.5f)));
    daub.cover(0x2a2418, 0.5f * bell(mottle(p * 1.8f), 0.08f));
    const float socket = glm::distance(Vec2(std::abs(p.x) - 2.9f, p.y - 0.3f), Vec2(0)) / 1.8f;
    daub.cover(0x140e08, ramp(1.25f, 0.55f, socket) * ramp(4.5f, 6.5f, p.z));
    daub.cover(0x140e08, ramp(1.6f, 0.7f, glm::length(Vec2(p.x, p.y + 2.3f) / Vec2(0.85f, 1.4f))) * ramp(5, 7, p.z));
    daub.relief = 0.08f * mottle(p * 2.0f);
    return daub;
}

Sculpture sculpture() {
    return {{Piece{.placement = {{}, centimetre},
                   .form = skullForm,
                   .bounds = {{-8.4f, -9, -11.5f}, {8.4f, 10.5f, 9.5f}},
                   .cell = 0.25f,
                   .triangles = 1600,
                   .paint = paintSkull,
                   .detail = 3}},
            {512, 512}};
}

}  // namespace

MeshRecipe skull() {
    return {
        "figure/skull", [](const Workshop& workshop) {
            const TextureRecipe paint{"figure/skull", [](const Workshop& tools) { return sculpture().texture(tools); }};
            return sculpture().mesh(workshop, {.texture = paint, .shine = 0.15f});
        }};
}

}  // namespace art::figures
