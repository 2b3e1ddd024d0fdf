/*
 * Three short scares, each a routine that waits and then shows, hides or destroys its object.
 */
#include "antagonist/scares/faces.h"

namespace antagonist {

void MomHead::onFrame() {
    if (!faceReady || faceNot) return;
    // Cleared before the routine starts, or the next frame would start another while the face
    // still shows.
    faceReady = false;
    momFaceScare->setActive(true);
    startRoutine(faceScare());
}

TimedRoutine MomHead::faceScare() {
    co_await seconds(flashSeconds);
    momFaceScare->setActive(false);
    faceNot = true;
}

void startMomHead::onStart() {
    startRoutine(comeOut());
}

TimedRoutine startMomHead::comeOut() {
    co_await seconds(waitSeconds);
    head->setActive(true);
}

void selfDestructMomFly::onStart() {
    startRoutine(vanish());
}

TimedRoutine selfDestructMomFly::vanish() {
    co_await seconds(flightSeconds);
    head->destroy();
}

}  // namespace antagonist
