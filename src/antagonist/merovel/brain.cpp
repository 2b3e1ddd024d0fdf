/*
 * Drives a hunter who walks between waypoints, chases the player while seePlayer holds, strikes
 * within attackRange and gives up when her memory of him runs out. onFrame runs the steps in a
 * fixed order, and they talk through shared flags and countdowns: stopFollow marks the patrol,
 * target is where she walks, and playerVisibleTimer is the memory that look refills. Slower
 * changes, such as the blow and the return to patrol, are routines that outlast the frame. The
 * small sound classes at the end swap clips on their own audio sources.
 */
#include <fmt/format.h>

#include <cmath>

#include "antagonist/merovel/merovel.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace antagonist {
namespace {

namespace clip = merovelClip;

constexpr float doorRayLength = 6, doorPatience = 3, doorStandOff = 1.6f;
constexpr float giveUpSeconds = 5, lookAroundSeconds = 10, stuckSeconds = 40;
// The rings are nested: within 7 of a waypoint the 10 s wait starts to count, and within 3 her
// gait is refreshed for the stop.
constexpr float waypointNear = 7, waypointArrived = 3, waypointWait = 10;

constexpr std::string_view oldDoorClosed = "doorClosed", oldLeftDoorClosed = "doorLeftClosed";
constexpr std::string_view leafVClosed = "garderobDoorV", leafHClosed = "garderobDoorH";

std::string waypointName(int number) {
    return fmt::format("Nav{}", number);
}

Quat turnedToward(const Quat& from, const Quat& to, float mostRadians) {
    // A quaternion and its negative are the same rotation, hence abs; min keeps a dot product
    // rounded to just over 1 from making acos return NaN.
    const float angle = 2 * std::acos(std::min(1.0f, std::abs(glm::dot(from, to))));
    // The fraction is the allowed share of the whole angle: 0.25 of 1 radian gives a quarter of
    // the way. Equal rotations give angle 0 and return before the division.
    return angle <= mostRadians ? to : glm::slerp(from, to, mostRadians / angle);
}

}  // namespace

void AIfollow::onStart() {
    feet().clip = maniacFootstepsWalk;
    feet().play();
    stopFollow = true;

    // The upper bound is exclusive, so this draws 1 to 38, and half of it rounded up gives 1 to 19
    // with two draws each: 5 and 6 both mean Nav3. The float matters, since integer division would
    // round down first.
    number = float(random().range(1, 39));
    target = findByName(waypointName(int(std::ceil(number / 2))));

    monsterHeadAnim->get<ClipAnimation>().play(clip::head);
    navComponent = get<NavAgent>();
    clips().setSpeed(clip::walk, walkClipSpeed);
    if (isMoving()) clips().crossFade(clip::walk);
    // Already past waypointWait, so if she starts within 7 of her waypoint, the first pass draws
    // another one at once; otherwise that pass just sets the timer back to 0.
    timer = 15;

    player = findByName(names::player);
    for (int i = 0; i < waypointCount; ++i) nav[i] = findByName(waypointName(i + 1));

    StucktimerOnOff = true;
    breathSoundHolder->get<maniacBreath>().maniacBreathSlow();
}

void AIfollow::onFrame() {
    setUpFreeze();
    // While she is hurt or frozen, none of the steps below run, so her memory, door and waypoint
    // counts stand still too.
    if (!sufferHurt()) return;
    measure();
    showGait();
    maniacHandSmash->setActive(seePlayer);
    countMemory();
    if (playerHiding) {
        engageHidden();
    } else {
        engage();
    }
    waitAtWaypoint();
    walkToTarget();
    huntOrGiveUp();
    look();
    feelForDoors();
    turnClose();
    guardAgainstStanding();
}

void AIfollow::setUpFreeze() {
    // disableMonster makes this a one-time change. A clip speed of 0 then holds her in the pose
    // she had, in mid-step or mid-blow.
    if (!monsterIsFreezed || disableMonster) return;
    disableMonster = true;
    navComponent->speed = 0;
    clips().setSpeed(clip::attack, 0);
    clips().setSpeed(clip::walk, 0);
    breathSoundHolder->get<maniacBreath>().maniafreezed();
    trace("NOS!!!");
}

