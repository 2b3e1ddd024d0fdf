#pragma once

#include "common/script.h"
#include "platform/render/mesh_renderer.h"

namespace house {

/// A gas can, which a shot blows up.
class explode : public ScriptComponent {
public:
    Ref<SceneObject> explosion;  ///< off until the can goes up; the blast volume lies inside it
    Ref<SceneObject> parent;     ///< the can, whose renderer is hidden

    void explodeNow() {
        explosion->setActive(true);
        parent->get<MeshRenderer>().setEnabled(false);
    }
};

}  // namespace house
