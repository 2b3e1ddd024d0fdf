/*
 * Turns the player's presence in a zone into flags on her brain. A plain hiding zone sets
 * playerHiding, a hole sets playerInHole with it, and a crawlway also clears seePlayer and takes
 * the crouch button away.
 */
#include "player/hiding/zones.h"

#include "antagonist/vorma.h"

namespace player {
namespace {

using antagonist::EnemyAIVorma;

// Nothing counts the zones he is in: leaving one clears the flags even if another still holds him,
// until a stay handler there sets them again.
void setInHole(SceneObject& vorma, bool inside) {
    auto& brain = vorma.get<EnemyAIVorma>();
    brain.playerInHole = brain.playerHiding = inside;
}

void setCrawling(SceneObject& vorma, SceneObject& crouchButton, bool inside) {
    setInHole(vorma, inside);
    // Not restored on the way out: she has to catch sight of him anew.
    if (inside) vorma.get<EnemyAIVorma>().seePlayer = false;
    crouchButton.setActive(!inside);
}

}  // namespace

void HidingZone::onPlayerEnter() {
    vorma->get<EnemyAIVorma>().playerHiding = true;
}

void HidingZone::onPlayerExit() {
    vorma->get<EnemyAIVorma>().playerHiding = false;
}

void hideTrigger::onTriggerStay(Collider& other) {
    if (isPlayer(other)) setInHole(*vorma, true);
}

void hideTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) setInHole(*vorma, false);
}

void crawlHoleTrigger::onTriggerStay(Collider& other) {
    if (isPlayer(other)) setCrawling(*vorma, *crouchButton, true);
}

void crawlHoleTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) setCrawling(*vorma, *crouchButton, false);
}

void crawlVentilTrumma::onPlayerEnter() {
    setCrawling(*vorma, *crouchButton, true);
    vormaEyes->setActive(false);
}

void crawlVentilTrumma::onPlayerExit() {
    setCrawling(*vorma, *crouchButton, false);
    vormaEyes->setActive(true);
}

}  // namespace player
