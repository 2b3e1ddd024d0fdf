/*
 * Draws the trap as two separate meshes, a still base and one half-ring jaw that serves for both
 * sides. `base` and `jaw` each hand a builder to `model`, which supplies the shape to draw into.
 * `reach` keeps the two in step: it is the radius of the jaw's bow and also sets the length of the
 * base's cross bars.
 */
#include "art/mechanisms/bear_trap.h"

#include "art/materials/materials.h"

namespace art::bearTrap {
namespace {

constexpr float reach = 0.38f;

Shape oldSteel(const Shape& shape) {
    return shape.with(materials::steel(), rgb(0x8a7a6c));
}

/// A strap folded back on itself, whose upper eye rides on the jaws.
void buildSpring(const Shape& iron) {
    iron.extrude({{0.3f, 0},
                  {0.7f, 0},
                  {0.75f, 0.03f},
                  {0.75f, 0.1f},
                  {0.7f, 0.13f},
                  {0.33f, 0.115f},
                  {0.33f, 0.095f},
                  {0.69f, 0.105f},
                  {0.72f, 0.065f},
                  {0.69f, 0.025f},
                  {0.3f, 0.025f}},
                 0.1f);
    iron.slab({reach + 0.02f, 0.08f, 0}, {0.03f, 0.16f, 0.15f}, face::bottom);
}

void buildChain(const Shape& iron) {
    const Path run = curve({{0.74f, 0.05f, 0}, {0.88f, 0.035f, 0.16f}, {0.78f, 0.035f, 0.38f}}, 3);
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        // Odd links are turned by 70 degrees and even ones by -20, so neighbours stand at right
        // angles, as linked rings do.
        const Shape link = iron.aimed(run[i], run[i + 1]).turned({0, i % 2 ? 70 : -20, 0});
        link.tube(arc({0, 0.04f, 0}, {0.03f, 0.06f}, 0, 360, 6), 0.01f, 3);
    }
}

void buildBase(Shape& shape) {
    const Shape iron = oldSteel(shape);
    iron.slab({0, 0.015f, 0}, {2 * reach, 0.03f, 0.11f}, face::bottom);
    iron.slab({0, 0.018f, 0}, {0.08f, 0.036f, 2 * reach + 0.06f}, face::bottom);
    for (const Shape& side : iron.sides()) buildSpring(side);
    buildChain(iron);
    shape.with(materials::rust()).lathe({{0.02f, 0.03f}, {0.15f, 0.07f}, {0.15f, 0.085f}, {0, 0.075f}}, 10);
}

void buildJaw(Shape& shape) {
    constexpr int teeth = 9;
    // Walks a half circle from +x over +z to -x: step 0 gives (0.38, 0, 0) and step 9 gives
    // (-0.38, 0, 0). Both ends thus lie on the x axis, about which the jaw turns.
    const auto onBow = [](float step) {
        const float angle = glm::pi<float>() * step / teeth;
        return reach * Vec3(std::cos(angle), 0, std::sin(angle));
    };
    const Shape iron = oldSteel(shape);
    for (int i = 0; i < teeth; ++i) {
        const Vec3 from = onBow(float(i)), to = onBow(float(i + 1)), middle = (from + to) / 2.0f;
        iron.bar(from, to, {0.035f, 0.05f});
        // Half the chord of a 20 degree step, about 0.066, so the feet of adjoining teeth meet.
        const float half = glm::distance(from, to) / 2;
        const Color tint = i % 4 == 2 ? rgb(0xa87060) : rgb(0xe0dcd4);
        iron.with(materials::steel(), tint)
            .at(middle, {0, glm::degrees(std::atan2(middle.x, middle.z)), 0})
            .extrude({{-half, 0.02f}, {half, 0.02f}, {0.3f * half, 0.135f}}, 0.014f);
    }
}

}  // namespace

platform::MeshRecipe base() {
    return model("bear_trap/base", buildBase);
}

platform::MeshRecipe jaw() {
    return model("bear_trap/jaw", buildJaw);
}

}  // namespace art::bearTrap
