/*
 * Small helpers that attach clips, trigger zones and sounds to scene objects, loading each recipe
 * through the object's own scene.
 */
#include "scenes/house/car/rigging.h"

namespace scenes::rigging {

// Adds a new ClipAnimation at each call, so the clips of one object belong together in a single
// call.
ClipAnimation& addClips(SceneObject& object, std::initializer_list<NamedClip> clips) {
    auto& animation = object.add<ClipAnimation>();
    for (const auto& [name, recipe] : clips) animation.addClip(std::string(name), object.scene().load(recipe));
    return animation;
}

ClipAnimation& addOpeningClip(SceneObject& object, std::string_view name, const ClipRecipe& clip) {
    auto& animation = addClips(object, {{name, clip}});
    animation.playWhenSwitchedOn(std::string(name));
    return animation;
}

SceneObject& addZone(SceneObject& parent, std::string_view name, const Bounds& box) {
    SceneObject& zone = parent.addChild(name);
    zone.add<BoxCollider>(box.size(), box.centre()).setTrigger();
    return zone;
}

// Made on a hidden child, so that playWhenSwitchedOn has nothing to act on until a script
// activates it. Switching the child on is therefore how the sound is played.
SceneObject& addSound(SceneObject& parent, std::string_view name, const SoundRecipe& sound, bool loop) {
    SceneObject& object = addHidden(parent, name, {axis::up});
    auto& source = object.add<AudioPlayer>();
    source.clip = parent.scene().load(sound);
    source.loop = loop;
    source.playWhenSwitchedOn = true;
    source.carry = {.near = 8, .far = 70};
    return object;
}

SceneObject& addHidden(SceneObject& parent, std::string_view name, const Pose& local) {
    SceneObject& object = parent.addChild(name, local);
    object.setActive(false);
    return object;
}

}  // namespace scenes::rigging
