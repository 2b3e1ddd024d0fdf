/*
 * Queues mesh builders and lights in a cell, placed in the world, and gives the cell its renderer
 * once its pieces are in.
 */
#include "scenes/house/building/scenery.h"

#include "daycycle/light_maps.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace scenes {

using platform::Cell;
using platform::Pose;

void addPiece(Cell& cell, std::function<void(art::Shape&)> build, const Pose& pose, Cell::Role role, int salt) {
    // A prop without a shape adds no piece, yet addProp still brings its lights.
    if (!build) return;
    // Truncated to sixteenths, so 1.0 and 1.03 both give 16 and a tiny shift can leave the seed
    // alone.
    const glm::ivec3 where(pose.position * 16.0f);
    const auto seed = std::uint64_t(where.x * 7919 + where.y * 104729 + where.z * 31 + salt);
    auto make = [build = std::move(build), seed] {
        art::Shape shape(seed);
        build(shape);
        return std::move(shape.mesh());
    };
    cell.pieces.push_back({std::move(make), pose, role});
}

void addProp(Cell& cell, const art::Prop& prop, const Pose& pose, Cell::Role role, int salt) {
    addPiece(cell, prop.build, pose, role, salt);
    for (const art::PropLight& light : prop.lights) {
        cell.lights.push_back({pose.apply(light.position), light.color, light.radius, pose.rotation * light.direction,
                               light.coneDegrees});
    }
}

void addRenderer(Cell& cell) {
    platform::Scene& scene = cell.self().scene();
    auto& renderer = cell.self().add<platform::MeshRenderer>();
    if (!scene.app().assets().isBaked()) {
        // Takes the first piece's function but not its pose, so that piece must be built where it
        // stands, and at least one must exist.
        const auto shell = [make = cell.pieces.front().make] {
            return std::make_shared<const platform::MeshData>(make());
        };
        return renderer.setMesh(platform::Mesh(std::make_shared<const platform::AssetRecord>(cell.name, shell)));
    }
    renderer.setMesh(scene.load(cell.bakedMesh()));
    auto& light = cell.self().add<daycycle::TemplateLightmapData>();
    light.m_Lightmaps = {scene.load(cell.bakedLightMap())};
    light.m_RendererInfo = {{renderer}};
    cell.probes = scene.load(cell.bakedProbes());
}

}  // namespace scenes
