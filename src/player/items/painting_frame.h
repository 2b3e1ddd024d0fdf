#pragma once

#include <array>

#include "common/script.h"

namespace player {

/// Before the empty frame in the parlour. A piece of the painting that he carries in goes up into its place the
/// moment he steps in; no button is involved.
class tavelbitTrigger : public ScriptComponent {
public:
    Ref<SceneObject> gameController;
    Ref<SceneObject> tb1Ram, tb2Ram, tb3Ram, tb4Ram;      ///< each piece in its place in the frame
    Ref<SceneObject> tb1Hand, tb2Hand, tb3Hand, tb4Hand;  ///< each piece in his hand
    Ref<SceneObject> dropObjectButton, mittenRing;
    Ref<SceneObject> soundHolder;  ///< carries the house's one-shots

    void onTriggerStay(Collider& other) override;
};

}  // namespace player
