/*
 * Two triggers show the flock, and a countdown on it hides it again.
 */
#include "antagonist/scares/bats.h"

namespace antagonist {
namespace {

void release(SceneObject& bats, SceneObject& triggerHolder) {
    bats.setActive(true);
    triggerHolder.destroy();
}

}  // namespace

void TriggerBats::onTriggerEnter(Collider& other) {
    if (other.tag() == batsFloorTag) release(*bats, *triggerHolder);
}

void resetFloorTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) release(*bats, *triggerHolder);
}

void destroyBats::onStart() {
    timer = shownSeconds;
}

void destroyBats::onFrame() {
    if (!bats->isActive()) return;
    timer -= frameTime();
    if (timer >= 0) return;
    // Reloaded before the flock is hidden, so the next showing gets its full 2 s; onStart loads
    // only the first.
    timer = shownSeconds;
    bats->setActive(false);
}

}  // namespace antagonist
