#include "art/films/trap_bed.h"

#include "art/traps/bear_trap.h"

namespace art::films {
namespace {

/// They lie as the seeds of a sunflower do, each the house's own trap, set.
void buildBed(const Shape& shape, bearTrap::Kind kind) {
    for (float i = 0; i < 12; ++i) {
        const Shape trap = shape.turned({0, 137.5f * i, 0}).at({0, 0, std::sqrt(i) * 1.0f}).askew(180, 4);
        bearTrap::build(trap.scaled(1.3f), kind, 0);
    }
}

}  // namespace

platform::MeshRecipe trapBed() {
    return model("film/trap_bed", [](Shape& shape) { buildBed(shape, bearTrap::Kind::iron); });
}

platform::MeshRecipe nightmareTrapBed() {
    return model("film/nightmare_trap_bed", [](Shape& shape) { buildBed(shape, bearTrap::Kind::living); });
}

}  // namespace art::films
