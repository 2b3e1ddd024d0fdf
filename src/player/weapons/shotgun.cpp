/*
 * Fires the shotgun and passes what it hits to a matching effect. The button only sets a flag,
 * which onFrame clears before it runs shoot. That spends the shell, leaves the noise and casts one
 * ray; the struck object's tag then picks a member function from a table, which changes the state
 * of the target or of a creature's script. A tag outside the table gets no more than the physics
 * push.
 */
#include "player/weapons/shotgun.h"

#include "antagonist/creatures/crow.h"
#include "antagonist/creatures/rats.h"
#include "antagonist/spider/hatch.h"
#include "antagonist/spider/spider.h"
#include "antagonist/vorma.h"
#include "daycycle/sound/sound_bank.h"
#include "house/mechanisms/slide_plate.h"
#include "house/traps/bear_trap.h"
#include "house/traps/hazards.h"
#include "platform/application.h"
#include "platform/physics/physics_body.h"
#include "player/body/footsteps.h"
#include "player/items/pick_up.h"
#include "player/weapons/struck.h"

namespace player {

std::span<const shootGun::Strike> shootGun::strikes() {
    // Static, so the returned span outlives the call, and iterators from separate calls to
    // strikes() can be compared.
    static constexpr Strike table[] = {
        {tags::vorma, &shootGun::hitVorma},
        {house::armedTrap, &shootGun::hitBearTrap},
        {"shootbutton", &shootGun::hitSpiderHatch},
        {"spidernest", &shootGun::hitSpiderNest},
        {tags::spider, &shootGun::hitSpider},
        {house::gasCanTag, &shootGun::hitGascan},
        {antagonist::ratTags[0], &shootGun::hitRat1},
        {antagonist::ratTags[1], &shootGun::hitRat2},
        {"burdoor", &shootGun::hitCage},
        {"crowbur", &shootGun::hitCrowInCage},
        {"croweat", &shootGun::hitCrowAtBowl},
        {"skjutplatta", &shootGun::hitSlidePlate},
    };
    return table;
}

void shootGun::onFrame() {
    // Clears the request as it reads it, so several clicks before one frame still give a single
    // shot.
    if (std::exchange(shooting, false)) shoot();
}

void shootGun::shoot() {
    shotgunAnim->get<ClipAnimation>().play("Shoot");
    playerShootAnim->get<ClipAnimation>().play(shootClip);
    shootButton->setActive(false);
    // Spent before the ray is cast, so a miss costs the shell too.
    ammoCheckHolder->get<PickUp>().oldShotgunLoaded = false;
    soundHolder->get<daycycle::soundEffects>().GunShoot();
    instantiate(vormaHearSound, noiceDP->pose());

    // At unit length, the push below has a strength of exactly power, 500 by default.
    const Vec3 aim = glm::normalize(SeeRay1->forward());
    const auto hit = app().physics().raycast(SeeRay1->position(), aim, range);
    if (!hit) return;
    if (PhysicsBody* body = hit->collider->attachedBody()) body->addForceAt(aim * float(power), hit->point);

    SceneObject& target = hit->collider->self();
    const auto strike = std::ranges::find(strikes(), target.tag(), &Strike::tag);
    if (strike != strikes().end()) (this->*strike->effect)(target);
}

void shootGun::hitVorma(SceneObject&) {
    auto& brain = Vorma->get<antagonist::EnemyAIVorma>();
    brain.hitByGun = true;
    endRage(brain);
}

void shootGun::hitBearTrap(SceneObject& target) {
    target.get<house::BearTrap>().beartrapShot = true;
}

void shootGun::hitSpiderHatch(SceneObject& target) {
    target.get<antagonist::shootSpiderButton>().closeSpiderlucka();
}

void shootGun::hitSpiderNest(SceneObject&) {
    auto& spider = Spider->get<antagonist::spiderControll>();
    if (!spider.SpiderBitePlayer) spider.huntPlayer = true;
}

void shootGun::hitSpider(SceneObject&) {
    Spider->get<antagonist::spiderControll>().spiderIsDead();
}

/// Only a can that is rigged to go up does; the fuel can that he carries about is only pushed.
void shootGun::hitGascan(SceneObject& target) {
    auto* can = target.tryGet<house::explode>();
    // The component is tested first, so hitting a can without one leaves the flag unset. The
    // exchange yields false for the first rigged can, which explodes, and true for later ones,
    // which return here.
    if (!can || std::exchange(shootingOnGascan, true)) return;
    can->explodeNow();
}

void shootGun::hitRat1(SceneObject&) {
    rat1->get<antagonist::ratController>().Waittimer = antagonist::ratController::pauseOver;
}

void shootGun::hitRat2(SceneObject&) {
    rat2->get<antagonist::ratController>().Waittimer = antagonist::ratController::pauseOver;
}

void shootGun::hitCage(SceneObject&) {
    crow->get<antagonist::CrowControl>().shootInBur = true;
}

void shootGun::hitCrowInCage(SceneObject&) {
    killCrow(*crowBurDead);
}

void shootGun::hitCrowAtBowl(SceneObject&) {
    killCrow(*crowEatDead);
}

/// A crow killed while she lies knocked down does not enrage her.
void shootGun::killCrow(SceneObject& dead) {
    crow->setActive(false);
    dead.setActive(true);
    auto& brain = Vorma->get<antagonist::EnemyAIVorma>();
    // The dead crow has already replaced the living one by now, so this return skips only the two
    // rage flags, the same pair that endRage clears.
    if (brain.ragdollSpawn) return;
    brain.playerHaveTeddy = true;
    brain.spiderIsDead = true;
}

void shootGun::hitSlidePlate(SceneObject&) {
    Skjutplatta->get<house::SkjutplattaDoor>().doorUnlocked = true;
}

void shootGunButton::onStart() {
    btn1->onClick([this] { shootHolder->get<shootGun>().shooting = true; });
}

}  // namespace player