bool AIfollow::sufferHurt() {
    if (monsterHurt) {
        if (!monsterIsFreezed) {
            // Exactly 2 only on the first frame of a hurt, since the count returns to it when a hurt ends.
            if (timerCount2 == 2) {
                clips().crossFade(clip::hurt);
                monsterHand->get<Collider>().setEnabled(false);
            }
            // The speed is not restored when the hurt ends; it stays 0 until followPlayer, newNav
            // or randomNavAfterAttack sets it.
            navComponent->speed = 0;
        }
        timerCount2 -= frameTime();
        if (timerCount2 < 0) {
            monsterHurt = false;
            monsterHand->get<Collider>().setEnabled(true);
            timerCount2 = 2;
        }
    }
    return !monsterHurt && !monsterIsFreezed;
}

void AIfollow::measure() {
    navComponent->updateRotation = true;
    const Vec3 here = self().position();
    distance = glm::distance(player->position(), here);
    if (target) distanceWaypoint = glm::distance(target->position(), here);
}

void AIfollow::showGait() {
    // While she strikes, the blow has her body: a walk or a stand faded in under it every frame would smother it.
    const bool free = !attackingPlayer;
    if (isMoving()) {
        maniacMoving = true;
        if (free) clips().crossFade(clip::walk);
        clips().setSpeed(clip::walk, walkClipSpeed);
        // Sound starts only on the change from standing to moving; calling play every frame would
        // keep restarting the clip.
        if (!footstepPlaying) {
            footstepPlaying = true;
            feet().clip = stopFollow ? maniacFootstepsWalk : maniacFootstepsFollow;
            feet().play();
        }
    } else {
        maniacMoving = false;
        if (free) clips().crossFade(clip::idle);
        if (footstepPlaying) {
            footstepPlaying = false;
            feet().stop();
        }
    }
}

void AIfollow::countMemory() {
    // Her memory does not run down during an attack. Once it has run out, it is refilled at once
    // for the next sighting, and huntOrGiveUp sees the cleared seePlayer later in this same frame.
    if (seePlayer && !attackingPlayer) playerVisibleTimer -= frameTime();
    if (playerVisibleTimer > 0) return;
    seePlayer = false;
    trace("Timer på 0");
    playerVisibleTimer = memorySeconds;
}

void AIfollow::engageHidden() {
    // Hiding cuts a longer memory down to memoryWhileHiding, once for each time he hides; engage
    // clears the latch when he is out again. A memory that is already shorter is left alone.
    if (!reduseraTimerHiding && playerVisibleTimer > memoryWhileHiding) {
        reduseraTimerHiding = true;
        playerVisibleTimer = memoryWhileHiding;
    }
    // look runs later in the frame, so PlayerVisible here is what it left in an earlier one.
    if (seePlayer && PlayerVisible) {
        if (distance < attackRange) {
            stopHittingPlayer = false;
            attackingPlayer = true;
            startRoutine(attackPlayer());
        } else if (seeLockerDoor) {
            stopHittingPlayer = true;
        }
    } else if (seePlayer) {
        attackingPlayer = false;
        followPlayer();
        if (ManiacSeeLocker) trace("Står vid skåpet");
    } else if (!PlayerVisible) {
        if (seeLockerDoor) stopHittingPlayer = true;
        attackingPlayer = false;
    }
}

void AIfollow::engage() {
    reduseraTimerHiding = false;
    if (!seePlayer) return;
    if (distance < attackRange) {
        if (seeLockerDoor) return;
        attackingPlayer = true;
        target = player;
        startRoutine(attackPlayer());
        stopHittingPlayer = false;
    } else if (distance > attackRange && distance < seeRange) {
        attackingPlayer = false;
        followPlayer();
        // followPlayer has just put the chase clip on her feet, so this starts that clip. The
        // latch keeps it from restarting in each frame of the chase.
        if (!FollowPlayer) {
            FollowPlayer = true;
            feet().play();
        }
    } else if (distance >= seeRange) {
        // Gone from under her sword at once, as when Vorma's catch carries him off: her memory must run again, or
        // she would stand there hunting for ever.
        attackingPlayer = false;
    }
}

