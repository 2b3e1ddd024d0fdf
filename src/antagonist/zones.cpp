/*
 * Trigger zones that turn the tag of whatever touches them into flags on Vorma's brain,
 * `EnemyAIVorma`, or into changes to the scene. The car zone only mirrors whether she is inside,
 * the cell zone remembers earlier visits, and the plank zone destroys itself after her first pass.
 */
#include "antagonist/zones.h"

#include "antagonist/vorma.h"
#include "house/cell_alarm.h"
#include "platform/physics/physics_body.h"

namespace antagonist {

void vormaStandCarTrigger::onTriggerStay(Collider& other) {
    if (other.tag() == tags::vorma) vorma->get<EnemyAIVorma>().vormaStandBesideCar = true;
}

void vormaStandCarTrigger::onTriggerExit(Collider& other) {
    if (other.tag() == tags::vorma) vorma->get<EnemyAIVorma>().vormaStandBesideCar = false;
}

void vormaClosePrisondoor::onTriggerEnter(Collider& other) {
    auto& brain = vorma->get<EnemyAIVorma>();
    if (isPlayer(other)) {
        brain.playerInPrison = brain.playerHiding = false;
        playerEscaped = true;
    }
    // Nothing in this handler clears `playerEscaped`, so after an escape she passes here without
    // effect.
    if (other.tag() != tags::vorma || playerEscaped || brain.seePlayer) return;

    // True on her first visit and false on later ones, so it must be worked out before the
    // exchange below sets `firstTime`.
    brain.prisondoorClosed = !firstTime;
    if (std::exchange(firstTime, true)) return;
    brain.vormaHearObject = false;
    brain.startTimerSearch = true;
    brain.timerSearch = 4;
    noiceObjects->setActive(false);
    camSound->get<house::camLampBlink>().soundOff = true;
}

void stopVorma::onTriggerEnter(Collider& other) {
    if (other.tag() != tags::vorma) return;
    // One crash for all that come down together, not one on top of another.
    const bool first = knockDown("PlankaVind", planka1), second = knockDown("PlankaVind2", planka2),
               third = knockDown("PlankaVind3", planka3);
    // Not from this zone's own source, which goes with it before a sound could be heard.
    if (first || second || third) app().audio().playAtPoint(taBortPlanka, self().position());
    self().destroy();
}

// `name` only tells whether the plank still exists; `plank` is what falls, so both must mean the
// same object.
bool stopVorma::knockDown(std::string_view name, const Ref<SceneObject>& plank) {
    if (!findByName(name)) return false;
    plank->get<PhysicsBody>().setKinematic(false);
    plank->setTag("plankawalk");
    return true;
}

}  // namespace antagonist
