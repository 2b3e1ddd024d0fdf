#include "house/traps/bear_trap.h"

#include <algorithm>

#include "antagonist/noise.h"
#include "antagonist/vorma.h"
#include "platform/application.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics_body.h"
#include "platform/ui/control.h"
#include "player/body/controller.h"
#include "player/body/crouch.h"
#include "player/body/footsteps.h"
#include "player/body/posture.h"
#include "player/damage_overlays.h"
#include "player/items/item_table.h"

namespace house {
namespace {

using antagonist::EnemyAIVorma;
using player::standing;

/// What is left of its life, in seconds, once it has sprung on a thrown thing, and once it has been shot.
constexpr float sprungSeconds = 20, shotSeconds = 10;
/// Held in the jaws he is neither standing nor crouching, and is told apart by this height.
constexpr float heldHeight = 2.31f;
constexpr float freeingReach = 5;
/// Shares of the bar a second: it fills in two seconds and drains in one.
constexpr float fillRate = 0.5f, drainRate = 1;
/// Slower than this, for this long, a trap on the floor is taken to have come to rest.
constexpr float restingSpeed = 0.6f, restingSeconds = 0.3f;

void forEachSolidCollider(const SceneObject& object, auto&& work) {
    for (const auto& component : object.components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && !collider->isTrigger()) {
            work(*collider);
        }
    }
}

}  // namespace

bool springsTrap(std::string_view tag) {
    return std::ranges::any_of(springingItems, [tag](player::Item item) { return player::kindOf(item).tag == tag; });
}

void BearTrap::onStart() {
    Vorma = findByName(names::vorma);
    gameController = findByName(names::gameController);
    timerStart = true;
    // A trap that lands on him holds him before its first frame: it must know already whom it holds.
    findPlayer();
}

void BearTrap::onFrame() {
    findPlayer();
    settle();
    if (timerStart && !playerStuck && (timer -= frameTime()) < 0) self().destroy();
    if (std::exchange(beartrapShot, false)) beartrapDestroyed();
}

/// The stairs are ramps to the physics, down which a trap would slide a whole flight: one that has come down on the
/// floor and all but stopped is left lying where it is.
void BearTrap::settle() {
    auto& body = get<PhysicsBody>();
    if (!onFloor_ || body.isKinematic()) return;
    stillFor_ = glm::length(body.velocity()) < restingSpeed ? stillFor_ + frameTime() : 0;
    if (stillFor_ >= restingSeconds) body.setKinematic(true);
}

void BearTrap::findPlayer() {
    joystick = findByName(names::joystickParent);
    footstepScriptHolder = findByName(names::mainCamera);
    player = findByName(names::player);
    playerHead = findByName(names::playerHead);
    crawlButtonParent = findByName(names::crouchButtonParent);
    crawlButton = findByName(names::crouchButton);
    allBedButtons = findByName(names::allBedButtons);
}

void BearTrap::onTriggerEnter(Collider& other) {
    const std::string& tag = other.tag();
    if (tag == tags::player) {
        meetPlayer();
    } else if (!beartrapOn && springsTrap(tag)) {
        beartrapOn = true;
        timer = sprungSeconds;
        snap();
        callVorma();
    }
    if (tag == tags::floor) {
        get<AudioPlayer>().playOneShot(BeartrapOnFloor);
        onFloor_ = true;
    }
}

void BearTrap::meetPlayer() {
    if (Vorma->get<EnemyAIVorma>().playerInHole) {
        // Crawling, he only brushes it. It is treated as shot in the next frame, which snaps it again.
        if (!beartrapOn) {
            snap();
            beartrapShot = true;
        }
        return;
    }
    if (timerStart && !beartrapOn) catchPlayer();
}

void BearTrap::catchPlayer() {
    beartrapOn = playerStuck = true;
    snap();
    holdStill();
    if (joystick) joystick->setActive(false);
    callVorma();
    for (const auto& buttons : {crawlButtonParent, allBedButtons}) {
        if (buttons) buttons->setActive(false);
    }
    gameController->get<player::playerInBeartrap>().playerStuck();
    self().setTag(trapHoldingPlayer);
}

