/*
 * Places two HUD pictures each frame, turns the boarded door into an ordinary closed one once both
 * planks are broken, and lets the player, but nothing else, pass through the planks' solid
 * colliders.
 */
#include "house/doors/boarded_door.h"

#include "house/doors/motions.h"
#include "platform/physics/physics.h"
#include "platform/ui/widget.h"

namespace house {
namespace {

void placeAcross(SceneObject& picture, float share) {
    picture.get<UiRect>().placement.anchor.x = share;
}

}  // namespace

void haveObjects::onFrame() {
    const bool both = handleOK && ironKlumpOK;
    // Side by side, the pictures stand at 0.44 and 0.56 of the width.
    placeAcross(*ironKlumpBild, both ? 0.5f - apart : 0.5f);
    placeAcross(*handleBild, both ? 0.5f + apart : 0.5f);
    if (brakedPlanka1 && brakedPlanka2) doorTag();
}

void haveObjects::doorTag() {
    // onFrame calls this in every frame after both planks are broken; the flag keeps it from
    // overwriting a tag that the door takes later.
    if (std::exchange(plankaDoorTag, true)) return;
    plankaDoorHolder->setTag(motions::oldDoor.closedTag);
    crowbarBild->setActive(false);
}

void plankaHitSpot::onTriggerEnter(Collider& other) {
    for (const auto& component : self().components()) {
        auto* own = dynamic_cast<Collider*>(component.get());
        if (own && !own->isTrigger()) app().physics().ignoreCollision(*own, other, isPlayer(other));
    }
}

}  // namespace house
