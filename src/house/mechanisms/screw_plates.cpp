/*
 * Polls the screws' flags and lets the plate fall once.
 */
#include "house/mechanisms/screw_plates.h"

#include "platform/physics/physics_body.h"

namespace house {

void skruvplatta::onFrame() {
    // The order matters: with the exchange first, the opening frame would use up the one drop.
    if (!allOut() || std::exchange(skruvBorta, true)) return;
    startRoutine(plattaFaller());
}

TimedRoutine skruvplatta::plattaFaller() {
    co_await seconds(hangingSeconds);
    get<PhysicsBody>().setKinematic(false);
}

TimedRoutine skruvplatta::unscrew(Ref<SceneObject> screw) {
    co_await seconds(turningSeconds);
    screw->destroy();
}

}  // namespace house
