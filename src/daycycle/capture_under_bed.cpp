/*
 * Ends the day by a fixed timetable of 6.8 seconds. The screen goes black, the ambience fades, and
 * in the dark he is taken out from under the bed, stood beside it for a moment and then sent home
 * together with her. The steps shared with the other ending, and the start of the next morning,
 * come from DayEnding.
 */
#include "daycycle/capture_under_bed.h"

#include "antagonist/vorma.h"
#include "daycycle/sound/ambience.h"
#include "daycycle/switching.h"
#include "player/body/crouch.h"
#include "player/hiding/beds.h"
#include "player/items/inventory.h"
#include "player/items/pick_up.h"

namespace daycycle {
namespace {

using Part = Ref<SceneObject> playerCaughtUnderBed::*;

// The entries are pointers to members, so one constant table can name fields of an object that
// does not exist yet; clearBeds applies them to its own object with this->*.
constexpr struct {
    Part rig, view, button;
} beds[] = {
    {&playerCaughtUnderBed::bedCam1Holder, &playerCaughtUnderBed::bedCam1, &playerCaughtUnderBed::bedButton1},
    {&playerCaughtUnderBed::bedCam2Holder, &playerCaughtUnderBed::bedCam2, &playerCaughtUnderBed::bedButton2},
    {&playerCaughtUnderBed::bedCam3Holder, &playerCaughtUnderBed::bedCam3, &playerCaughtUnderBed::bedButton3},
};

}  // namespace

TimedRoutine playerCaughtUnderBed::EndDayUnderBed() {
    mittPrick->setActive(false);
    co_await seconds(1.7f);
    silenceMusic();
    blackScreenTexture->crossFadeOpacity(1, 0.2f);
    co_await seconds(2);
    soundHolder2->get<backgroundSound>().fadeDown = true;
    co_await seconds(3);

    clearBeds();
    standBesideBed();
    // Keeps him active for a moment with playerTaken and dropObject raised, before he is switched
    // off below.
    co_await seconds(0.1f);

    setTaken(false);
    // She runs this routine, and this call switches her off, which ends her routines. No wait may
    // follow, or the rest would not run.
    sendBothHome();
    hideControls(0.5f);
    switchAll(false, {dropButton, spraySoundholder});
    clearBeds();
    auto& brain = Vorma->get<antagonist::EnemyAIVorma>();
    brain.vormaLookUnderBed = brain.playerHidingUnderBed = false;
    brain.hidingUnderBed1 = brain.hidingUnderBed2 = brain.hidingUnderBed3 = false;
    beginNextDay();
}

void playerCaughtUnderBed::clearBeds() {
    allBedButtons->setActive(true);
    for (const auto& bed : beds) {
        if (const auto& rig = this->*bed.rig; rig->isOn()) {
            (this->*bed.view)->get<player::BedView>().lookAway();
            rig->setActive(false);
        }
        if (const auto& button = this->*bed.button; button->isOn()) {
            button->get<player::HideButton>().PlayerHiding = false;
            button->setActive(false);
        }
    }
}

/// He stands for a moment, behind the black screen, where he crawled in, and drops what he held.
void playerCaughtUnderBed::standBesideBed() {
    Player->setActive(true);
    playerHukaKnapp->get<player::playerCrawl>().standUp();
    setTaken(true);
    levelLook();
    playerCam->setLocalEulerAngles(Vec3(0));
    PickUpHolder->get<player::PickUp>().dropObject = true;
    get<player::InventoryController>().CheckInventory();
}

}  // namespace daycycle
