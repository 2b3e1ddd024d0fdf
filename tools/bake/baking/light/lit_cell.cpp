/*
 * Turns a cell's drawn mesh into a lit mesh, a light map and probes. `lightCell` drops covered
 * faces, gives the rest a place in a chart or light at their corners, and joins both kinds in one
 * mesh through `Assembly`. `sketchCell` skips all tracing and lights vertices directly.
 */
#include "baking/light/lit_cell.h"

#include "baking/light/corner_light.h"
#include "baking/light/light_map.h"
#include "baking/light/probes.h"
#include "baking/meshes.h"

namespace baking {

using namespace platform;

namespace {

/// Builds the lit mesh face by face, splitting a vertex wherever its faces need different light.
class Assembly {
public:
    explicit Assembly(const MeshData& source) : source_(source), copies_(source.vertices.size()) {
        // Parts are copied even if they stay empty, because `face.part` must index the same slot
        // in both meshes.
        for (const MeshPart& part : source.parts) mesh_.parts.push_back({part.material, {}});
    }

    void add(const Face& face, const auto& lightAtCorner) {
        for (int corner = 0; corner < 3; ++corner) {
            mesh_.parts[face.part].indices.push_back(copyOf(face.vertices[corner], lightAtCorner(corner)));
        }
    }

    MeshData finish() && { return tidied(std::move(mesh_)); }

private:
    std::uint32_t copyOf(std::uint32_t vertex, const VertexLight& light) {
        for (const std::uint32_t copy : copies_[vertex]) {
            // Light must match exactly for a copy to be shared. A vertex between a charted face
            // and a small one is split in two, as their uvs differ.
            if (mesh_.light[copy].uv == light.uv && mesh_.light[copy].factor == light.factor) return copy;
        }
        mesh_.vertices.push_back(source_.vertices[vertex]);
        mesh_.light.push_back(light);
        return copies_[vertex].emplace_back(std::uint32_t(mesh_.vertices.size() - 1));
    }

    const MeshData& source_;
    std::vector<std::vector<std::uint32_t>> copies_;
    MeshData mesh_;
};

}  // namespace

LitCell lightCell(const MeshData& drawn, std::span<const Bounds> volume, const Surroundings& surroundings,
                  const Quality& quality, Workers& workers) {
    const LightField field(surroundings, quality);
    std::vector<Face> faces = facesOf(drawn);
    // This has to come before the charts are laid out, since they refer to faces by index. From
    // there on `faces` must keep its order.
    std::erase_if(faces, [&](const Face& face) { return field.tracer().isCovered(face); });
    const Atlas atlas = layOutCharts(faces, quality);

    std::vector<const Chart*> chartOf(faces.size());
    for (const Chart& chart : atlas.charts) {
        for (const std::size_t face : chart.faces) chartOf[face] = &chart;
    }
    std::vector<Face> small;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].lit && !chartOf[i]) small.push_back(faces[i]);
    }
    const std::vector<Corners> cornerLight = lightCorners(small, field, quality, workers);

    Assembly assembly(drawn);
    auto nextSmall = cornerLight.begin();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Face& face = faces[i];
        if (chartOf[i]) {
            assembly.add(face, [&](int corner) { return VertexLight{atlas.uvOf(*chartOf[i], face.corners[corner])}; });
        } else {
            // `small` was filled in this same order from lit faces without a chart, so the
            // iterator moves on for just those. Unlit faces take plain white light and must not
            // advance it.
            const Corners light = face.lit ? *nextSmall++ : Corners{Vec3(1), Vec3(1), Vec3(1)};
            assembly.add(face, [&](int corner) { return VertexLight{atlas.whiteUv(), encodeLight(light[corner])}; });
        }
    }
    return {std::move(assembly).finish(), paintLightMap(atlas, faces, field, quality, workers),
            lightProbes(volume, field, quality, workers)};
}

std::string_view lightingSource() {
    // Names this source file, so the function has to stay in it. The literal lasts as long as the
    // program.
    return __FILE__;
}

LitCell sketchCell(const MeshData& drawn, const Surroundings& surroundings) {
    const Atlas atlas;
    const Vec3 even = surroundings.ambient + surroundings.sky.color / 2.0f + 0.03f;
    LitCell sketch{drawn, blankLightMap(atlas), {{Vec3(0), Vec3(0)}, glm::ivec3(1), {AmbientCube{}}}};
    // The one probe gets no lamp light, only twice the even light, alike on all six sides.
    sketch.probes.probes[0].fill(even * 2.0f);
    // Light is matched to vertices by index, so any that came along with `drawn` must go first.
    sketch.mesh.light.clear();
    for (const Vertex& vertex : drawn.vertices) {
        Vec3 light = even;
        for (const BakedLight& lamp : surroundings.lamps)
            light += unshadowedLight(lamp, {vertex.position, vertex.normal});
        sketch.mesh.light.push_back({atlas.whiteUv(), encodeLight(light)});
    }
    return sketch;
}

}  // namespace baking
