/*
 * Casts a ray from the player's view in each frame while he is free, and answers by the tag of
 * what it hits: first as an item, then as something to use an item on, then as a special case. The
 * button sets `pickUp`, and the branch that acts on the press takes it back. Hints run on a timer
 * of their own here, apart from the one in the inventory.
 */
#include "player/items/pick_up.h"

#include "platform/application.h"
#include "player/items/item_table.h"

namespace player {

void PickUp::onFrame() {
    if (playerTaken) {
        pickUpButton->setActive(false);
    } else {
        lookAhead();
    }
    if (runsOut(textTimerOnOff, textTimer, frameTime())) inventory().NoText();
}

void PickUp::lookAhead() {
    const auto hit = app().physics().raycast(SeeRay->position(), SeeRay->forward(), reach, layerMask);
    if (!hit) return inventory().NoObjectText();

    SceneObject& target = hit->collider->self();
    if (const auto item = itemTagged(target.tag())) return answerItem(*item, target);
    if (answerUse(target)) return audio();
    answerOther(target);
}

bool PickUp::answerUse(SceneObject& target) {
    for (const auto uses : {lockUses(), mechanismUses()}) {
        const auto use = std::ranges::find(uses, target.tag(), &Use::tag);
        if (use == uses.end()) continue;

        mittenRing->setActive(true);
        // The fuel filler has a button of its own.
        if (use->needs != Item::gascan) pickUpButton->setActive(true);
        // Looking alone ends here, with the ring shown; the target still counts as answered, so
        // the later branches do not hide it.
        if (!takePress()) return true;

        // A use that needs an item must also name a hint, which is dereferenced without a test.
        // `playSound` keeps a second action from starting until `audio` clears it.
        if (use->needs && !inventory().holds(*use->needs)) {
            showHint(*(this->*use->hint));
            if (use->refusal) sound(this->*use->refusal);
        } else if (use->action && !std::exchange(playSound, true)) {
            (this->*use->action)(target);
        }
        return true;
    }
    return false;
}

void PickUp::answerOther(const SceneObject& target) {
    if (target.tag() == "tavelbitar") {
        answerPainting();
    } else if (target.tag() == "prisondoorlocked") {
        mittenRing->setActive(false);
        // Throws away a waiting press, which would otherwise act on the next usable thing he looks
        // at.
        pickUp = false;
    } else if (target.tag() == "smalldoorLocked") {
        pickUpButton->setActive(false);
        RemoteControlText->setActive(false);
    } else {
        inventory().NoObjectText();
    }
}

void PickUp::offer() {
    pickUpButton->setActive(true);
    mittenRing->setActive(true);
}

void PickUp::showHint(SceneObject& hint) {
    inventory().NoText();
    textTimer = 0;
    addHint(hint);
}

// Leaves the count alone: at 2.5 seconds the added hint shows for about half a second, where
// `showHint` would give it three.
void PickUp::addHint(SceneObject& hint) {
    hint.setActive(true);
    textTimerOnOff = true;
}

void SeeObjects::onStart() {
    btn1->onClick([this] { handHolder->get<PickUp>().pickUp = true; });
}

}  // namespace player
