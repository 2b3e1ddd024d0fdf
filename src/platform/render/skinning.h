#pragma once

#include <span>
#include <vector>

#include "platform/assets/mesh_data.h"

namespace platform {

/// Bends a mesh by its joints. This is done on the CPU, where it is quicker than in a software driver's vertex shader
/// and has no limit on joints. `joints` are always their matrices in the world, in the skeleton's order.
class Skin {
public:
    explicit Skin(const MeshData& mesh);

    std::span<const Joint> skeleton() const { return skeleton_; }
    /// Holds the bent mesh, and costs far less than bending it.
    Bounds bounds(std::span<const Mat4> joints) const;
    /// Appends the vertices, in world coordinates.
    void bend(std::span<const Mat4> joints, std::vector<Vertex>& bent) const;

private:
    std::vector<Vertex> vertices_;
    std::vector<VertexSkin> weights_;
    std::vector<Joint> skeleton_;
    std::vector<Mat4> meshToJoint_;
    std::vector<Bounds> reach_;  ///< of the vertices that each joint moves, in its own coordinates
};

}  // namespace platform
