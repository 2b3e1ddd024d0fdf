/*
 * Keeps at most one hole in the mesh for a box that follows its object. An update compares the box
 * with the pose at which the hole was carved, and replaces the hole once the two have drifted too
 * far apart. Both changes wait for the mesh's next commit.
 */
#include "platform/navigation/nav_obstacle.h"

#include <utility>

#include "platform/application.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/scene_object.h"

namespace platform {

void NavObstacle::onEnable() {
    app().navigation().obstacles_.push_back(this);
}

void NavObstacle::onDisable() {
    Navigation& navigation = app().navigation();
    if (hole_) fillHole(*navigation.mesh_);
    std::erase(navigation.obstacles_, this);
}

// Needs a hole; callers check first.
void NavObstacle::fillHole(NavMesh& mesh) {
    mesh.fill(hole_->id);
    hole_.reset();
}

void NavObstacle::update(NavMesh& mesh) {
    if (!carving_) {
        if (hole_) fillHole(mesh);
        return;
    }
    const Pose pose = self().pose() * Pose{centre_};
    if (hole_) {
        // Carving is dear, so the hole of a swinging door follows it in strides and settles when the door does.
        const bool moving = std::exchange(seenPoseVersion_, self().poseVersion()) != self().poseVersion();
        const Vec3 corner = size_ * 0.5f;
        const float drift = std::max(glm::distance(pose.apply(corner), hole_->pose.apply(corner)),
                                     glm::distance(pose.apply(-corner), hole_->pose.apply(-corner)));
        // A corner 0.4 away keeps the old hole while the object moves, and gets a new one at the
        // first update that finds the pose unchanged.
        if (drift < (moving ? 1.0f : 0.05f)) return;
        fillHole(mesh);
    }
    hole_ = {mesh.carve(pose.position, size_, toEuler(pose.rotation).y), pose};
}

}  // namespace platform
