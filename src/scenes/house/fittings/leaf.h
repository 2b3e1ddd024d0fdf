#pragma once

#include <span>

#include "art/architecture/door_clips.h"
#include "house/doors/motions.h"
#include "platform/assets/mesh_data.h"
#include "platform/scene/scene_object.h"

namespace scenes {

/// Something that opens, under a mount of its own at `shut`: drawn, solid, with a sound source and no clips yet.
platform::SceneObject& addLeaf(platform::Scene& scene, std::string_view name, const platform::Pose& shut,
                               const platform::MeshRecipe& mesh, std::span<const platform::Bounds> solids);

/// Gives it the two clips of `motion`, which take as long as that says.
void addMotion(platform::SceneObject& leaf, const house::Motion& motion, art::clips::Travel travel);

}  // namespace scenes