void AIfollow::waitAtWaypoint() {
    if (timerOnOff && !timerStop) timer += frameTime();
    if (distanceWaypoint < waypointNear && !attackingPlayer && stopFollow) {
        timerOnOff = true;
        // Must come before the reset below: randomNav acts only once timer has reached 10. With
        // 9.99 s counted and a frame of 0.02 s, it sees 10.01 and draws, and only then does the
        // timer return to 0.
        randomNav();
    }
    if (timer >= waypointWait) {
        timerOnOff = false;
        timer = 0;
    }
}

void AIfollow::walkToTarget() {
    // Set anew every frame, because the target may be the player, who moves.
    if (target) navComponent->setDestination(target->position());
    if (seePlayer) return;
    // waypointStop lets each refresh happen once, one on arrival and one on leaving. Between 7 and
    // 3 units on the way in, timerOnOff is already set, so neither branch runs.
    if (distanceWaypoint < waypointArrived && timerOnOff && waypointStop) {
        trace("15");
        gaitRefresh();
        waypointStop = false;
    } else if (distanceWaypoint > waypointArrived && !timerOnOff && !waypointStop) {
        gaitRefresh();
        waypointStop = true;
    }
}

void AIfollow::huntOrGiveUp() {
    if (seePlayer) {
        target = player;
        if (distance < seeRange) {
            stopFollow = false;
            if (!attackingPlayer) followPlayer();
        }
    } else if (!stopFollow) {
        // Raising stopFollow makes this a single event per chase. The routine started here waits 5
        // s, then randomNavAfterAttack waits 10 more, so it is 15 s before they set patrolSpeed.
        startRoutine(stopfollowPlayer());
        stopFollow = true;
        idleAndSilent();
        navComponent->speed = 0;
        FollowPlayer = false;
    }
}

void AIfollow::look() {
    const auto hit = app().physics().raycast(yellowRay1->position(), yellowRay1->forward(), yellowRayLenght);
    // A ray that hits nothing leaves PlayerVisible as it was; only a hit on something other than
    // the player clears it. This step does not raise seePlayer itself.
    if (!hit || !seePlayer) return;
    PlayerVisible = hit->collider->self().tag() == tags::player;
    if (PlayerVisible) playerVisibleTimer = memorySeconds;
}

void AIfollow::feelForDoors() {
    const auto hit = app().physics().raycast(yellowRay2->position(), yellowRay2->forward(), doorRayLength);
    // The way runs through the old doors, and only their leaves, which she could pass, stand in it: she pulls up
    // before a shut one until she has opened it.
    navComponent->isStopped = false;
    if (!hit) return;
    SceneObject& door = hit->collider->self();
    const std::string& tag = door.tag();
    if ((tag == oldDoorClosed || tag == oldLeftDoorClosed) && hit->distance < doorStandOff) {
        navComponent->isStopped = true;
    }
    const bool standing = !isMoving();
    const auto open = [&](std::string_view openClip) {
        door.get<ClipAnimation>().play(openClip);
        if (stopFollow) {
            idleAndSilent();
            seeClosedDoorTimer = doorPatience;
        }
    };

    // On patrol the door count is not refilled when her ray leaves the door, so separate looks add
    // up: 2 s now and just over 1 s later open it.
    if (!seePlayer) {
        if (tag == oldDoorClosed) {
            seeClosedDoorTimer -= frameTime();
            clips().crossFade(clip::idle);
            if (seeClosedDoorTimer < 0) open("InnerdoorOpen");
        } else if (tag == oldLeftDoorClosed) {
            seeClosedDoorTimer -= frameTime();
            if (seeClosedDoorTimer < 0) open("InnerdoorLeftOpen");
        }
        return;
    }

    if (tag == oldDoorClosed) {
        seeClosedDoorTimer -= frameTime();
        if (standing || !stopFollow) idleAndSilent();
        // While she chases, an expired count stays expired until the door's watcher has re-tagged it.
        if (seeClosedDoorTimer < 0) open("InnerdoorOpen");
    } else if (tag == leafVClosed || tag == leafHClosed) {
        const bool leafH = tag == leafHClosed;
        if (leafH) trace("See garderobDoor");
        seeClosedGarderobDoorTimer -= frameTime();
        if (standing) clips().crossFade(clip::idle);
        if (!stopFollow) idleAndSilent();
        if (seeClosedGarderobDoorTimer < 0) {
            // Refilled in a chase as well, unlike the count for the old doors, so a leaf that
            // still carries its closed tag is opened again only after another 3 s.
            seeClosedGarderobDoorTimer = doorPatience;
            if (leafH) trace("See Closed Door");
            door.get<ClipAnimation>().play(leafH ? "HgarderobDoorOpen" : "VgarderobDoorOpen");
            if (leafH) trace("Öppnar flera ggr!!!");
            if (stopFollow) idleAndSilent();
        }
    } else {
        seeClosedDoorTimer = doorPatience;
    }
}

