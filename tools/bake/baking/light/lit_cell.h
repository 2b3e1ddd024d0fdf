#pragma once

#include <span>

#include "baking/light/quality.h"
#include "baking/light/surroundings.h"
#include "baking/workers.h"
#include "platform/assets/light_data.h"

namespace baking {

/// What the game loads for one cell.
struct LitCell {
    MeshData mesh;
    platform::TextureData lightMap;
    platform::ProbeGrid probes;

    void transfer(auto& archive) { archive(mesh, lightMap, probes); }
};

/// Lights `drawn` and the air of `volume`. The mesh keeps its material slots, and loses the triangles that can never
/// be seen. The result is the same for any number of workers.
LitCell lightCell(const MeshData& drawn, std::span<const Bounds> volume, const Surroundings& surroundings,
                  const Quality& quality, Workers& workers);

/// The file whose stamp covers all the code that lights a cell.
std::string_view lightingSource();

/// A stand-in that takes no time: vertex light without shadows or bounces.
LitCell sketchCell(const MeshData& drawn, const Surroundings& surroundings);

}  // namespace baking
