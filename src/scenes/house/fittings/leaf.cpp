/*
 * Builds a hinged or sliding leaf and gives it opening and closing clips from a motion.
 */
#include "scenes/house/fittings/leaf.h"

#include "common/script.h"
#include "platform/render/mesh_renderer.h"

namespace scenes {

using namespace platform;

SceneObject& addLeaf(Scene& scene, std::string_view name, const Pose& shut, const MeshRecipe& mesh,
                     std::span<const Bounds> solids) {
    // The mount holds the shut pose and the leaf starts at its origin, so clips can move the leaf
    // relative to shut wherever it hangs.
    SceneObject& leaf = scene.create("Mount", shut).addChild(name);
    leaf.add<MeshRenderer>(scene.load(mesh));
    for (const Bounds& box : solids) leaf.add<BoxCollider>(box.size(), box.centre());
    leaf.add<AudioPlayer>();
    leaf.add<ClipAnimation>();
    return leaf;
}

void addMotion(SceneObject& leaf, const house::Motion& motion, art::clips::Travel travel) {
    // The motion's duration wins over a value set by the caller.
    travel.seconds = motion.seconds;
    auto& clips = leaf.get<ClipAnimation>();
    clips.addClip(std::string(motion.openClip), leaf.scene().load(art::clips::opening(travel)));
    clips.addClip(std::string(motion.closeClip), leaf.scene().load(art::clips::closing(travel)));
}

}  // namespace scenes
