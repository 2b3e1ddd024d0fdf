/*
 * Lets the player refuel the car. Each frame a ray from doorRay decides whether the pouring
 * controls show; while the button's own script holds playerHoldButton up, the level rises. At a
 * full bar the car's fuelOK is set and the filler destroyed, which leaves the ray nothing to pour
 * into.
 */
#include "house/car/fuel.h"

#include "house/car/readiness.h"
#include "platform/application.h"
#include "player/items/inventory.h"

namespace house {
namespace {

constexpr float reach = 4, tankfulsPerSecond = 0.1f;

}  // namespace

void fillingFuel::onFrame() {
    if (noMoreFill) return;
    if (playerTaken) return lookAway();
    const auto hit = app().physics().raycast(doorRay->position(), doorRay->forward(), reach, layerMask);
    if (!hit || hit->collider->tag() == tags::floor || hit->collider->tag() == untagged) return lookAway();
    if (hit->collider->tag() != "fueltankPlace") return;
    // Without the can, the pick-up button tells him what he needs.
    if (!gameController->get<player::InventoryController>().havegascan) return pickUpButton->setActive(true);

    showControls(true);
    fillingGasSoundHolder->setActive(playerHoldButton);
    if (playerHoldButton) pourInto(hit->collider->self());
}

void fillingFuel::showControls(bool shown) {
    fillFuelButton->setActive(shown);
    fillFuelMeter->setActive(shown);
}

void fillingFuel::lookAway() {
    showControls(false);
    // The hold ends with the look, so that pouring does not resume until the button is pressed
    // again.
    playerHoldButton = false;
    fillingGasSoundHolder->setActive(false);
}

void fillingFuel::pourInto(SceneObject& filler) {
    auto& cap = tanklockAnim->get<ClipAnimation>();
    if (!std::exchange(tanklockAnimPlayed, true)) cap.play("tanklockOpen");
    // Scaled by frame time: a frame of 0.02 s adds 0.002, and an empty tank takes ten seconds at
    // any frame rate.
    fillFuealBar->setFillAmount(fillFuealBar->fillAmount() + tankfulsPerSecond * frameTime());
    if (fillFuealBar->fillAmount() < 1) return;

    gameController->get<checkTheCar>().fuelOK = true;
    showControls(false);
    filler.destroy();
    cap.play("tanklockClose");
    fillingGasSoundHolder->setActive(false);
}

}  // namespace house
