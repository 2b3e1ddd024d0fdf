/*
 * Runs the view from under each bed and the bed's share of the hide button. The bed's number picks
 * its row in the table below and its name in bedViewNames. While lookAtVorma is set, BedView turns
 * the view to her and keeps the look script off, until lookAway() hands it back.
 */
#include "player/hiding/beds.h"

#include "antagonist/vorma.h"
#include "common/turning.h"
#include "daycycle/sound/sound_bank.h"
#include "player/body/look.h"

namespace player {
namespace {

using antagonist::EnemyAIVorma;

constexpr struct {
    bool EnemyAIVorma::*occupied;
    float comeOutYaw;
} beds[] = {
    {&EnemyAIVorma::hidingUnderBed1, 90},
    {&EnemyAIVorma::hidingUnderBed2, 0},
    {&EnemyAIVorma::hidingUnderBed3, -90},
};

}  // namespace

void BedView::onStart() {
    self().setLocalEulerAngles({0, bedViewYaw, 0});
    playerStop = findByName(bedViewNames[bed_]);
    playerStopscript = Ref<ScriptComponent>(playerStop->get<CameraFollowExample>());
}

void BedView::onFrame() {
    if (!lookAtVorma) return;
    faceVormaBed();
    playerStopscript->setEnabled(false);
}

void BedView::faceVormaBed() {
    const Vec3 toHer = vorma->position() - self().position();
    // One frame's step is speed times frame time: at 2 radians a second, 0.04 in a frame of 0.02
    // s.
    self().setRotation(lookRotation(swingToward(self().forward(), toHer, speed * frameTime())));
}

void BedView::lookAway() {
    lookAtVorma = false;
    playerStopscript->setEnabled(true);
    self().setLocalEulerAngles({0, bedViewYaw, 0});
}

// The base is built before bed_ is set, so the table is read by the parameter.
BedButton::BedButton(int bed) : HideButton({.view = bedViewYaw, .comeOut = beds[bed].comeOutYaw}), bed_(bed) {}

void BedButton::setOccupied(bool occupied, EnemyAIVorma& brain) {
    underBed->setActive(occupied);
    brain.playerHidingUnderBed = brain.*beds[bed_].occupied = occupied;
    auto& sounds = soundHolder->get<daycycle::soundEffects>();
    if (occupied) {
        sounds.underBed();
    } else {
        sounds.fromBed();
    }
}

}  // namespace player
