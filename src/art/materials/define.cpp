/*
 * Turns a name, a finish and a painter into a Material whose texture recipe runs the painter when
 * it is called.
 */
#include "art/materials/define.h"

#include "platform/core/hash.h"

namespace art::materials {

Material define(const std::string& name, const Finish& finish, std::function<Canvas(const Noise&)> painter,
                std::source_location where) {
    // Seeded by the name alone: a renamed material gets another pattern, an unchanged one repeats
    // its own.
    const Noise noise{finish.size, std::uint32_t(platform::digest(name))};
    return {.texture = {"materials/" + name, [noise, painter = std::move(painter)] { return painter(noise).texture(); },
                        where},
            .shine = finish.shine,
            .blending = finish.blending,
            .twoSided = finish.twoSided,
            .tileSize = finish.tileSize};
}

}  // namespace art::materials
