/*
 * Carries out a press on a mechanism, chosen by the tag of the object that was hit. Tags are also
 * how many of these objects keep their state: a handler gives its object another tag, and the next
 * press then finds another row of the table or none. Most handlers first ask offer or offerOnce
 * and do nothing when it refuses. Results that outlast the press are left as flags on other
 * components, such as Vorma's, the crow's and the car's front sensor.
 */
#include "house/use/open_doors.h"

#include "antagonist/creatures/crow.h"
#include "antagonist/vorma.h"
#include "house/car/sensors.h"
#include "house/doors/motions.h"
#include "house/traps/sauna.h"
#include "house/use/companions.h"
#include "platform/physics/physics_body.h"
#include "platform/render/particle_system.h"
#include "player/body/crouch.h"
#include "player/body/window_climb.h"
#include "player/damage_overlays.h"
#include "player/items/inventory.h"

// What the open action does to everything that is not a watched door.
namespace house {
namespace {

using antagonist::CrowControl;
using antagonist::EnemyAIVorma;

using namespace sauna;

void play(const SceneObject& object, std::string_view clip) {
    object.get<ClipAnimation>().play(clip);
}

}  // namespace

void openDoors::answerMechanism(SceneObject& hit) {
    static constexpr struct {
        std::string_view tag;
        void (openDoors::*answer)(SceneObject&);
    } rows[] = {
        {lockedTags::bootLid, &openDoors::tryBoot},
        {"garageport", &openDoors::tryGaragePort},
        {"microdoor", &openDoors::openMicrowave},
        {"prisondoorlocked", &openDoors::rattleCellDoor},
        {"fanhurt", &openDoors::touchFan},
        {"window", &openDoors::climbWindow},
        {"giljotinspak", &openDoors::dropGuillotine},
        {"secretdoorbutton", &openDoors::pressHiddenButton},
        {heaterOff, &openDoors::switchSaunaOn},
        {heaterOn, &openDoors::switchSaunaOff},
        {barRaised, &openDoors::lowerBar},
        {barLowered, &openDoors::raiseBar},
        {"brokencardoor", &openDoors::knockOffCarDoor},
        {"handskfack", &openDoors::openGloveBox},
        {"playersteal", &openDoors::stealFromCrow},
        {"tavelspak", &openDoors::pullPainting},
        {"burdoor", &openDoors::openCage},
        {"gallerhole", &openDoors::moveGrating},
        {tags::floor, &openDoors::lookAway},
        {untagged, &openDoors::lookAway},
        {"remoteLock", &openDoors::lookAway},
    };
    // The first matching row ends the search. This matters because a handler may retag the object:
    // switchSaunaOn turns heaterOff into heaterOn, which is the very next row, so a loop that went
    // on would call switchSaunaOff in the same press. A tag that is in no row does nothing.
    for (const auto& [tag, answer] : rows) {
        if (hit.tag() == tag) return (this->*answer)(hit);
    }
}

void openDoors::tryBoot(SceneObject& lid) {
    if (!offerOnce()) return;
    if (gameController->get<player::InventoryController>().havecarKey) return play(lid, motions::bootLid.openClip);
    showHint(*needCarkeyText);
    sound(bakluckaLocked);
}

void openDoors::tryGaragePort(SceneObject& handle) {
    // The port opens while garageportLock is true; while it is false the player gets the locked
    // hint. Destroying the handle makes the opening final, and the flag on the sensor tells the
    // car that the way is open.
    if (garageportLock) {
        if (!offer()) return;
        play(*garageportAnimHolder, "garageportOpen");
        sound(garagePortSound);
        handle.destroy();
        carSensorFront->get<carFrontSensor>().garagedoorOpen = true;
    } else if (offerOnce()) {
        showHint(*garageportLockedText);
        sound(brokenCarDoor);
    }
}

void openDoors::openMicrowave(SceneObject& door) {
    if (!offer()) return;
    play(door, "MicroDoorOpen");
    // Without its tag the door falls to the lookAway row from now on, so it cannot be opened
    // twice.
    door.setTag(untagged);
    sound(microDoor);
    microSparks->setActive(true);
}

void openDoors::rattleCellDoor(SceneObject& door) {
    if (!offerOnce()) return;
    play(door, "prisondoorLocked");
    sound(doorLockedLjud);
}

void openDoors::touchFan(SceneObject& /*fan*/) {
    // The flag is tested before the offer, so once the fan has hurt him it makes no further offer.
    // Nothing in these handlers clears it.
    if (playerFanHurt || !offerOnce()) return;
    hurtPlayer();
    playerFanHurt = true;
    hideButton();
    sound(fingerFan);
}

void openDoors::climbWindow(SceneObject& /*window*/) {
    if (checkPcrouch->get<player::playerCrawl>().PlayerHukarSig) return;
    // With neither direction possible the button is taken away. If both flags are set, jumping out
    // wins, and only the flag that was used is cleared.
    if (!canJumpOut && !canJumpIn) return hideButton();
    if (!offerOnce()) return;
    auto& window = winController->get<player::PlayerWindowController>();
    if (canJumpOut) {
        window.jumpOut();
        canJumpOut = false;
    } else {
        window.jumpIn();
        canJumpIn = false;
    }
    hideButton();
    checkPcrouch->setActive(false);
}

void openDoors::dropGuillotine(SceneObject& lever) {
    if (!offerOnce()) return;
    play(*giljotin, "giljotinOn");
    sound(giljotinLjud);
    hideButton();
    lever.setTag(untagged);
}

void openDoors::pressHiddenButton(SceneObject& button) {
    if (!offerOnce()) return;
    play(*secretDoor, "SecretDoorOpenLittle");
    sound(secretDoorButton);
    // The wall has opened only a little so far. Walking into the trigger that is switched on here
    // swings it wide.
    secretDoorTrigger->setActive(true);
    hideButton();
    button.setTag(untagged);
}

void openDoors::switchSaunaOn(SceneObject& lever) {
    if (!offerOnce()) return;
    play(*bastuSpak, switchOnClip);
    sound(switchOnOff);
    lever.setTag(heaterOn);
    bastuSteam->get<ParticleSystem>().emission = true;
    vorma->get<EnemyAIVorma>().bastuswitchOn = true;
}

void openDoors::switchSaunaOff(SceneObject& lever) {
    if (!offerOnce()) return;
    play(*bastuSpak, switchOffClip);
    sound(switchOnOff);
    lever.setTag(heaterOff);
    bastuSteam->get<ParticleSystem>().emission = false;
    auto& her = vorma->get<EnemyAIVorma>();
    her.bastuswitchOn = false;
    // Switching off sets her heat countdown to 20, whereas her walking out of the sauna sets it to
    // 15.
    her.bastuTimer = 20;
}

void openDoors::lowerBar(SceneObject& bar) {
    // The bar goes down only across a closed door, and the door is tested first so that an open
    // one brings no offer. The door then takes the locked tag, which it keeps until the bar has
    // been raised again.
    if (bastuDoor->tag() != motions::innerDoor.closedTag || !offerOnce()) return;
    play(*bastuBom, lowerBarClip);
    sound(bastuBomNer);
    useUp(bar);
    bastuDoor->setTag(lockedTags::saunaDoor);
    auto& her = vorma->get<EnemyAIVorma>();
    // The doorway is carved out of her paths, and the noise switched on, only when she is inside
    // as the bar falls. A bar lowered on an empty sauna does neither.
    if (her.vormaInBastu) {
        bastuDoorCarv->setCarving(true);
        noiceObjectBastu->setActive(true);
    }
    startRoutine(bastuBommenNere());
    // Set at once, without waiting for the clip: from here on BastuTrigger no longer clears
    // vormaInBastu when she leaves its volume.
    her.bastuBomNere = true;
}

// Gives the clip a second before the bar takes the tag that lets it be raised, and ends the noise
// at the same moment.
TimedRoutine openDoors::bastuBommenNere() {
    co_await seconds(1);
    bastuBom->setTag(barLowered);
    noiceObjectBastu->setActive(false);
}

void openDoors::raiseBar(SceneObject& bar) {
    if (!offerOnce()) return;
    play(*bastuBom, raiseBarClip);
    useUp(bar);
    bastuDoorCarv->setCarving(false);
    startRoutine(bastuBommenUppe());
    auto& her = vorma->get<EnemyAIVorma>();
    her.bastuBomNere = false;
    her.bastuSafeTimer = 0;
}

// The door gets its closed tag back together with the bar's raised tag, a second after the press,
// although bastuBomNere was cleared at once. The door therefore stays locked to the player while
// the bar is still moving.
TimedRoutine openDoors::bastuBommenUppe() {
    co_await seconds(1);
    bastuBom->setTag(barRaised);
    bastuDoor->setTag(motions::innerDoor.closedTag);
}

void openDoors::knockOffCarDoor(SceneObject& door) {
    if (!offerOnce()) return;
    sound(brokenCarDoor);
    // No longer kinematic, the door is moved by the physics. The flag set below starts
    // destroyCarDoor's countdown, 20 seconds by default, which removes it.
    door.get<PhysicsBody>().setKinematic(false);
    useUp(door);
    door.get<destroyCarDoor>().destroyBrokenCardorr = true;
}

void openDoors::openGloveBox(SceneObject& lid) {
    if (!offerOnce()) return;
    play(lid, "handskfackOpen");
    sound(secretDoorButton);
    useUp(lid);
}

void openDoors::stealFromCrow(SceneObject& /*item*/) {
    // Unlike the fan, the crow can hurt him again: the flag only blocks further tries until
    // crowAttackPlayer clears it two seconds later.
    if (playerTrySteal || !offerOnce()) return;
    Crow->get<CrowControl>().playerSteal = true;
    hurtPlayer();
    playerTrySteal = true;
    hideButton();
    sound(crowAttack);
    startRoutine(crowAttackPlayer());
}

TimedRoutine openDoors::crowAttackPlayer() {
    co_await seconds(2);
    playerTrySteal = false;
}

void openDoors::pullPainting(SceneObject& lever) {
    if (!offerOnce()) return;
    play(*tavelspak, "Tavelspak");
    play(*bokhylla, "BookShelfMove");
    // Played on the bookcase's own AudioPlayer, so the sound belongs to the shelf that moves and
    // not to the lever.
    bokhylla->get<AudioPlayer>().playOneShot(bokhyllaLjud);
    useUp(lever);
}

void openDoors::openCage(SceneObject& door) {
    if (!offerOnce()) return;
    play(door, "BurDoorOpen");
    Crow->get<CrowControl>().burdoorIsOpen = true;
    sound(burDoor);
    useUp(door);
}

void openDoors::moveGrating(SceneObject& grating) {
    if (!offerOnce()) return;
    play(grating, "GallerHole");
    sound(moveGaller);
    useUp(grating);
}

// Floor, untagged objects and the remote lock have nothing to open, so looking at them ends the
// press. Objects that a handler has untagged end up here too.
void openDoors::lookAway(SceneObject& /*nothing*/) {
    endPress();
}

// Shared by the fan and the crow. It borrows the bear trap's overlay component for the effect, but
// no trap takes part.
void openDoors::hurtPlayer() {
    play(*footstepScriptHolder, "playerHurt");
    bloodScreenHolder->get<player::playerInBeartrap>().playerStuck();
}

}  // namespace house
