#pragma once

#include "common/script.h"
#include "platform/physics/physics_body.h"

/// What the uses of an item do to their targets.
namespace player::targets {

inline void letFall(SceneObject& object) {
    object.get<PhysicsBody>().setKinematic(false);
}

inline void play(SceneObject& object, std::string_view clip) {
    object.get<ClipAnimation>().play(clip);
}

/// It answers no further press.
inline void retire(SceneObject& target) {
    target.setTag(untagged);
}

}  // namespace player::targets
