#pragma once

#include "common/script.h"
#include "platform/render/mesh_renderer.h"

namespace house {

inline constexpr std::string_view gasCanTag = "gascan";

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

/// The blast of a gas can. For its first second it knocks her down or kills the player, whichever it meets first.
class explodeTrigger : public ScriptComponent {
public:
    static constexpr float liveSeconds = 1;

    OptionalRef<SceneObject> Vorma, gameController;
    bool vormaHit = false;  ///< the blast is spent

    void onStart() override { startRoutine(burn()); }
    void onTriggerEnter(Collider& other) override;

private:
    TimedRoutine burn();
};

/// Over the rotten boards in the loft's floor: they give way under the first step, and open the hole that a plank can
/// bridge.
class triggerFallFloor : public ScriptComponent {
public:
    Ref<SceneObject> bit1, bit2, bit3, bit4;  ///< the boards, held by kinematic bodies
    Ref<SceneObject> soundHolder;             ///< carries soundEffects
    Ref<SceneObject> placePlankTrigger;       ///< carries placePlanka

    void onTriggerEnter(Collider& other) override;
};

/// A wire across the landing. Each time he walks into it the bell rings, and she comes to see.
class klockaTrigger : public ScriptComponent {
public:
    Ref<SceneObject> Vorma;
    ObjectTemplate spawnObject;   ///< the noise marker
    Ref<SceneObject> ljudHolder;  ///< carries klockaRinger

    void onTriggerEnter(Collider& other) override;
};

/// The bell on the wire.
class klockaRinger : public ScriptComponent {
public:
    static constexpr std::string_view ringClip = "Klocka";

    bool startKlock = false;  ///< ring now
    SoundClip klockljud;

    void onFrame() override;
};

}  // namespace house
