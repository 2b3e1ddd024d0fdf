#pragma once

#include "common/script.h"
#include "platform/physics/character_mover.h"
#include "player/body/joystick.h"
#include "player/body/posture.h"

namespace player {

/// Walks the player's capsule by the stick, lets him fall, and tells the footsteps what he is walking on.
class FPSControllerNEW : public ScriptComponent {
public:
    Ref<Joystick> moveTouchPad;
    OptionalRef<Joystick> rotateTouchPad;  ///< without one the device's tilt turns him
    Ref<SceneObject> cameraPivot;
    /// Others write these to slow, hold or release him; nothing here restores them.
    float forwardSpeed = 4, backwardSpeed = 1, sidestepSpeed = 1;
    float jumpSpeed = 8;
    float inAirMultiplier = 0.25f;
    Vec2 rotationSpeed{50, 25};  ///< degrees a second of yaw and of pitch
    float tiltPositiveYAxis = 0.6f, tiltNegativeYAxis = 0.4f, tiltXAxisMinimum = 0.1f;
    OptionalRef<SceneObject> thisTransform;
    OptionalRef<CharacterMover> character;
    Vec3 velocity{0};  ///< of a jump or a fall
    bool canJump = true;
    Ref<SceneObject> footstepScriptHolder, headBobAnimHolder;
    bool day2 = false, day3 = false;
    bool playerCrouch = false;
    bool PlayerIsGrounded = true;
    bool fallTimerStarted = false;  ///< armed by a fall zone, and disarmed only by the death that follows
    float timeInAir = 0;            ///< adds up over all falls while armed
    Ref<SceneObject> soundHolder, FallsoundHolder;
    Ref<SceneObject> vorma;
    Ref<SceneObject> Player;  ///< carries playerCaught
    Ref<SceneObject> checkGround;

    void onStart() override;
    void onPhysicsStep() override;
    void OnEndGame();
    void setSpeeds(const Speeds& speeds);

private:
    Vec3 stickMotion();
    void jumpOnDoubleTap();
    void land();
    void fall();
    void dieOfTheFall();
    void turn();
    Vec2 tiltInput() const;
    void informFootsteps();
};

/// Shoves the loose things that the player walks into.
class pushRigidbody : public ScriptComponent {
public:
    float pushPower = 2;

    void onMoverHit(const MoverHit& hit) override;
};

}  // namespace player
