/*
 * Keeps the brain's seePlayer flag up to date. EnemyEye casts a line to the player each frame:
 * something else in the way clears the flag, and a clear line within range lets the camera's view
 * decide. The trigger zone can also raise the flag, without any test of view.
 */
#include "antagonist/sight.h"

#include "antagonist/vorma.h"
#include "player/body/crouch.h"

namespace antagonist {
namespace {

/// Squared: for a player who stands in the open, who crouches or hides, and who does both.
std::array<float, 3> sightRanges(Difficulty difficulty) {
    // These are compared with a squared distance, so 400 means 20 units and 800 about 28.
    switch (difficulty) {
        case Difficulty::hard:
        case Difficulty::extreme: return {800, 600, 400};
        case Difficulty::normal: return {700, 500, 300};
        default: return {200, 150, 100};
    }
}

}  // namespace

void EnemyEye::onStart() {
    // Inverted in place: a second run would turn the mask back into her own body alone.
    layerMask = ~layerMask;
    cam = get<Camera>();
    seeRange = difficultyOf(settings()) == Difficulty::hard ? 250 : 200;
}

void EnemyEye::onFrame() {
    auto& brain = vorma->get<EnemyAIVorma>();
    const bool crouching = playerCrouch->get<player::playerCrawl>().PlayerHukarSig;
    // The two flags add up to an index from 0 to 2: crouching outside a hiding zone on normal
    // gives 1, hence 500.
    seeRange = sightRanges(difficultyOf(settings()))[std::size_t(crouching + brain.playerHiding)];

    const Vec3 eye = myTransform->position(), there = target->position();
    const auto hit = app().physics().linecast(eye, there, layerMask);
    if (!hit) return;
    if (hit->collider->self().name() != target->name()) {
        brain.seePlayer = false;
    } else if (glm::dot(there - eye, there - eye) < seeRange) {
        const bool sheltered = brain.playerInPrison || brain.playerInHole;
        // Shelter keeps him from being noticed but does not hide him once seen: while he stays in
        // view, the old true carries over.
        brain.seePlayer = isInView(there) && (brain.seePlayer || !sheltered);
    }
}

bool EnemyEye::isInView(Vec3 point) const {
    const Vec3 view = cam->worldToViewport(point);
    return view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1 && view.z > 0;
}

void vormaSeePlayerTrigger::onTriggerStay(Collider& other) {
    if (!isPlayer(other)) return;
    auto& brain = vorma->get<EnemyAIVorma>();
    if (brain.playerNearVorma) brain.seePlayer = true;
}

}  // namespace antagonist
