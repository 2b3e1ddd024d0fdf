#pragma once

#include <deque>
#include <vector>

#include "platform/assets/light_data.h"
#include "platform/render/gl/store.h"

namespace platform::gl {

/// Each has a slice of the depth buffer to itself, so nothing of a later layer ever covers an earlier one.
enum class Layer { hand, world, sky };

/// A mesh as it stands and is lit in one frame.
struct Instance {
    const VertexStore* vertices = nullptr;  ///< none for Frame::looseVertices
    Mat4 model{1};
    Layer layer = Layer::world;
    Window window = Window::whole();  ///< nothing is drawn outside it
    int portalDepth = 0;
    bool outdoors = false;

    const StoredTexture* lightMap = nullptr;
    Vec4 lightMapScaleOffset{1, 1, 0, 0};
    AmbientCube light{};  ///< when there is no light map
    Vec3 lamp{0};         ///< where highlights come from
};

/// One call to the driver.
struct Draw {
    const Instance* instance;
    const LiveMaterial* material;
    const StoredTexture* texture;
    std::size_t firstIndex, indexCount;
    ClusteredPart::Extent extent;
    bool isFadingSolid = false;  ///< blended, but its insides must not show through it
};

/// All that is drawn of a scene in one frame.
struct Frame {
    std::deque<Instance> instances;
    std::deque<LiveMaterial> materials;  ///< those that belong to no mesh
    std::vector<Draw> draws;
    std::vector<std::uint32_t> indices;
    std::vector<Vertex> looseVertices;  ///< made anew in every frame: bent skins, particles, shadows

    void clear() {
        instances.clear();
        materials.clear();
        draws.clear();
        indices.clear();
        looseVertices.clear();
    }
};

}  // namespace platform::gl
