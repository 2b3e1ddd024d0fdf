#pragma once

#include "common/script.h"
#include "platform/render/mesh_renderer.h"

namespace house {

inline constexpr std::string_view freezeTrapTag = "freezetrap";

/// On a dropped freeze trap. Once it has touched the floor it is armed, and the first of her, the player and the
/// spider to step on it is frozen in a burst of frost. It can then be picked up again, and must touch the floor anew
/// before it will fire again.
class freezeTrap : public ScriptComponent {
public:
    static constexpr float steamSeconds = 3.5f;

    ObjectTemplate spawnObject;  ///< the noise marker
    OptionalRef<SceneObject> Vorma, gameController;
    bool trapActivated = false;  ///< armed
    Ref<SceneObject> steam;      ///< carries the ParticleSystem of the burst of frost
    Texture red, green;          ///< the plate's texture while it is safe, and while it is armed
    OptionalRef<MeshRenderer> rend;
    SoundClip freezeSound;

    void onStart() override;
    void onTriggerEnter(Collider& other) override;

    /// The frost blows for a while, and the trap is an item again.
    TimedRoutine timer();

private:
    void showArmed(bool armed);
    /// Disarmed and untagged, so that nothing takes it while it blows.
    void spring();
    void fire();
};

}  // namespace house
