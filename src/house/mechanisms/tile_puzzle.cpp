#include "house/mechanisms/tile_puzzle.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace house {

void plattaflyttas::MovePlatta() {
    for (const TileSide* side : tileSides::all) {
        if (!(this->*side->flag)) continue;
        // The sensors, which move with it, tell of its new neighbours in the next physics step.
        self().setLocalPosition(self().localPosition() + side->step);
        app().audio().playAtPoint(flyttaPlatta, self().position());
        return;
    }
}

void movePlatta::onFrame() {
    for (const Touch& touch : app().input().touches()) {
        if (touch.phase != TouchPhase::began) continue;
        const ScreenRay ray = findByName(names::mainCamera)->get<Camera>().screenRay(touch.position);
        const auto hit = app().physics().raycast(ray.origin, ray.direction, reach);
        if (!hit || hit->collider->tag() != tileTag) continue;
        trace("Moving platta");
        // The stops round the frame bear the tiles' tag but do not slide.
        if (auto* tile = hit->collider->self().tryGet<plattaflyttas>()) tile->MovePlatta();
    }
}

}  // namespace house