void AIfollow::turnClose() {
    if (!seePlayer || PlayerVisible || distance >= attackRange || !target) return;
    const Vec3 toward = levelToward(*target);
    // With him straight above or below her, the level offset is zero and gives no direction to
    // face.
    if (glm::length(toward) > 0) {
        // Each frame covers a share of the angle that is left, so the turn slows as it closes: a
        // product of 0.1 takes 90° to 81°, then to 72.9°.
        self().setRotation(glm::slerp(self().rotation(), lookRotation(toward), frameTime() * RobotRotatespeed));
    }
    navComponent->stoppingDistance = chaseStoppingDistance;
}

void AIfollow::guardAgainstStanding() {
    if (StucktimerOnOff) Stucktimer += frameTime();
    // The count runs on during a chase and can be well past 40 when FollowPlayer drops. It is
    // zeroed here so that one routine starts, and that routine zeroes it again 10 s later, so the
    // next comes 50 s on at the earliest.
    if (Stucktimer > stuckSeconds && !FollowPlayer) {
        Stucktimer = 0;
        startRoutine(randomNavAfterAttack());
    }
}

Vec3 AIfollow::levelToward(const SceneObject& thing) const {
    // She turns about her feet: his middle is higher than they are, and she must not lean back to face it.
    return (thing.position() - self().position()) * Vec3(1, 0, 1);
}

void AIfollow::idleAndSilent() {
    clips().crossFade(clip::idle);
    feet().stop();
}

void AIfollow::gaitRefresh() {
    // maniacMoving is what the last showGait found, so just after the speed has been set to 0 she
    // still counts as moving here.
    if (maniacMoving) {
        if (isMoving()) clips().crossFade(clip::walk);
        clips().setSpeed(clip::walk, walkClipSpeed);
        feet().clip = maniacFootstepsWalk;
        feet().play();
    } else {
        idleAndSilent();
    }
}

void AIfollow::followPlayer() {
    if (monsterIsFreezed) return;
    // Breath and scream change once per chase, though this method runs in many frames;
    // stopfollowPlayer clears the flag so that the next chase sounds them again.
    if (!maniacSeePlayer) {
        maniacSeePlayer = true;
        breathSoundHolder->get<maniacBreath>().maniacBreathFast();
        screamSoundHolder->get<maniacScream>().maniacSeePlayer();
    }
    feet().clip = maniacFootstepsFollow;
    navComponent->stoppingDistance = chaseStoppingDistance;
    navComponent->speed = chaseSpeed;
    if (maniacMoving) {
        if (isMoving()) clips().crossFade(clip::walk);
        // showGait sets walkClipSpeed every frame she moves, so this has to come after it in
        // onFrame for the faster stride to last.
        clips().setSpeed(clip::walk, chaseClipSpeed);
    } else {
        idleAndSilent();
    }
    startHittingPlayer = false;
}

