/*
 * Moves the player once in each physics step. The stick gives a motion and a jump or fall gives a
 * velocity, and the mover gets both in a single move. Its answer about the ground then decides
 * whether he lands and may turn, or goes on falling, and the footsteps are informed last. Bodies
 * that the mover runs into are pushed by a separate component.
 */
#include "player/body/controller.h"

#include "antagonist/vorma.h"
#include "daycycle/capture.h"
#include "daycycle/sound/sound_bank.h"
#include "platform/input/input.h"
#include "platform/physics/physics_body.h"
#include "player/body/falling.h"
#include "player/body/footsteps.h"

namespace player {
namespace {

constexpr float fatalAirTime = 0.5f;
constexpr float groundRayLength = 5;
constexpr float creepingBob = 0.6f;

struct Gait {
    // Points at the member instead of copying it, so that the speed is read from the controller
    // when it is used, whatever was last written there.
    float FPSControllerNEW::*speed;
    float bobSpeed;  ///< of the head-bob clip, when he is upright
};

/// A slight pull backward still counts as creeping forward.
Gait gaitOf(Vec2 stick) {
    // Sideways must be strictly the stronger: a stick at (0.5, 0.5) walks at the forward speed
    // with a bob of 0.7.
    if (std::abs(stick.x) > std::abs(stick.y)) return {&FPSControllerNEW::sidestepSpeed, 0.7f};
    if (stick.y <= -0.3f) return {&FPSControllerNEW::backwardSpeed, creepingBob};
    return {&FPSControllerNEW::forwardSpeed, stick.y < 0.4f ? creepingBob : stick.y < 0.8f ? 0.7f : 1.0f};
}

}  // namespace

void FPSControllerNEW::onStart() {
    timeInAir = 0;
    thisTransform = self();
    character = get<CharacterMover>();
    if (const auto spawn = findByName("PlayerSpawn")) self().setPosition(spawn->position());
}

void FPSControllerNEW::onPhysicsStep() {
    Vec3 motion = stickMotion();
    // This is still the ground as the previous move left it; it is asked again after the move
    // below.
    if (character->isGrounded()) {
        jumpOnDoubleTap();
    } else {
        velocity.y += Physics::gravity().y * frameTime();
        motion *= inAirMultiplier;
    }
    // Gravity is added once more as a plain speed: it holds him to the stairs, and outweighs a jump.
    character->move((motion + velocity + Physics::gravity()) * frameTime());

    PlayerIsGrounded = character->isGrounded();
    if (PlayerIsGrounded) {
        land();
        turn();
    } else {
        fall();
    }
    informFootsteps();
}

void FPSControllerNEW::OnEndGame() {
    moveTouchPad->Disable();
    if (rotateTouchPad) rotateTouchPad->Disable();
    setEnabled(false);
}

void FPSControllerNEW::setSpeeds(const Speeds& speeds) {
    forwardSpeed = speeds.forward;
    backwardSpeed = speeds.backward;
    sidestepSpeed = speeds.sidestep;
}

Vec3 FPSControllerNEW::stickMotion() {
    const Vec2 stick = moveTouchPad->position;
    const Vec3 way = thisTransform->rotation() * Vec3(stick.x, 0, stick.y);
    // Only the yaw is kept, which sets a tipped body upright. It stands before the early return so
    // that it also happens with the stick at rest.
    if (thisTransform->up() != axis::up) thisTransform->setEulerAngles({0, thisTransform->eulerAngles().y, 0});
    if (stick == Vec2(0)) return Vec3(0);

    const Gait gait = gaitOf(stick);
    headBobAnimHolder->get<ClipAnimation>().setSpeed(headBobClip(day2, day3),
                                                     playerCrouch ? creepingBob : gait.bobSpeed);
    // The stronger axis sets the pace and the direction has unit length, so a diagonal is no
    // faster than a straight walk. A stick at (0.6, 0.8) with a forward speed of 4 gives 3.2.
    return unitOrZero(level(way)) * (this->*gait.speed) * std::max(std::abs(stick.x), std::abs(stick.y));
}

void FPSControllerNEW::jumpOnDoubleTap() {
    const Joystick& pad = rotateTouchPad ? *rotateTouchPad : *moveTouchPad;
    // One double tap gives one jump: the finger has to lift before another is allowed, however
    // long the count stays at 2.
    if (!pad.IsFingerDown()) canJump = true;
    if (!canJump || pad.tapCount < 2) return;
    canJump = false;
    // Only the vertical part is replaced; the rest is what the mover had.
    velocity = character->velocity();
    velocity.y = jumpSpeed;
}

void FPSControllerNEW::land() {
    // This runs in every step on the ground, not just the first, so the speed that gravity builds
    // up in the air starts from zero at each fall.
    velocity = Vec3(0);
    FallsoundHolder->get<playerFallingSound>().playerFallingNot();
    // Landing does not clear the time. Two armed falls of 0.3 seconds make 0.6, and the second
    // landing kills.
    if (timeInAir > fatalAirTime) dieOfTheFall();
}

void FPSControllerNEW::fall() {
    if (!fallTimerStarted) return;
    timeInAir += frameTime();
    FallsoundHolder->get<playerFallingSound>().playerFalling();
}

void FPSControllerNEW::dieOfTheFall() {
    // Both are cleared at once, or the next step on the ground would start the death again.
    timeInAir = 0;
    fallTimerStarted = false;
    soundHolder->get<daycycle::soundEffects>().playerLandSound();
    auto& brain = vorma->get<antagonist::EnemyAIVorma>();
    brain.playerGetCaught = brain.playerFallDeath = true;
    startRoutine(Player->get<daycycle::playerCaught>().fallingDead());
    setSpeeds(held);
}

void FPSControllerNEW::turn() {
    const Vec2 degrees = (rotateTouchPad ? rotateTouchPad->position : tiltInput()) * rotationSpeed * frameTime();
    if (degrees == Vec2(0)) return;
    // Yaw turns the whole body and with it the way he walks, while pitch turns only the camera's
    // pivot.
    thisTransform->rotate(axis::up, degrees.x);
    cameraPivot->rotateLocal(axis::right, -degrees.y);
}

Vec2 FPSControllerNEW::tiltInput() const {
    const Vec3 tilt = app().input().acceleration();
    Vec2 input(0);
    if (tilt.z < 0 && tilt.x < 0) {
        const float lean = -tilt.x;
        // Between the two thresholds there is no pitch. With 0.6 and 0.4, a lean of 0.8 gives 0.5,
        // a lean of 0.2 gives -0.5 and a lean of 0.5 gives 0.
        if (lean >= tiltPositiveYAxis) {
            input.y = (lean - tiltPositiveYAxis) / (1 - tiltPositiveYAxis);
        } else if (lean <= tiltNegativeYAxis) {
            input.y = -(tiltNegativeYAxis - lean) / tiltNegativeYAxis;
        }
    }
    if (std::abs(tilt.y) >= tiltXAxisMinimum) input.x = -(tilt.y - tiltXAxisMinimum) / (1 - tiltXAxisMinimum);
    return input;
}

void FPSControllerNEW::informFootsteps() {
    auto& footsteps = footstepScriptHolder->get<Footsteps>();
    // Vertical speed is left out, so a straight drop does not count as walking.
    footsteps.isWalking = character->velocity().x != 0 || character->velocity().z != 0;

    const auto hit = app().physics().raycast(checkGround->position(), axis::down, groundRayLength);
    if (!hit) return;
    const std::string& ground = hit->collider->tag();
    // Over any other tag, as over nothing at all, the last known ground stays in force. Plain
    // floor clears both flags.
    if (ground != tags::floor && ground != tags::gravel && ground != tags::water) return;
    footsteps.walkGrus = ground == tags::gravel;
    footsteps.walkWater = ground == tags::water;
}

void pushRigidbody::onMoverHit(const MoverHit& hit) {
    PhysicsBody* body = hit.collider.attachedBody();
    const bool underfoot = hit.moveDirection.y < -0.3f;
    // What he comes down on is left alone, so that standing on a loose thing does not shove it.
    if (!body || body->isKinematic() || underfoot) return;
    // The velocity is set outright, so neither the body's mass nor its earlier motion plays a
    // part.
    body->setVelocity(level(hit.moveDirection) * pushPower);
}

}  // namespace player