/// Whatever he was doing, he stands caught: a little lower than upright, and unable to take a step.
void BearTrap::holdStill() {
    if (footstepScriptHolder) footstepScriptHolder->get<player::Footsteps>().stopwalk();
    if (player) player->get<CharacterMover>().setHeight(heldHeight);
    if (playerHead) playerHead->setLocalPosition(standing.head);
    if (crawlButton) crawlButton->get<player::playerCrawl>().PlayerHukarSig = false;
    if (player) player->get<player::FPSControllerNEW>().setSpeeds(player::held);
}

void BearTrap::beartrapDestroyed() {
    if (beartrapOn) return;
    beartrapOn = true;
    timer = shotSeconds;
    snap();
    callVorma();
}

void BearTrap::snap() {
    get<PhysicsBody>().setKinematic(true);
    get<ClipAnimation>().play(snapClip);
    get<AudioPlayer>().playOneShot(ObjectLjud);
}

void BearTrap::callVorma() {
    antagonist::alertVorma(*Vorma, {.restartsSearch = true});
    antagonist::placeNoiseMarker(*this, spawnObject, antagonist::MarkerPlacement::plain);
}

void organicBeartrap::onStart() {
    startRoutine(wake());
}

void organicBeartrap::onFrame() {
    if (get<BearTrap>().beartrapOn) get<ClipAnimation>().stop(livingClip);
}

TimedRoutine organicBeartrap::wake() {
    co_await seconds(2);
    // One that has bitten already stays shut.
    if (!get<BearTrap>().beartrapOn) get<ClipAnimation>().play(livingClip);
}

void ignoreCollider::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    auto* mover = other.self().tryGet<CharacterMover>();
    if (!mover) return;
    forEachSolidCollider(*trap, [&](Collider& jaws) { app().physics().ignoreCollision(jaws, *mover); });
}

void seeBearTrap::onFrame() {
    if (playerTaken) return;
    const auto hit = app().physics().raycast(SeeRay->position(), SeeRay->forward(), freeingReach, layerMask);
    if (!hit || hit->collider->tag() == tags::floor) return withdraw();
    if (hit->collider->tag() != trapHoldingPlayer) return;

    offer();
    if (!destroyTrap) return;
    removeBar->setFillAmount(removeBar->fillAmount() + fillRate * frameTime());
    if (removeBar->fillAmount() == 1) freePlayer(hit->collider->self());
}

void seeBearTrap::offer() {
    button->setEnabled(true);
    button->self().get<removeBeartrap>().seeTrap = true;
}

void seeBearTrap::withdraw() {
    button->self().get<removeBeartrap>().seeTrap = false;
    button->setEnabled(false);
    destroyTrap = false;
}

void seeBearTrap::freePlayer(SceneObject& trap) {
    removeBar->setFillAmount(0);
    trap.destroy();
    player->get<player::FPSControllerNEW>().setSpeeds(standing.speeds);
    for (const auto& control : {joystick, crawlButton, allBedButtons}) control->setActive(true);
    player->get<CharacterMover>().setHeight(standing.height);
    withdraw();
    // As she chose the trap: any stored value but 0 is the nightmare.
    const bool living = settings().get(keys::nightmare) != 0;
    get<AudioPlayer>().playOneShot(living ? removeBeartrapOrganicSound : removeBeartrapSound);
}

void removeBeartrap::onFrame() {
    if (!PressButton) removeBar->setFillAmount(removeBar->fillAmount() - drainRate * frameTime());
    if (!seeTrap) removeBar->setFillAmount(0);
    // A picture that is switched off takes no finger, and its key does nothing.
    if (auto* control = self().tryGet<Control>()) control->setEnabled(get<Image>().enabled());
}

void removeBeartrap::onPointerDown() {
    if (playerTaken) return;
    if (seeTrap) {
        PressButton = true;
        ray().destroyTrap = true;
    } else {
        removeBar->setFillAmount(0);
        ray().destroyTrap = false;
    }
}

void removeBeartrap::onPointerUp() {
    PressButton = false;
    ray().destroyTrap = false;
}

}  // namespace house
