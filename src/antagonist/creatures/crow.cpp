/*
 * Plays a caged crow's three reactions as timed routines: a trip to the bowl, an attack and a
 * flutter. Flags raised from outside ask for them, onFrame starts each when its conditions allow,
 * and the routine clears its flags as it ends. Flight is shown by switching between separate
 * objects for the perched, flying and eating crow. The two trigger classes answer bolts, one by
 * raising shootInBur, the other with a cry alone.
 */
#include "antagonist/creatures/crow.h"

namespace antagonist {
namespace {

constexpr std::string_view boltTag = "arrow";

}  // namespace

void CrowControl::onStart() {
    CrowAnimHolder->play(idleState);
}

/// While it is out eating nothing else starts: a steal or a shot waits, flag set, until it is home.
void CrowControl::onFrame() {
    // Tested first, so when seed and a steal are flagged in the same frame, isFlying is already
    // set and the steal waits. Each busy flag is raised before its routine starts, or the next
    // frame would start a second one.
    if (CrowStartEat && !isFlying) {
        isFlying = true;
        startRoutine(crowStartFly());
    }
    if (playerSteal && !isAttacking && !isFlying) {
        isAttacking = true;
        startRoutine(crowProtectItem());
    }
    if (shootInBur && !crowGetShoot && !isFlying) {
        crowGetShoot = true;
        startRoutine(crowStartFlyShoot());
    }
}

void CrowControl::openCageDoor() {
    // Both the trip to the bowl and the flutter come through here, so the flag keeps the clip from
    // playing again on an open door.
    if (burdoorIsOpen) return;
    burdoorIsOpen = true;
    BurDoor->get<ClipAnimation>().play(doorClip);
    BurDoor->setTag(untagged);
}

/// Out to the bowl, 3 s of pecking, 2 more at the empty bowl, and home: 7.2 s in all.
TimedRoutine CrowControl::crowStartFly() {
    openCageDoor();
    Seed->setActive(true);
    CrowBur->setActive(false);
    CrowFlyEat->setActive(true);
    crowGone->setActive(false);
    CrowFlyAnim->get<ClipAnimation>().crossFade(flyOutClip);
    co_await seconds(1.1f);

    CrowEat->setActive(true);
    CrowFlyEat->setActive(false);
    co_await seconds(3);

    Seed->setActive(false);
    co_await seconds(2);

    CrowEat->setActive(false);
    CrowFlyBack->setActive(true);
    CrowFlyAnim->get<ClipAnimation>().crossFade(flyBackClip);
    co_await seconds(1.1f);

    CrowFlyBack->setActive(false);
    CrowBur->setActive(true);
    crowGone->setActive(true);
    CrowAnimHolder->play(idleState);
    // The two flags fall together: with CrowStartEat still set, the next frame would send the crow
    // out again.
    isFlying = false;
    CrowStartEat = false;
    seedPlate->setTag(bowlTag);
}

/// The noise is left as the attack ends, not as it starts.
TimedRoutine CrowControl::crowProtectItem() {
    CrowAnimHolder->play(attackState);
    co_await seconds(1.5f);
    CrowAnimHolder->play(idleState);
    isAttacking = false;
    // A further steal flagged during the 1.5 s is cleared here too, so it brings no second attack.
    playerSteal = false;
    instantiate(VormaHear, VormaHearSP->pose());
}

TimedRoutine CrowControl::crowStartFlyShoot() {
    if (crowNotShotAgain) {
        get<AudioPlayer>().playOneShot(crowShootLjud, volumeScale);
        crowGetShoot = false;
        shootInBur = false;
        co_return;
    }
    crowNotShotAgain = true;
    openCageDoor();
    CrowBur->setActive(false);
    CrowFlyEat->setActive(true);
    get<AudioPlayer>().playOneShot(crowShootLjud, volumeScale);
    CrowFlyAnim->get<ClipAnimation>().crossFade(flutterOutClip);
    co_await seconds(0.3f);

    CrowFlyAnim->get<ClipAnimation>().crossFade(flutterInClip);
    CrowFlyEat->setActive(false);
    CrowFlyBack->setActive(true);
    co_await seconds(0.3f);

    CrowFlyBack->setActive(false);
    CrowBur->setActive(true);
    CrowAnimHolder->play(idleState);
    crowGetShoot = false;
    // Cleared only after the 0.6 s of fluttering, so bolts that land meanwhile count as this one
    // shot.
    shootInBur = false;
}

void crowArrowShot::onTriggerEnter(Collider& other) {
    if (other.tag() == boltTag) crow->get<CrowControl>().shootInBur = true;
}

void crowArrowShotEat::onTriggerEnter(Collider& other) {
    if (other.tag() == boltTag) get<AudioPlayer>().playOneShot(crowShootLjud, CrowControl::volumeScale);
}

}  // namespace antagonist
