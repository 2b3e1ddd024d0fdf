#include "antagonist/vorma.h"

namespace antagonist {

void EnemyAIVorma::onStart() {}
void EnemyAIVorma::onPhysicsStep() {}
void EnemyAIVorma::onTriggerStay(Collider&) {}
void EnemyAIVorma::onTriggerExit(Collider&) {}

}  // namespace antagonist
