#pragma once

#include "common/script.h"
#include "platform/render/camera.h"

namespace antagonist {

/// Decides in every frame whether Vorma sees the player. Range matters only for noticing him: once seen he stays seen
/// until he leaves her view or something comes between them.
class EnemyEye : public ScriptComponent {
public:
    Ref<SceneObject> myTransform;  ///< the point that she sees from
    Ref<SceneObject> target;       ///< the player
    Ref<SceneObject> vorma;
    Ref<SceneObject> playerCrouch;                      ///< carries playerCrawl
    OptionalRef<Camera> cam;                            ///< her field of view
    LayerMask layerMask = layerBit(layers::vormaBody);  ///< inverted as it starts: all but her own body
    float seeRange = 0;                                 ///< squared

    void onStart() override;
    void onFrame() override;

private:
    bool isInView(Vec3 point) const;
};

/// A zone in which a player whom she has felt near counts as seen, wherever she is looking.
class vormaSeePlayerTrigger : public ScriptComponent {
public:
    Ref<SceneObject> vorma;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override { onTriggerStay(other); }
};

}  // namespace antagonist