TimedRoutine AIfollow::attackPlayer() {
    if (monsterIsFreezed) co_return;
    FollowPlayer = false;
    // With stopHittingPlayer set she is halted and no blow starts, as when he is hidden and the
    // locker door is in her way.
    if (stopHittingPlayer) {
        startHittingPlayer = false;
        feet().stop();
        navComponent->speed = 0;
        co_return;
    }
    clips().setSpeed(clip::attack, 1.2f);
    clips().crossFade(clip::attack);
    co_await seconds(0.5f);
    feet().stop();
    // Raised only half a second into the clip, so the wind-up itself does not count as a blow;
    // followPlayer lowers it again.
    startHittingPlayer = true;
    navComponent->speed = 0;
}

TimedRoutine AIfollow::stopfollowPlayer() {
    if (monsterIsFreezed) co_return;
    if (maniacSeePlayer) {
        maniacSeePlayer = false;
        breathSoundHolder->get<maniacBreath>().maniacBreathSlow();
    }
    timerStop = false;
    co_await seconds(giveUpSeconds);
    startRoutine(randomNavAfterAttack());
    FollowPlayer = false;
}

TimedRoutine AIfollow::randomNavAfterAttack() {
    if (monsterIsFreezed) co_return;
    stopFollow = true;
    FollowPlayer = false;
    // Two draws stand for each waypoint but the last, which has the odd one over; 38 keeps the target she has.
    number = float(random().range(1, 40));
    // The draws run from 1 to 39: 36 gives Nav18, while 37 and 39 both give Nav19. The target
    // changes at once, but patrolSpeed comes only after the wait.
    if (number != 38) target = findByName(waypointName(number >= 37 ? 19 : int(std::ceil(number / 2))));
    co_await seconds(lookAroundSeconds);
    navComponent->speed = patrolSpeed;
    gaitRefresh();
    attackingPlayer = false;
    trace("Now Move On!!");
    Stucktimer = 0;
}

void AIfollow::randomNav() {
    if (monsterIsFreezed || !timerOnOff || timer < waypointWait) return;
    navComponent->speed = 0;
    gaitRefresh();
    // Draws 1 to 7, so these moves stay among nav[0] to nav[6]; the higher waypoints are reached
    // through onStart and randomNavAfterAttack.
    number = float(random().range(1, 8));
    newNav();
}

void AIfollow::newNav() {
    navComponent->speed = patrolSpeed;
    const int which = int(number);
    // Only a whole number in range picks a waypoint: 7 takes nav[6], while 3.5 or 0 would keep the
    // present target.
    if (float(which) == number && which >= 1 && which <= waypointCount) target = nav[which - 1];
}

TimedRoutine AIfollow::stopAndAttack() {
    co_await seconds(3);
    if (stopAndAttackPlayer || !target) co_return;
    const Vec3 toward = levelToward(*target);
    if (glm::length(toward) > 0) {
        // RobotRotatespeed is used here as degrees a second, and for a single frame's turn;
        // turnClose uses it as a blending rate instead.
        const float degrees = frameTime() * RobotRotatespeed;
        self().setRotation(turnedToward(self().rotation(), lookRotation(toward), glm::radians(degrees)));
    }
    // While this is up, for 6 s, another run of the routine that reaches its check ends there
    // without turning her.
    stopAndAttackPlayer = true;
    co_await seconds(6);
    stopAndAttackPlayer = false;
}

TimedRoutine AIfollow::afterFollow() {
    co_await seconds(8);
    trace("Now Move On!!");
}

void maniacBreath::onStart() {
    auto& source = get<AudioPlayer>();
    source.play();
    source.clip = breathSlow;
}

void maniacBreath::sound(const SoundClip& clip) {
    auto& source = get<AudioPlayer>();
    // The source holds one clip at a time, so each kind of breathing takes the place of the one
    // before.
    source.clip = clip;
    source.play();
}

void maniacScream::maniacSeePlayer() {
    auto& source = get<AudioPlayer>();
    source.clip = seePlayerSound;
    source.play();
}

void soundEffects2::sound(const SoundClip& clip) {
    auto& source = get<AudioPlayer>();
    source.clip = clip;
    source.play();
}

}  // namespace antagonist
