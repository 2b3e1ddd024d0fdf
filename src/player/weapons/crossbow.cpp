/*
 * Looses the crossbow's bolt and follows it until it drops. The button only sets shooting, and
 * ShootArrow fires once its ray meets something. The flying bolt's arrowHit then strikes Vorma or
 * goes blunt.
 */
#include "player/weapons/crossbow.h"

#include "daycycle/sound/sound_bank.h"
#include "platform/application.h"
#include "platform/physics/physics_body.h"
#include "player/items/inventory.h"
#include "player/weapons/struck.h"

namespace player {

void ShootArrow::onFrame() {
    const auto hit = app().physics().raycast(SeeRay->position(), SeeRay->forward(), range);
    if (!hit || !std::exchange(shooting, false)) return;
    loose(hit->point);
}

void ShootArrow::loose(Vec3 target) {
    shootButton->setActive(false);
    laddad->setActive(false);
    Oladdad->setActive(true);
    Arrow->setActive(false);
    auto& inventory = gameController->get<InventoryController>();
    inventory.armborstArrowOK = inventory.haveArrow = false;

    SceneObject& bolt = instantiate(arrow, bulletSpawn->pose());
    // Aimed from the spawn point, not from the eye. A target 3 to the side and 4 ahead gives 0.6
    // and 0.8, so 18 and 24 at speed 30.
    const Vec3 velocity = glm::normalize(target - bulletSpawn->position()) * boltSpeed;
    bolt.get<PhysicsBody>().setVelocity(velocity);
    bolt.setRotation(lookRotation(velocity));
    soundHolder->get<daycycle::soundEffects>().CrossbowShoot();
}

void shootArrowButton::onStart() {
    btn1->onClick([this] { shootHolder->get<ShootArrow>().shooting = true; });
}

void arrowHit::onCreate() {
    Vorma = findByName(names::vorma);
    startRoutine(blunt());
}

TimedRoutine arrowHit::blunt() {
    co_await seconds(sharpSeconds);
    timer = true;
}

void arrowHit::onTriggerEnter(Collider& other) {
    // The exchange comes last, so touching anything else doesn't spend the one hit.
    if (timer || other.tag() != tags::vorma || std::exchange(noMoreHit, true)) return;
    auto& brain = Vorma->get<antagonist::EnemyAIVorma>();
    brain.hitByArrow = true;
    endRage(brain);
    stickInto(other.self());
    brain.startRoutine(dropLater(self(), arrow));
}

/// It keeps pointing the way that it flew, sunk into her, and goes where she goes until it drops.
void arrowHit::stickInto(SceneObject& her) {
    // Kinematic first, so that physics no longer moves the bolt while it hangs on her.
    get<PhysicsBody>().setKinematic(true);
    self().translate(axis::forward * depth);
    for (Collider* collider : self().allInTree<Collider>()) {
        collider->setEnabled(false);
        collider->remove();
    }
    self().setParent(&her);
    setEnabled(false);
}

TimedRoutine arrowHit::dropLater(Ref<SceneObject> bolt, ObjectTemplate lying) {
    co_await seconds(stuckSeconds);
    // The bolt may have been destroyed during the wait.
    if (!bolt) co_return;
    bolt->scene().instantiate(lying, bolt->pose());
    bolt->destroy();
}

}  // namespace player
