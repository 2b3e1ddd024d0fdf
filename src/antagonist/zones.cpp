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
    if (other.tag() != tags::vorma || playerEscaped || brain.seePlayer) return;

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
    knockDown("PlankaVind", planka1);
    knockDown("PlankaVind2", planka2);
    knockDown("PlankaVind3", planka3);
    self().destroy();
}

void stopVorma::knockDown(std::string_view name, const Ref<SceneObject>& plank) {
    if (!findByName(name)) return;
    plank->get<PhysicsBody>().setKinematic(false);
    plank->setTag("plankawalk");
    // Not from this zone's own source, which goes with it before a sound could be heard.
    app().audio().playAtPoint(taBortPlanka, self().position());
}

}  // namespace antagonist
