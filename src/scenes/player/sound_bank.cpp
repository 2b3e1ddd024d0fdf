/*
 * Makes the object that holds the shared sound effects and fills it from one table. Each row pairs
 * a clip field of the bank with the function that gives its recipe; buildSoundBank walks the rows,
 * loads each recipe and stores the clip in its field.
 */
#include "scenes/player/sound_bank.h"

#include "art/sounds/sounds.h"
#include "daycycle/sound/sound_bank.h"

namespace scenes {
namespace {

using namespace platform;
using Bank = daycycle::soundEffects;
namespace sounds = art::sounds;

// The fields are pointers to members, so a new sound takes one row here and no change to the loop.
// A field without a row is left as the bank's own construction made it.
constexpr struct {
    SoundClip Bank::*field;
    SoundRecipe (*recipe)();
} contents[] = {
    {&Bank::PCaught, sounds::caught},
    {&Bank::PCaughtNightmare, sounds::caughtInNightmare},
    {&Bank::exitDoorOpen, sounds::exitDoorOpen},
    {&Bank::playerHit, sounds::batBlow},
    {&Bank::hukaSig, sounds::crouch},
    {&Bank::stand, sounds::standUp},
    {&Bank::bedNer, sounds::crawlUnderBed},
    {&Bank::bedUpp, sounds::crawlFromBed},
    {&Bank::manakin, sounds::mannequinTurns},
    {&Bank::crossbowShoot, sounds::crossbowShoot},
    {&Bank::crossbowLoad, sounds::crossbowLoad},
    {&Bank::inCoffin, sounds::getIntoCoffin},
    {&Bank::OutCoffin, sounds::getOutOfCoffin},
    {&Bank::landSound, sounds::fatalLanding},
    {&Bank::landBRSound, sounds::hardLanding},
    {&Bank::fallFloor, sounds::floorGivesWay},
    {&Bank::placeTavelbit, sounds::picturePiecePlaced},
    {&Bank::gunShot, sounds::shotgunFire},
    {&Bank::inCar, sounds::getIntoCar},
    {&Bank::outCar, sounds::getOutOfCar},
    {&Bank::shotgunLoad, sounds::shotgunLoad},
    {&Bank::shotgunEmpty, sounds::shotgunTakenEmpty},
    {&Bank::pickUpLoaded, sounds::shotgunTakenLoaded},
    {&Bank::remoteSound, sounds::remoteClick},
};

}  // namespace

SceneObject& buildSoundBank(Scene& scene) {
    SceneObject& object = scene.create(common::names::soundBank);
    object.add<daycycle::ListenerRider>();
    auto& bank = object.add<Bank>();
    // The recipe function is called only here, once per row for each bank built.
    for (const auto& [field, recipe] : contents) bank.*field = scene.load(recipe());
    return object;
}

}  // namespace scenes
