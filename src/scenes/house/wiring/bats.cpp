#include "scenes/house/wiring/bats.h"

namespace scenes {

platform::SceneObject& addBats(platform::Scene& scene, const platform::Pose& pose, std::string_view name) {
    platform::SceneObject& flock = scene.create(std::string(name), pose);
    flock.setActive(false);
    return flock;
}

}  // namespace scenes
