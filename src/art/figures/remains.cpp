#include "art/figures/remains.h"

#include "art/figures/anatomy.h"
#include "art/kit/prop.h"
#include "art/materials/materials.h"

namespace art::figures {
namespace {

using namespace platform;

/// True to life: from the crown to the chin it stands `skullHeight` tall.
constexpr float skullScale = 1.0f / 60;

/// Where the eye sockets sink into the face, and the nose opens below them; in centimetres, on the right side.
constexpr Vec3 socket{3.0f, -0.3f, 6.9f}, nose{0, -3.3f, 8.6f};

/// The teeth along the jaw's curve, from the middle back to the molars: `row` is -1 above and 1 below.
void teeth(Clay& clay, float level, int row) {
    for (int tooth = 0; tooth < 6; ++tooth) {
        const float x = 0.42f + 0.62f * float(tooth), molar = ramp(2.5f, 5, float(tooth));
        const float height = 0.75f + (tooth == 2 ? 0.2f : 0) - 0.15f * molar;
        const Vec3 at{x, level - row * 0.1f * x, 8.3f - 0.19f * x * x};
        clay.egg(at + Vec3(0, row * height * 0.5f, 0), {0.3f + 0.12f * molar, height, 0.38f + 0.2f * molar}, 0.1f);
    }
}

/// In centimetres, about the middle of the cranium; the jaw hangs a little open.
float skullForm(Vec3 p) {
    Clay clay;
    // The vault, the forehead, the brow over the eyes and the cheekbones with their arches back to the ears.
    clay.egg({0, 2.4f, -1.6f}, {7, 7.3f, 9.3f}, 1.5f)
        .egg({0, 1.6f, 4.6f}, {5.9f, 4.6f, 3.6f}, 1.6f)
        .rod({{0, 0.7f, 8.2f, 0.75f}, {2.8f, 1.3f, 8, 0.85f}, {5.1f, 0.6f, 6.4f, 0.75f}}, 0.9f)
        .egg({4.6f, -2.2f, 5.2f}, {1.4f, 1.3f, 2.2f}, 1)
        .rod({{5.4f, -2.2f, 4.4f, 0.7f}, {6.6f, -1.8f, 0.4f, 0.5f}}, 0.7f)
        // The upper jaw under the nose, and the ridge that holds the upper teeth.
        .egg({0, -3.6f, 6}, {4.1f, 3.1f, 3}, 1.2f)
        .egg({0, -5.9f, 6.2f}, {3.2f, 1.3f, 2.3f}, 0.8f)
        // Deep round sockets under the brow, the bridge of the nose between them, and the pear-shaped hole below.
        .hollow(socket, {1.85f, 1.75f, 3.9f}, 0.35f)
        .egg({0, -0.6f, 8.4f}, {0.55f, 0.9f, 0.6f}, 0.3f)
        .hollow(nose, {0.75f, 1.7f, 2.6f}, 0.3f)
        .hollow({0.45f, -4.2f, 8.3f}, {0.65f, 0.8f, 2.2f}, 0.3f)
        // The temples sink behind the brow, the cheeks hollow under their bones, and the skull's base is open.
        .hollow({7.6f, 0.6f, 1.6f}, {1.3f, 2.6f, 3.6f}, 1.4f)
        .hollow({4.6f, -5.6f, 1.8f}, {2.2f, 2.4f, 3}, 1)
        .hollow({0, -4.7f, -4.6f}, {1.6f, 1.2f, 1.8f}, 0.6f)
        .hollow({0, -8.8f, 0.8f}, {4.6f, 3.6f, 5.4f}, 1.2f);
    teeth(clay, -6.5f, -1);
    // The jaw: from the socket before each ear down to its angle, and round to the chin.
    clay.egg({4.9f, -6.6f, 0.5f}, {0.7f, 3.4f, 2.1f}, 0.8f)
        .egg({5.2f, -3.6f, -0.2f}, {0.9f, 0.7f, 1}, 0.4f)
        .rod({{5, -9.6f, 0.4f, 1.1f}, {3.6f, -11.5f, 4.2f, 0.95f}, {0, -12.3f, 6.9f, 1.1f}}, 0.8f)
        .egg({0, -11.4f, 6.7f}, {2.3f, 1.4f, 1.1f}, 0.6f)
        .egg({2.4f, -9.8f, 5.8f}, {1.3f, 1.8f, 1.2f}, 0.7f)
        .egg({0, -9.6f, 7.2f}, {2.3f, 1.8f, 0.8f}, 0.7f);
    teeth(clay, -8.3f, 1);
    // A front tooth above and another below are gone.
    Clay gaps;
    gaps.egg({0.42f, -6.9f, 8.3f}, {0.34f, 0.8f, 0.7f}, 0.05f).egg({-1.66f, -8.2f, 7.8f}, {0.34f, 0.8f, 0.7f}, 0.05f);
    return std::max(clay(mirrored(p)), -gaps(p));
}

Daub paintSkull(Vec3 p) {
    const Vec3 side = mirrored(p);
    // Old bone, yellowed and blotched; tea-brown where water ran down it from the crown, green where it lay.
    Daub daub{Vec3(0.86f, 0.71f, 0.5f) * (1 + 0.08f * mottle(p * 0.4f))};
    const float runs = ramp(0.1f, 0.7f, noise({p.x * 0.7f, p.y * 0.08f, p.z * 0.7f}) + 0.3f);
    daub.cover(0x6a4a26, 0.6f * runs * ramp(10, -2, p.y));
    daub.cover(0x8a7040, 0.35f * ramp(0.2f, 0.6f, mottle(p * 0.35f)));
    daub.cover(0x4a4a2a, 0.45f * ramp(-1, -6, p.z + 1.5f * noise(p * 0.5f)) * ramp(2, -4, p.y));
    daub.cover(0x5a4020, 0.3f * ramp(0.2f, 0.6f, noise(p * 0.5f + Vec3(7))));
    // Dark in every hollow: the sockets, the nose, between the teeth and under the cheeks.
    const float inSocket = glm::length((side - socket) / Vec3(1.85f, 1.75f, 3.9f));
    daub.cover(0x0a0704, ramp(1.3f, 1.02f, inSocket) * ramp(8.6f, 7.4f, p.z));
    daub.cover(0x0a0704,
               ramp(1.35f, 1.05f, glm::length((side - nose) / Vec3(0.75f, 1.7f, 2.6f))) * ramp(9.4f, 8.4f, p.z));
    daub.cover(0x1a120a, 0.8f * ramp(0.5f, 0, std::abs(p.y + 7.3f)) * ramp(7.4f, 6.4f, p.z + 0.19f * p.x * p.x));
    daub.cover(0x1a120a, 0.6f * ramp(1.6f, 0.5f, glm::length((side - Vec3(4.6f, -5.6f, 1.8f)) / Vec3(2.2f, 2.4f, 3))));
    // The teeth, a shade browner than the bone, and the sutures that wander over the vault.
    daub.cover(0x9a8050, 0.5f * ramp(-5.8f, -6.6f, p.y) * ramp(-8.9f, -8.1f, p.y));
    daub.cover(0x3a2c1a, 0.7f * bell(p.z + 1.8f + 0.6f * noise(p * 1.6f), 0.12f) * ramp(5, 8, p.y));
    daub.cover(0x3a2c1a, 0.7f * bell(p.x + 0.5f * noise(p * 1.6f), 0.1f) * ramp(6, 8.5f, p.y) * ramp(3, 0, p.z));
    daub.cover(0x2e2212, 0.55f * ramp(0.35f, 0.6f, noise(p * 0.3f + Vec3(3, 11, 5))) * ramp(-4, 4, p.y));
    daub.relief = 0.08f * mottle(p * 2.0f);
    return daub;
}

Sculpture sculpture() {
    return {{Piece{.placement = {{}, skullScale},
                   .form = skullForm,
                   .bounds = {{-8.6f, -14, -12}, {8.6f, 11, 10.5f}},
                   .cell = 0.22f,
                   .triangles = 2800,
                   .paint = paintSkull,
                   .detail = 3}},
            {512, 512}};
}

}  // namespace

MeshRecipe skull() {
    return {
        "figure/skull", [](const Workshop& workshop) {
            const TextureRecipe paint{"figure/skull", [](const Workshop& tools) { return sculpture().texture(tools); }};
            // Damp, so that a lamp glints on the crown and the brow.
            return sculpture().mesh(workshop, {.texture = paint, .shine = 0.35f});
        }};
}

MeshRecipe skullWaterline() {
    return model("figure/skull-waterline", [](Shape& shape) {
        shape.with(materials::wetRing()).mapped().turned({-90, 0, 0}).disc(skullRadius * 2.6f, 24);
    });
}

}  // namespace art::figures
