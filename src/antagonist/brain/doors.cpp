#include "antagonist/brain/gait.h"
#include "antagonist/voice.h"
#include "antagonist/vorma.h"
#include "house/doors/motions.h"
#include "house/doors/watcher.h"
#include "platform/physics/physics.h"

namespace antagonist {
namespace {

namespace motions = house::motions;
namespace lockedTags = house::lockedTags;

constexpr float doorReach = 3, groundReach = 5;
constexpr float openSeconds = 2, rattleSeconds = 2, unlockSeconds = 4, giveUpSeconds = 10;
constexpr float reachOnStairs = 4.5f, reachOnFloor = 4;
/// From her middle to the face of a leaf, square to it, at which the leaf stops her: her body's radius, and more than
/// a physics step at her fastest pace to spare. Head on, her door ray, which sets out from a little behind her
/// middle, meets the leaf a unit out.
constexpr float leafReach = 0.7f;

/// Whether the face that her ray has met is so near her middle that, at whatever slant she comes at it, her body would
/// go into it with her next steps. A face that looks up or down is not in her way.
bool touchesHer(const RayHit& hit, Vec3 her) {
    const Vec3 square{hit.normal.x, 0, hit.normal.z};
    if (glm::length(square) < 0.5f) return false;
    return glm::dot(her - hit.point, glm::normalize(square)) < leafReach;
}

/// How far her middle stands from the face that the leaf shows her when it is shut, square to it; below 0 when she
/// stands in its place, in the doorway. A leaf hangs from a mount where it lies shut, and its clips swing it from
/// there.
std::optional<float> fromShutFace(const SceneObject& leaf, Vec3 her) {
    const SceneObject* mount = leaf.parent();
    const auto* solid = leaf.tryGet<BoxCollider>();
    if (!mount || !solid) return {};
    const Vec3 at = glm::inverse(mount->rotation()) * (her - mount->position()) - solid->centre();
    return std::abs(at.z) - solid->size().z / 2;
}

/// On its way open or shut. It is "Untagged" while it swings; in the step after its clip was played, its watcher may
/// not yet have noticed. One switched off on the way keeps that tag, but is no longer there.
bool isSwinging(const SceneObject& leaf) {
    return leaf.isActive() && (leaf.tag() == untagged || leaf.get<ClipAnimation>().isPlaying());
}

}  // namespace

/// She reads a door's state from its tag, and changes it only by playing its clips.
void EnemyAIVorma::feelForDoors() {
    const bool wasHeld = std::exchange(heldByLeaf_, isAgainstSwingingLeaf());
    meetDoorAhead();
    // The agent is stopped from outside too; she lets go only of her own hold.
    if (heldByLeaf_ || wasHeld) navComponent->isStopped = heldByLeaf_;
}

void EnemyAIVorma::meetDoorAhead() {
    const auto hit = app().physics().raycast(doorRay->position(), doorRay->forward(), doorReach);
    if (!hit) return forgetDoors();
    if (isKnockedOut()) return;

    SceneObject& door = hit->collider->self();
    leafWithinReach_ = touchesHer(*hit, self().position());
    const std::string& tag = door.tag();
    if (tag == untagged) return meetUntagged(door);
    if (tag == motions::innerDoor.closedTag) return openClosedDoor(door, motions::innerDoor.openClip);
    if (tag == motions::smallDoor.closedTag) return openClosedDoor(door, motions::smallDoor.openClip);
    if (tag == motions::wardrobe.closedTag && vormaIsFollow) return tryWardrobe(door);
    if (stopSeeLockedDoor) return;
    if (tag == lockedTags::innerDoor) return tryLockedDoor(door, true);
    if (tag == lockedTags::steelDoor) return tryLockedDoor(door, false);
    if (tag == lockedTags::saunaDoor) return trySaunaDoor();
}

/// Where the door table has her keep her pace, in her rage or after the engine has started, the agent would walk her
/// on through the leaf; and her eye, passing it, would see him before it has opened.
void EnemyAIVorma::standAgainst(SceneObject& leaf) {
    if (!leafWithinReach_) return;
    heldByLeaf_ = true;
    leafAgainst_ = leaf;
    standingAt_ = self().position();
}

bool EnemyAIVorma::isAgainstSwingingLeaf() {
    if (!leafAgainst_) return false;
    if (isSwinging(*leafAgainst_) && glm::distance(self().position(), standingAt_) < 0.1f) return true;
    leafAgainst_ = {};
    return false;
}

/// She goes on past what is "Untagged", as past an open door; but a leaf that the player has just sent swinging, open
/// or shut, is in her way until it has come to rest, and then she does what its tag says.
void EnemyAIVorma::meetUntagged(SceneObject& thing) {
    forgetDoors();
    const auto* watcher = thing.tryGet<house::Watcher>();
    if (!watcher || !thing.get<ClipAnimation>().isPlaying()) return;
    // One that swings shut comes at her from the side, into the doorway, and her ray meets it late: she pulls up short
    // of where it will lie. How late hangs on the frame rate and on when he shut it. Where her body already reaches
    // into that place, a hold would pin it there for the leaf to shut on, and her eye behind the leaf; let go, she is
    // through before it is shut, or the leaf sweeps her back out of its way.
    if (thing.get<ClipAnimation>().isPlaying(watcher->motion().closeClip)) {
        const float stand = fromShutFace(thing, self().position()).value_or(leafReach);
        if (stand < bodyRadius) return;
        leafWithinReach_ = leafWithinReach_ || stand < leafReach;
    }
    standAgainst(thing);
    if (heldByLeaf_) clips().crossFade(clip::idle);
}

void EnemyAIVorma::forgetDoors() {
    vormaSeeDoor = vormaSeeLockedDoor = stopSeeLockedDoor = false;
    if (!isKnockedOut() && isMoving()) clips().crossFade(clip::walk);
}

void EnemyAIVorma::stopForDoor() {
    if (seePlayer) return;
    if (playerHaveTeddy || playerStartCar) {
        clips().crossFade(clip::idle);
    } else {
        halt();
    }
}

void EnemyAIVorma::resume() {
    navComponent->speed = vormaIsFollow ? vormasVarSpeed : patrolSpeed;
    showWalkOrIdle();
    clips().setSpeed(clip::walk, vormaIsFollow ? vormasAnimSpeed : patrolClipSpeed);
}

void EnemyAIVorma::openClosedDoor(SceneObject& door, std::string_view openClip) {
    // Its tag changes only with the next frame. Stopping for it again in a second step before then would strand her.
    if (door.get<ClipAnimation>().isPlaying(openClip)) return;
    vormaSeeDoor = true;
    stopForDoor();
    openAfterPause(door, openClip);
}

void EnemyAIVorma::openAfterPause(SceneObject& door, std::string_view openClip) {
    standAgainst(door);
    seeClosedDoorTimer += frameTime();
    if (!isMoving()) clips().crossFade(clip::idle);
    if (seeClosedDoorTimer < openSeconds) return;
    door.get<ClipAnimation>().play(openClip);
    resume();
    seeClosedDoorTimer = 0;
}

/// She opens it only on a player whom she has followed and who has vanished into a hiding zone.
void EnemyAIVorma::tryWardrobe(SceneObject& door) {
    vormaSeeDoor = true;
    seePlayerTimer = !seePlayer;
    if (seePlayer) {
        timerSee = safeTimer = 0;
    } else if (playerHiding) {
        halt();
        openAfterPause(door, motions::wardrobe.openClip);
    }
}

/// Unlocking leaves the count as it stands, so the next closed door gives way at once.
void EnemyAIVorma::tryLockedDoor(SceneObject& door, bool hasKey) {
    vormaSeeLockedDoor = true;
    standAgainst(door);
    seeClosedDoorTimer += frameTime();
    stopForDoor();
    if (!isMoving()) {
        clips().crossFade(clip::idle);
        halt();
    }
    if (seeClosedDoorTimer <= rattleSeconds) door.get<ClipAnimation>().play(house::rattleClips::innerDoor);
    if (seeClosedDoorTimer >= unlockSeconds) {
        if (hasKey) door.get<ClipAnimation>().play(motions::innerDoor.openClip);
        resume();
    }
    if (seeClosedDoorTimer >= giveUpSeconds) {
        stopSeeLockedDoor = true;
        giveUpOnDoor();
    }
}

/// Barred in, she never stops trying.
void EnemyAIVorma::trySaunaDoor() {
    vormaSeeLockedDoor = true;
    seeClosedDoorTimer += frameTime();
    if (!seePlayer) halt();
    if (!seePlayer || !isMoving()) clips().crossFade(clip::idle);
    if (seeClosedDoorTimer >= unlockSeconds) resume();
    if (seeClosedDoorTimer >= giveUpSeconds) giveUpOnDoor();
}

void EnemyAIVorma::giveUpOnDoor() {
    vormaSeeLockedDoor = false;
    seeClosedDoorTimer = 0;
    goElsewhere();
}

void EnemyAIVorma::feelGround() {
    const auto hit = app().physics().raycast(checkGround->position(), axis::down, groundReach);
    if (!hit) return;
    const SceneObject& ground = hit->collider->self();
    bool& onGravel = animationHolder->get<VormaFootstep>().walkGrus;

    if (ground.name() == names::stairRamp && !seeStairs) {
        seeStairs = true;
        attackDistance = reachOnStairs;
    } else if (ground.name() == names::floor && seeStairs) {
        seeStairs = onGravel = false;
        attackDistance = reachOnFloor;
    }
    if (ground.tag() == tags::gravel) onGravel = true;
    if (ground.tag() == tags::floor) onGravel = false;
}

}  // namespace antagonist
