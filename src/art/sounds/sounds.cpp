/*
 * Gathers the recipes of the sound library into one flat vector by calling the builders and
 * appending what they return. A sound that is not named in all() is missing from the result,
 * however complete its builder is, so a new builder needs an entry here. Builders of a single
 * recipe stand together in braces, while those that return several takes are passed to list on
 * their own. The result keeps the order of the calls, and nothing here looks for a recipe that is
 * listed twice.
 */
#include "art/sounds/sounds.h"

#include "art/sounds/car.h"
#include "art/sounds/merovel.h"

namespace art::sounds {

std::vector<platform::SoundRecipe> all() {
    std::vector<platform::SoundRecipe> catalogue;
    // A braced group becomes a temporary vector, and a vector of takes binds as it is. The recipes
    // are copied into the catalogue, so the temporary may die at the end of its statement.
    const auto list = [&catalogue](const std::vector<platform::SoundRecipe>& recipes) {
        catalogue.insert(catalogue.end(), recipes.begin(), recipes.end());
    };

    // The elements of a braced list are evaluated left to right, so the recipes end up in the
    // order in which they read.
    list({crouch(), standUp(), crawlUnderBed(), crawlFromBed(), getOutOfBed(), getIntoCoffin(), getOutOfCoffin(),
          getIntoCar(), getOutOfCar(), windowClimb(), fallWind(), fatalLanding(), hardLanding(), waterSplash(),
          playerHurt(), batBlow()});
    // These return vectors, which cannot stand as elements in a braced group of single recipes.
    list(stepsOnBoards());
    list(stepsSticky());
    list(stepsOnGravel());
    list(stepsInWater());

    // Each voice adds the same four sounds, so three voices would give 12 recipes.
    for (int index = 0; index < doorVoiceCount; ++index) {
        // The cast relies on the voices being numbered from 0 without gaps. A voice numbered at or
        // above doorVoiceCount is left out, with all four of its sounds.
        const auto voice = DoorVoice(index);
        list({doorOpen(voice), doorClose(voice), doorRattle(voice), doorUnlock(voice)});
    }
    // These take no voice, so they stand outside the loop and are added once.
    list({doorSmash(), exitDoorOpen(), wardrobeOpen(), wardrobeClose(), oldWardrobeOpen(), oldWardrobeClose(),
          fridgeDoor(), kitchenCabinetDoor(), glassCabinetDoor(), drawerOut(), drawerIn(), lockerBang(), lockerOpen(),
          bootOpen(), bootClose(), bootLocked(), bonnetOpen(), bonnetClose()});

    list({cellDoorSlam(), alarmBeep()});

    list({microwaveDoor(),      fingersInFan(),       guillotineDrop(),   guillotineChop(),   hiddenButton(),
          secretDoorSlide(),    bookshelfSlide(),     garageDoorOpen(),   rustyMetalWrench(), heaterSwitch(),
          saunaBar(),           crowAttack(),         cageDoor(),         gratingDrag(),      floorGivesWay(),
          picturePiecePlaced(), remoteClick(),        iceBreak(),         bearTrapSnap(),     bearTrapSet(),
          generatorStart(),     generatorRunning(),   slidePlateUnlock(), remoteLockOpens(),  tunnelHatchSwings(),
          screwTurnsOut(),      pressurePlateClick(), stoneDoorSlide(),   toyCupboardOpens(), winchCreak(),
          fanRunning(),         fanStops(),           bookWallSlide()});
    // The grouping only helps the reader: list keeps no mark of where one group ends and the next
    // begins.
    list({steamHiss(), saunaBarKnockedOff()});
    list({crowMutters(), crowShotAt(), crowPecking(), crowWingBeats()});

    list({freezeTrapFires(), gasCanBlast(), tripwireBell()});

    list({bearTrapOnFloor(), livingTrapOnFloor(), livingTrapSnap(), livingTrapBreath(), bearTrapPriedOpen(),
          livingTrapPriedOpen()});

    list({melonPlaced(), slidOntoAxle(), boltTightened(), meatPlaced(), seedPoured()});

    list({petrolPouring(), shutterRammed(), benchRammed(), breakingOut()});

    list({crossbowShoot(), crossbowLoad(), shotgunFire(), shotgunLoad(), shotgunTakenEmpty(), shotgunTakenLoaded(),
          pepperSprayHiss()});

    list({houseBed(), atticBed(), cellarBed(), tunnelBed(), oldWingBed(), yardBed(), nightSound(), forest(), crickets(),
          clockTick(), fridgeHum(), drip()});

    list({caught(), caughtInNightmare(), caughtUnderBed(), mannequinTurns(), scaryRecord(), dayStart(), splashSting(),
          menuClick(), optionsClick(), menuBearTrap()});
    list({batsBurst(), boardSprings(), skullKnocks(), skullSplashes(), faceFlashes(), headFliesAtHim()});

    // The score goes into the same catalogue as the effects, as recipes of the same type.
    list({menuTheme(), teddyMusic(), houseDrones(), nightmareDrones(), huntMusic(), escapeMusic(), gameOverMusic(),
          endingMusic()});

    list({vormaBreath(), vormaHumming(), vormaCackle(), vormaHurt(), vormaFalls(), vormaShatters()});
    list(vormaLaughs());
    list(vormaMutters());
    list(vormaHeelSteps());
    list(vormaDragSteps());
    list(vormaSteps());
    list(vormaStepsOnGravel());
    list(vormaSeesPlayer());
    list(vormaStrikes());

    // The squeaks come as two takes and the other rat sounds as one recipe each, so the rats add
    // five.
    list(ratSqueaks());
    list({ratBites(), ratShrieks(), ratClaws()});
    list({merovelBreathSlow(), merovelBreathFast(), merovelHurt(), merovelFrozen(), merovelSighting(),
          merovelSwordHit(), merovelScream(), merovelSwordSwing(), merovelPain(), merovelDeath(), merovelStepsPatrol(),
          merovelStepsChase()});
    list({spiderSees(), spiderBites(), spiderDies(), spiderHatchFalls()});

    list({pickUp(),      pickUpKey(),          pickUpCrossbow(),   pickUpTeddy(),    pickUpPetrolCan(),
          cutCable(),    padlockOpens(),       plankPriedOff(),    exitDoorLocked(), safeLocked(),
          safeOpens(),   weaponCabinetOpens(), cameraSmashed(),    cameraAlarm(),    batteryPlaced(),
          leverPulled(), specialLockOpens(),   specialDoorOpens(), boltDrawn(),      lockMotor()});

    list({furnitureLands(),   woodLands(),  plankLands(),     cardboardLands(),  bookLands(),
          softThingLands(),   toolLands(),  heavyIronLands(), keyLands(),        dartLands(),
          candlestickLands(), tinLands(),   bottleLands(),    plateLands(),      chinaBreaks(),
          glassBreaks(),      stoneLands(), chairLands(),     coatStandLands(),  crateLands(),
          mannequinLands(),   gateLands(),  ironBarLands(),   propKnockedLoose()});
    // With the 24 single recipes above, the five creaks and the three paintings bring the props to
    // 32.
    list(floorCreaks());
    list(paintingLands());

    list({cellarFilm(), guillotineDread(), guillotineExecution(), carEngineStart(), carEngineIdle(), carEngineStop(),
          carReverse(), carForward(), carCrash(), vormaGloats(), heightWind(), overTheEdge(), vormaBehind(),
          shovedOff(), landingInTraps(), watchedFromTheHouse()});

    // list refers to this local vector, so it must not outlive the function; the vector itself is
    // moved out or built in place, not copied.
    return catalogue;
}

}  // namespace art::sounds
