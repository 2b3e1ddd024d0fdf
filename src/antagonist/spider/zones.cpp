/*
 * Turns trigger contacts into changes of the spider's flags, which its next frame step acts on.
 * The player's contacts start a hunt, widen its zone, land the bite or make the spider give up.
 * The spider's own contacts end a walk: at the plate it starts eating, at the back-off point it
 * starts waiting, and in the nest it is home and the first hunt zone is armed again.
 */
#include "antagonist/spider/zones.h"

#include "antagonist/spider/spider.h"
#include "daycycle/capture.h"

namespace antagonist {
namespace {

bool isSpider(const Collider& collider) {
    return collider.tag() == tags::spider;
}

spiderControll& spiderOf(const Ref<SceneObject>& spider) {
    return spider->get<spiderControll>();
}

/// He is out of its reach: unless it is biting or has not yet left the nest, it walks off to the back-off point.
void giveUp(spiderControll& spider, SceneObject& backOff) {
    if (spider.SpiderBitePlayer || spider.spiderInNest) return;
    spider.huntPlayer = false;
    spider.spiderResetNow = true;
    // SpiderBackoff switches its own zone off on arrival, so it must be switched on for each
    // retreat, or nothing would stop the spider there.
    backOff.setActive(true);
}

}  // namespace

void spiderTrigger::onTriggerEnter(Collider& other) {
    auto& spider = spiderOf(Spider);
    // spiderInNest stays true until the first walking frame, so leaving again before that does not
    // call the hunt off.
    if (isPlayer(other) && !spider.SpiderBitePlayer) spider.huntPlayer = true;
}

void spiderTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) giveUp(spiderOf(Spider), *spiderbackOfPoint);
}

void playerLeaveSpider::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) giveUp(spiderOf(Spider), *spiderbackOfPoint);
}

void spiderHuntPlayer::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || spiderOf(Spider).SpiderBitePlayer) return;
    largeTrigger->setActive(true);
    startTrigger->setActive(false);
}

/// Every time that he walks in, even while the bite is already under way.
void spiderHitPlayer::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    auto& spider = spiderOf(Spider);
    spider.huntPlayer = false;
    spider.playerDead();
    // Set even when playerDead returns early because the spider is dead or already biting.
    Player->get<daycycle::playerCaught>().spiderBitePlayer = true;
}

void spiderFoodTrigger::onTriggerEnter(Collider& other) {
    if (!isSpider(other)) return;
    auto& spider = spiderOf(Spider);
    // The walk must end before the meal: with foodTime still set, it would go on stepping toward
    // the plate while eating.
    spider.foodTime = false;
    spider.idle();
    spider.spiderStartEat = true;
}

void SpiderBackoff::onTriggerEnter(Collider& other) {
    if (!isSpider(other)) return;
    auto& spider = spiderOf(Spider);
    spider.spiderResetNow = false;
    // Starts the wait of backoffSeconds, after which the spider's own step sends it home.
    spider.spiderBackoff = true;
    spider.foodTime = false;
    spider.idle();
    self().setActive(false);
}

void resetSpider::onTriggerEnter(Collider& other) {
    if (!isSpider(other)) return;
    auto& spider = spiderOf(Spider);
    spider.spiderInNest = true;
    // Dropping foodTime as well keeps it from setting out for the plate again as soon as it is
    // home.
    spider.spiderRunToNest = spider.foodTime = false;
    spider.idle();
    SpiderTrigger1->setActive(true);
    SpiderTrigger2->setActive(false);
    spiderbackOfPoint->setActive(false);
}

}  // namespace antagonist
