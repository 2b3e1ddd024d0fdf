/*
 * Bends a mesh on the CPU to follow its joints. The constructor finds for each joint the matrix
 * from mesh space into its rest space and a box round the vertices it moves; bounds() and bend()
 * then need only the joints' current matrices, one for each joint in the skeleton's order.
 */
#include "platform/render/skinning.h"

namespace platform {

Skin::Skin(const MeshData& mesh)
    : vertices_(mesh.vertices), weights_(mesh.skin), skeleton_(mesh.skeleton), reach_(mesh.skeleton.size()) {
    for (const Joint& joint : skeleton_) {
        const Mat4 fromParent = glm::inverse(joint.rest.matrix());
        // Uses the parent's finished matrix, so parents must precede children in the skeleton.
        meshToJoint_.push_back(joint.parent < 0 ? fromParent : fromParent * meshToJoint_[joint.parent]);
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            // An unused influence must not widen the box of the joint it names.
            if (weights_[i].weights[k] == 0) continue;
            const int joint = weights_[i].joints[k];
            reach_.at(joint).add(Vec3(meshToJoint_.at(joint) * Vec4(vertices_[i].position, 1)));
        }
    }
}

Bounds Skin::bounds(std::span<const Mat4> joints) const {
    Bounds all;
    for (std::size_t i = 0; i < reach_.size(); ++i) {
        // A bent vertex is a weighted mean of points inside these boxes, so their union encloses
        // it without bending anything.
        if (!reach_[i].empty()) all.add(reach_[i].transformed(joints[i]));
    }
    return all;
}

void Skin::bend(std::span<const Mat4> joints, std::vector<Vertex>& bent) const {
    std::vector<Mat4> moves;
    moves.reserve(joints.size());
    // A weight of 255 is the whole: 204 and 51 count as 0.8 and 0.2. Dividing here saves doing it
    // for each vertex.
    for (std::size_t i = 0; i < joints.size(); ++i) moves.push_back(joints[i] * meshToJoint_[i] / 255.0f);

    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        Mat4 move(0);
        for (int k = 0; k < 4; ++k) {
            if (const float weight = weights_[i].weights[k]; weight > 0) move += moves[weights_[i].joints[k]] * weight;
        }
        const Vertex& rest = vertices_[i];
        // The 0 keeps a joint's translation out of the normal. Vertices are appended, so what
        // `bent` already holds stays.
        bent.push_back({move * Vec4(rest.position, 1), move * Vec4(rest.normal, 0), rest.uv, rest.color});
    }
}

}  // namespace platform
