#pragma once

#include "common/player_zone.h"
#include "platform/render/mesh_renderer.h"

/// How Merovel comes into the story: the cradle that calls her, the apparition beside it, and the zones that bring
/// her walking figure in, set her on the player once, keep her out of where she must not be and lay her to rest.
namespace antagonist {

/// The chase trigger: the only thing that sets her on the player. It fires once.
class batsTrigger : public PlayerZone {
public:
    Ref<SceneObject> NOS;
    Ref<SceneObject> nextTrigger, bats;

private:
    void onPlayerEnter() override;
};

/// Brings her, off, on or far away, to `teleportPoint`, unless she is hunting. Switching her off and on ends what
/// she had under way.
class TeleportMonster : public PlayerZone {
public:
    Ref<SceneObject> monster;
    Ref<SceneObject> teleportPoint;

private:
    void onPlayerEnter() override;
};

/// The same, for a second place.
class MomTeleport : public PlayerZone {
public:
    Ref<SceneObject> mom;
    Ref<SceneObject> teleportPoint;

private:
    void onPlayerEnter() override;
};

/// Where she walks into it, she finds herself at `teleportPointNOS`, and goes on with what she was doing.
class teleportAwayTrigger : public ScriptComponent {
public:
    Ref<SceneObject> teleportPointNOS;
    Ref<SceneObject> NOS;

    void onTriggerEnter(Collider& other) override;
};

/// Switches `merovel` off when he walks in, and goes.
class deactivateMerovel : public PlayerZone {
public:
    Ref<SceneObject> merovel;

private:
    void onPlayerEnter() override;
};

/// Her apparition: from its first switching on she fades in, out, in and out again with no clamp on the opacity, her
/// particles stop, and 21 s after it came on the object is gone.
class merovelAppear : public ScriptComponent {
public:
    bool MerovelAppear = false;
    bool fadeUpDown = false;                              ///< fading out
    float fadeSpeed = 0;                                  ///< hundredths of opacity a second
    Ref<SceneObject> merovelTexture, merovelHairTexture;  ///< their renderers' first materials fade
    Ref<SceneObject> particleSys;

    void onStart() override { startRoutine(appear()); }
    void onFrame() override;

private:
    TimedRoutine appear();
};

/// The cradle. A teddy laid in it fades away, Vorma is sent back to her start, and `merovel` comes on once it is gone.
/// The fade waits while Vorma is catching the player.
class teddyInVagga : public ScriptComponent {
public:
    Ref<SceneObject> merovel;
    OptionalRef<SceneObject> teddyTexture;  ///< the teddy that entered, which is faded
    Ref<SceneObject> gameController;
    Ref<SceneObject> vorma;
    bool fadeDown = false;
    Shader shader1 = Shader::opaque;
    OptionalRef<MeshRenderer> rend;  ///< the teddy's
    Ref<SceneObject> VormaStartPos;

    void onStart() override { shader1 = findShader("transparent"); }
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;
};

}  // namespace antagonist
