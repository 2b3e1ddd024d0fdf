/*
 * Times the remains of a fallen antagonist and then arms her return on vormaRestart. A ragdoll
 * waits, fades and hands over; a statue waits, breaks into pieces and is cleared away. Both find
 * the game controller when they start and use it to reach vormaRestart, loading the delay before
 * they raise the timer flag. Two small scripts beside them replace an object with a ragdoll and
 * push a body away from the player.
 */
#include "antagonist/fallen_figures.h"

#include "platform/physics/physics_body.h"

namespace antagonist {
namespace {

constexpr float extremeStillSeconds = 15;
/// Of the alpha, a second.
constexpr float fadeRate = 0.2f;
constexpr float statueClearingSeconds = 5, spawnSeconds = 5;
constexpr float shotPush = 500;

vormaRestart& restartOn(SceneObject& gameController) {
    return gameController.get<vormaRestart>();
}

void fadeAll(MeshRenderer& renderer, float by) {
    for (LiveMaterial& material : renderer.materials()) material.color.a -= by;
}

}  // namespace

float stillSeconds(const SettingsStore& settings, float fadeStartTime) {
    return difficultyOf(settings) == Difficulty::extreme ? extremeStillSeconds : fadeStartTime;
}

void FadingRagdoll::onStart() {
    startRoutine(lieStill());
}

TimedRoutine FadingRagdoll::lieStill() {
    // Looked up ahead of the wait, because onFrame dereferences gameController in every frame.
    gameController = findByName(names::gameController);
    shader2 = findShader("transparent");
    co_await seconds(stillSeconds(settings(), fadeStartTime));
    ragdollFade = true;
}

void FadingRagdoll::onFrame() {
    if (restartOn(*gameController).playerFallDead) ragdollFade = true;
    if (ragdollFade) fade();
    if (timerCount < 0) handOver();
}

void FadingRagdoll::fade() {
    timerCount -= frameTime();
    for (const auto* part : {&Bat, &Eyes, &Tand, &leg1Texture, &leg2Texture}) {
        if (*part) (*part)->setActive(false);
    }
    for (LiveMaterial& material : rend->materials()) material.shader = shader2;
    // At 0.2 a second over the default 5 s of timerCount, the alpha falls by 1 in all, from opaque
    // to invisible.
    fadeAll(ragdollTexture->get<MeshRenderer>(), fadeRate * frameTime());
    if (Hair) fadeAll(Hair->get<MeshRenderer>(), fadeRate * frameTime());
}

void FadingRagdoll::handOver() {
    ragdollFade = false;
    // The member pointers in handover_ select the pair: RagdollFade calls setTime and raises
    // startTimer, RagdollShotFade calls setTime2 and raises startTimer2.
    vormaRestart& restart = restartOn(*gameController);
    (restart.*handover_.loadDelay)();
    restart.*handover_.arm = true;
    self().destroy();
}

void VormaBreak::onStart() {
    startRoutine(standFrozen());
}

TimedRoutine VormaBreak::standFrozen() {
    gameController = findByName(names::gameController);
    co_await seconds(stillSeconds(settings(), fadeStartTime));
    // Does nothing if a floor has already broken the statue. The clearing is timed from here even
    // so: on extreme it comes at 15 + 5 = 20 s, however early the break was.
    startBrake();
    startRoutine(Destroytimer());
}

/// The pieces come loose of each other and fall apart.
void VormaBreak::startBrake() {
    if (std::exchange(haveBreaked, true)) return;
    top->get<MeshCollider>().setConvex(true);
    for (const auto* piece : {&top, &head, &leftArm, &RightArm}) (*piece)->get<PhysicsBody>().setKinematic(false);
    for (const auto* piece : {&top, &head, &leftArm, &RightArm}) (*piece)->setParent(nullptr);
    get<AudioPlayer>().playOneShot(crashLjud);
}

void VormaBreak::onTriggerEnter(Collider& other) {
    if (other.tag() == tags::floor) startBrake();
}

TimedRoutine VormaBreak::Destroytimer() {
    co_await seconds(statueClearingSeconds);
    vormaRestart& restart = restartOn(*gameController);
    restart.setTime();
    restart.startTimer = true;
    // startBrake detached the pieces from the root, so destroying the parent alone would leave
    // them lying.
    for (const auto* piece : {&parent, &top, &head, &leftArm, &RightArm}) (*piece)->destroy();
}

void spawnRagdoll::onStart() {
    startRoutine(spawn());
}

TimedRoutine spawnRagdoll::spawn() {
    co_await seconds(spawnSeconds);
    instantiate(vormaRagdoll, self().pose());
    self().destroy();
}

void adForceToBody::onStart() {
    player = findByName(names::player);
    // The offset is not normalised, so it sets the strength as well as the direction: 2 units away
    // gives 1000, 4 units gives 2000.
    get<PhysicsBody>().addForce(shotPush * (self().position() - player->position()), ForceMode::continuous);
}

}  // namespace antagonist
