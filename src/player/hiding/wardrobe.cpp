/*
 * Shuts the player in the wardrobe and lets him out again. The zone plays both closing clips, arms
 * both watchers and calls setShutIn(true). From then on a watcher that finds its own leaf's
 * opening clip playing opens the other leaf and calls setShutIn(false). The button just plays leaf
 * V's clip, so it relies on that leaf's watcher for the rest.
 */
#include "player/hiding/wardrobe.h"

#include "antagonist/merovel/merovel.h"
#include "house/use/open_doors.h"
#include "player/body/controller.h"

namespace player {

void WardrobeParts::setShutIn(bool shutIn) const {
    doorButton->setActive(shutIn);
    doorV->setTag(shutIn ? wardrobeLeafV.closedTag : wardrobeLeafV.openTag);
    doorH->setTag(shutIn ? wardrobeLeafH.closedTag : wardrobeLeafH.openTag);
    if (nos) nos->get<antagonist::AIfollow>().playerHiding = shutIn;
    // A capture holds him still wherever it finds him, and the wardrobe opening on him then is no way out.
    if (player->get<house::openDoors>().playerTaken) return;
    auto& legs = player->get<FPSControllerNEW>();
    legs.forwardSpeed = shutIn ? 1 : 8;
    legs.sidestepSpeed = shutIn ? 1 : 6;
}

void triggerCloseGarderobdoor::onPlayerEnter() {
    doorV->get<ClipAnimation>().play(wardrobeLeafV.closeClip);
    doorH->get<ClipAnimation>().play(wardrobeLeafH.closeClip);
    for (const auto& leaf : {doorV, doorH}) leaf->get<WardrobeWatcher>().doorsClosed = true;
    setShutIn(true);
    app().audio().playAtPoint(gardeDoorsClose, self().position());
}

// Fires once for each shutting. Opening the other leaf can set off its watcher in turn, which
// writes the same state again; the sound is left to V's watcher, so that it is not doubled.
bool WardrobeWatcher::watch(const house::Motion& own, SceneObject& otherLeaf, const house::Motion& other) {
    if (!doorsClosed || !get<ClipAnimation>().isPlaying(own.openClip)) return false;
    doorsClosed = false;
    otherLeaf.get<ClipAnimation>().play(other.openClip);
    setShutIn(false);
    return true;
}

void IfgarderobDoorOpens::onFrame() {
    if (watch(wardrobeLeafV, *gardeDoorH, wardrobeLeafH)) app().audio().playAtPoint(gardeDoorsOpen, self().position());
}

void WardrobeButton::onStart() {
    get<Button>().onClick([self = Ref(*this)] { self->open(); });
}

void WardrobeButton::onFrame() {
    if (player->get<house::openDoors>().playerTaken) open();
}

}  // namespace player
