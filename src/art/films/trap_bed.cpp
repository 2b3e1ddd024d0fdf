#include "art/films/trap_bed.h"

#include "art/materials/materials.h"

namespace art::films {
namespace {

using namespace materials;

void buildTrap(const Shape& jaws, const Shape& teeth) {
    constexpr float radius = 0.6f;
    jaws.slab({0, 0.04f, 0}, {2 * radius + 0.7f, 0.06f, 0.13f});
    jaws.cylinder({0, 0.06f, 0}, 0.18f, 0.05f);
    jaws.at({0, 0.1f, 0}, {90, 0, 0}).tube(arc(Vec3(0), Vec2(radius), 0, 360, 14), 0.05f, 4);
    for (float turn = 0; turn < 360; turn += 24) {
        teeth.varied(0.5f).turned({0, turn, 0}).at({0, 0.1f, radius}, {-48, 0, 0}).lathe({{0.07f, 0}, {0, 0.32f}}, 3);
    }
}

/// They lie as the seeds of a sunflower do. The teeth catch the moon.
void buildBed(const Shape& shape, const Material& jaws, const Material& teeth) {
    for (float i = 0; i < 12; ++i) {
        const Shape trap = shape.turned({0, 137.5f * i, 0}).at({0, 0, std::sqrt(i) * 1.0f}).askew(180, 4);
        buildTrap(trap.with(glowing(jaws, Vec3(0.25f))), trap.with(glowing(teeth, Vec3(0.55f))));
    }
}

}  // namespace

platform::MeshRecipe trapBed() {
    return model("film/trap_bed", [](Shape& shape) { buildBed(shape, rust(), steel()); });
}

platform::MeshRecipe nightmareTrapBed() {
    return model("film/nightmare_trap_bed", [](Shape& shape) { buildBed(shape, flesh(), bone()); });
}

}  // namespace art::films
