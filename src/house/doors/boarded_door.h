#pragma once

#include "common/script.h"

namespace house {

/// The old wing's boarded door, and two pictures of what the wing once asked for. Nothing in the game sets its flags:
/// the values that the scene gives them decide. With both planks broken the door becomes an ordinary closed one, once;
/// with both the winch handle and the iron weight the two pictures stand side by side, or else one over the other.
class haveObjects : public ScriptComponent {
public:
    static constexpr float apart = 0.06f;  ///< of the screen's width, either side of its middle

    bool handleOK = false, ironKlumpOK = false;
    bool brakedPlanka1 = false, brakedPlanka2 = false;
    bool plankaDoorTag = false;                               ///< the door has been retagged
    Ref<SceneObject> handleBild, ironKlumpBild, crowbarBild;  ///< pictures on the HUD
    Ref<SceneObject> plankaDoorHolder;                        ///< the boarded door's leaf
    bool playerStandOnPlatta = false;                         ///< kept by the stone door's plates; nothing reads it

    void onFrame() override;
    void doorTag();
};

/// The planks nailed across the boarded door: what is thrown or dropped against them strikes them, but he comes up to
/// the door without snagging on them.
class plankaHitSpot : public ScriptComponent {
public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace house
