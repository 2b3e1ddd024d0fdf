#include "antagonist/spider/hatch.h"

#include "antagonist/spider/spider.h"

namespace antagonist {

void shootSpiderButton::onTriggerEnter(Collider& other) {
    if (other.tag() == boltTag) strike(true);
}

void shootSpiderButton::strike(bool byBolt) {
    if (buttonShot) return;
    auto& creature = spider->get<spiderControll>();
    if (creature.spiderInNest) {
        closeHatch();
        for (const auto& object :
             {spider, spiderTrigger1, spiderTrigger2, leaveTrigger, foodPos, spiderNestpos, shootbutton}) {
            object->setActive(false);
        }
        return;
    }
    // Caught in the middle of a bite, the target can still be struck later.
    if (creature.SpiderBitePlayer) return;
    closeHatch();
    spiderNestpos->setLocalPosition(movedNest);
    spiderStartpos->setLocalPosition(movedStart);
    creature.huntPlayer = true;
    creature.foodTime = false;
    spiderTrigger1->setActive(false);
    spiderTrigger2->setActive(false);
    // After a shot the door's zone still calls the hunt off; after a bolt nothing does.
    if (byBolt) leaveTrigger->setActive(false);
}

void shootSpiderButton::closeHatch() {
    buttonShot = true;
    luckaAnim->get<ClipAnimation>().play(closeClip);
    luckaAnim->get<AudioPlayer>().playOneShot(luckaFaller);
}

}  // namespace antagonist
