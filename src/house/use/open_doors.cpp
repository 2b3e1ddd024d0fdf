/*
 * Turns a press of the open button into a clip on the door that a ray from the player strikes. The
 * struck object's tag is sought among the doors that open, then among those that only rattle, and
 * anything else goes to answerMechanism. The button's handler merely sets openTheDoor and clears
 * playSound; the frame code reads both and ends the press. Hint texts run on a timer of their own,
 * which goes on while playerTaken is set.
 */
#include "house/use/open_doors.h"

#include "house/doors/motions.h"

namespace house {
namespace {

constexpr float reach = 4, hintSeconds = 3;

constexpr const Motion* openedByHand[] = {
    &motions::innerDoor,     &motions::smallDoor,       &motions::hallGlassRight,
    &motions::hallGlassLeft, &motions::diningGlassLeft, &motions::diningGlassRight,
    &motions::fridge,        &motions::kitchenDoor1,    &motions::kitchenDoor2,
    &motions::loda1,         &motions::loda2,           &motions::wardrobe,
    &motions::bootLid,       &motions::bonnet,
};

constexpr struct {
    std::string_view tag, clip;
} rattles[] = {
    {lockedTags::innerDoor, rattleClips::innerDoor},
    {lockedTags::steelDoor, rattleClips::innerDoor},
    {lockedTags::smallDoor, rattleClips::smallDoor},
};

}  // namespace

void openDoors::onFrame() {
    if (playerTaken) {
        hideButton();
    } else {
        lookAhead();
    }
    timeHint();
}

void openDoors::lookAhead() {
    // This comes before the ray is cast: a press that has already set its door going must not also
    // open whatever the ray strikes now.
    if (pressedDoor_ && pressedDoor_->tag() != pressedTag_) openTheDoor = false;
    if (!openTheDoor) pressedDoor_ = {};
    const auto hit = app().physics().raycast(doorRay->position(), doorRay->forward(), reach, layerMask);
    if (!hit) return endPress();
    if (SceneObject& object = hit->collider->self(); !answerDoor(object)) answerMechanism(object);
}

/// A press on a door lasts until its watcher has seen the clip and made it "Untagged".
bool openDoors::answerDoor(SceneObject& hit) {
    for (const Motion* motion : openedByHand) {
        const bool open = hit.tag() == motion->openTag;
        if (!open && hit.tag() != motion->closedTag) continue;
        if (offer()) {
            if (open && motion == &motions::loda2) openTheDoor = false;
            // While the press is pending this runs again in each frame that finds the door with
            // its resting tag; play ignores a clip that is already playing.
            hit.get<ClipAnimation>().play(open ? motion->closeClip : motion->openClip);
            pressedDoor_ = Ref(hit);
            pressedTag_ = open ? motion->openTag : motion->closedTag;
        }
        return true;
    }
    for (const auto& [tag, clip] : rattles) {
        if (hit.tag() != tag) continue;
        if (offerOnce()) hit.get<ClipAnimation>().play(clip);
        return true;
    }
    return false;
}

void openDoors::timeHint() {
    if (!textTimerOnOff) return;
    textTimer += frameTime();
    if (textTimer <= hintSeconds) return;
    textTimerOnOff = false;
    textTimer = 0;
    needCarkeyText->setActive(false);
    garageportLockedText->setActive(false);
}

bool openDoors::offer() {
    openDoorButton->setActive(true);
    return openTheDoor;
}

bool openDoors::offerOnce() {
    // The press stays pending after a rattle, so playSound is what keeps the clip from being asked
    // for again in each frame.
    if (!offer() || playSound) return false;
    playSound = true;
    return true;
}

void openDoors::endPress() {
    hideButton();
    openTheDoor = false;
}

void openDoors::useUp(SceneObject& hit) {
    hit.setTag(untagged);
    endPress();
}

void openDoors::showHint(SceneObject& text) {
    text.setActive(true);
    // A hint shown 2 seconds into another's time starts the 3 seconds anew, and timeHint then
    // hides both texts together.
    textTimer = 0;
    textTimerOnOff = true;
}

void pressOpenDoor::onStart() {
    btn1->onClick([this] { TaskOnClick(); });
}

void pressOpenDoor::TaskOnClick() {
    auto& hands = doorScriptHolder->get<openDoors>();
    hands.openTheDoor = true;
    hands.playSound = false;
}

}  // namespace house
