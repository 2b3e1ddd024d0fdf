/*
 * Answers presses on the things that take an item or a tool: screws, cogwheels, the winch, car
 * parts, plates and the bookshelf. mechanismUses maps tags to handlers as lockUses does for locks.
 * A handler shows the fitted object, uses up the item where it stays behind, and sets a flag on
 * the mechanism concerned, such as checkTheCar or giljotinTrigger. Tools such as the wrench and
 * the screwdriver are not used up.
 */
#include "antagonist/creatures/crow.h"
#include "antagonist/spider/spider.h"
#include "antagonist/vorma.h"
#include "daycycle/morning.h"
#include "house/car/readiness.h"
#include "house/mechanisms/guillotine.h"
#include "house/mechanisms/screw_plates.h"
#include "house/mechanisms/well.h"
#include "player/items/pick_up.h"
#include "player/items/targets.h"

namespace player {

using namespace targets;
using house::checkTheCar;

std::span<const PickUp::Use> PickUp::mechanismUses() {
    using P = PickUp;
    // Static because the returned span refers to it. Rows without an item leave the check to their
    // handler, and the row with a null handler supplies just an item and a hint.
    static constexpr Use uses[] = {
        {"bluekabelvind", &P::cutFanCable, Item::avbitare, &P::NeedAvbitarTongText},
        {"plankavind", &P::pryAtticPlank, Item::hammare, &P::NeedhammerText},
        {"screw1", &P::undoKitchenScrew, Item::screwdriver, &P::NeedscrewdriverText},
        {"screw2", &P::undoKitchenScrew, Item::screwdriver, &P::NeedscrewdriverText},
        {"screwout1", &P::undoYardScrew, Item::screwdriver, &P::NeedscrewdriverText},
        {"screwout2", &P::undoYardScrew, Item::screwdriver, &P::NeedscrewdriverText},
        {"screwout3", &P::undoYardScrew, Item::screwdriver, &P::NeedscrewdriverText},
        {"screwout4", &P::undoYardScrew, Item::screwdriver, &P::NeedscrewdriverText},
        {"giljocutarea", &P::layMelon, Item::melon, &P::cutThingsHereText},
        {"stortkugg", &P::mountCogwheel},
        {"brunn", &P::fitCrank, Item::brunnsvev, &P::NeedWinchhandleText},
        {"topplocksskruv", &P::tightenHeadScrew, Item::wrench, &P::NeedWrenchText},
        {"topplockPlace", &P::fitCylinderHead, Item::topplock, &P::NeedEnginePartText},
        {"carbatteryPlace", &P::fitCarBattery, Item::carbattery, &P::NeedCarBatteryText},
        {"fueltankPlace", nullptr, Item::gascan, &P::NeedGasolineText},
        {"sparkplugPlace", &P::fitSparkPlug, Item::sparkplug, &P::NeedSparkPlugText},
        {"platevind", &P::layMeat, Item::meat, &P::emptyPlateText},
        {"bookplace", &P::shelveBook, Item::book, &P::MaybePutSomethingHereText},
        {"birdseedplate", &P::fillBowl, Item::birdSeed, &P::emptyBowlText},
    };
    return uses;
}

// Once all the pieces are in place the painting offers nothing, and the button and ring are hidden
// in case they still show from before. Until then a press only gives the hint.
void PickUp::answerPainting() {
    if (gameController->get<daycycle::startNewDay>().allaTavelbitarOnPlace) {
        pickUpButton->setActive(false);
        mittenRing->setActive(false);
        return;
    }
    offer();
    if (takePress()) addHint(*missinTavelbitarText);
}

void PickUp::cutFanCable(SceneObject&) {
    sound(klippKabel);
    fan->get<ClipAnimation>().stop("FanSpinn");
    fanCollider->setActive(false);
    KabelVind->destroy();
    avklipptKabelVind->setActive(true);
}

void PickUp::pryAtticPlank(SceneObject& plank) {
    letFall(plank);
    sound(taBortPlanka);
    // A new tag instead of none: the plank drops out of this table but can still be told apart by
    // its tag.
    plank.setTag("plankawalk");
}

void PickUp::undoKitchenScrew(SceneObject& screw) {
    auto& plate = skruvPlatta->get<house::skruvplatta>();
    // Read before retire clears the tag; the flag and the routine below both depend on it.
    const bool first = screw.tag() == "screw1";
    play(screw, first ? "Screw1Open" : "Screw2Open");
    retire(screw);
    (first ? plate.skruv1 : plate.skruv2) = true;
    startRoutine(first ? plate.Screw1Bort() : plate.Screw2Bort());
}

void PickUp::undoYardScrew(SceneObject& screw) {
    using Plate = house::skruvplattaOutside;
    // Row order matters, because the last digit of the tag picks the row.
    const std::pair<bool Plate::*, TimedRoutine (Plate::*)()> screws[] = {
        {&Plate::skruv1, &Plate::Screw1Bort},
        {&Plate::skruv2, &Plate::Screw2Bort},
        {&Plate::skruv3, &Plate::Screw3Bort},
        {&Plate::skruv4, &Plate::Screw4Bort},
    };
    // "screwout3" ends in '3', and '3' - '1' is 2, the third row. The tags in the table end in 1
    // to 4, which keeps the index within 0 to 3; a fifth screw needs a row here too. The lookup
    // has to come before retire, which replaces the tag.
    const auto [isOut, removal] = screws[screw.tag().back() - '1'];
    auto& plate = skruvPlattaOutside->get<Plate>();
    play(screw, "ELscrew");
    retire(screw);
    plate.*isOut = true;
    startRoutine((plate.*removal)());
}

// The common ending for the melon, the cogwheels and the crank. The car parts go through
// fitCarPart, which leaves dropObject and the ring alone.
void PickUp::leaveInPlace(Item item, const SoundClip& clip) {
    sound(clip);
    inventory().useUp(item);
    dropObject = false;
    mittenRing->setActive(false);
}

void PickUp::layMelon(SceneObject&) {
    giljoCutArea->setActive(false);
    melonInPlace->setActive(true);
    giljotin->get<house::giljotinTrigger>().meloninPlace = true;
    leaveInPlace(Item::melon, placeMelon);
}

void PickUp::mountCogwheel(SceneObject& axles) {
    // Either wheel will do, in any order, which is why the row names no item. If both are held,
    // kugg1 goes first.
    const bool first = inventory().havekugg1;
    if (!first && !inventory().havekugg2) return showHint(*SomethingMissingHereText);

    (first ? kugg1inPlace : kugg2inPlace)->setActive(true);
    (first ? kugg1OK : kugg2OK) = true;
    leaveInPlace(first ? Item::kugg1 : Item::kugg2, placebrunnsvev);
    // Bringing kugg2 first sets kugg2OK and stops here with the tag still on the axles. Bringing
    // kugg1 later sets the other flag, opens the hatch and retires the axles.
    if (!kugg1OK || !kugg2OK) return;
    play(*playHouseLucka, "openToyLock");
    retire(axles);
}

void PickUp::fitCrank(SceneObject& winch) {
    brunnsvevInPlace->setActive(true);
    pickUpButton->setActive(false);
    brunnsvevsHolder->get<house::playerVevar>().vevInPlace = true;
    // The winch keeps its tag; switching off its collider is what ends its part as a target.
    winch.get<Collider>().setEnabled(false);
    leaveInPlace(Item::brunnsvev, placebrunnsvev);
}

void PickUp::tightenHeadScrew(SceneObject& screw) {
    // Counts screws rather than setting a flag. Each is destroyed when tightened, so none is
    // counted twice.
    ++gameController->get<checkTheCar>().topplocksskruvar;
    screw.destroy();
    sound(skruva);
}

void PickUp::fitCarPart(Item part, SceneObject& fitted) {
    fitted.setActive(true);
    inventory().useUp(part);
    sound(drarIspak);
}

void PickUp::fitCylinderHead(SceneObject& place) {
    gameController->get<checkTheCar>().topplockOK = true;
    fitCarPart(Item::topplock, *topplockInPlace);
    place.destroy();
}

void PickUp::fitCarBattery(SceneObject& place) {
    gameController->get<checkTheCar>().batteryOK = true;
    fitCarPart(Item::carbattery, *carbatteryInPlace);
    place.destroy();
}

void PickUp::fitSparkPlug(SceneObject&) {
    gameController->get<checkTheCar>().sparkplugOK = true;
    fitCarPart(Item::sparkplug, *sparkPlugInPlace);
    sparkPlugCable->setActive(false);
}

void PickUp::layMeat(SceneObject& plate) {
    // The spider is told of the food only if it is switched on; the meat is laid and the trigger
    // goes off either way.
    if (spider->isOn()) spider->get<antagonist::spiderControll>().foodTime = true;
    sound(meatPlate);
    meatOnPlate->setActive(true);
    spiderTrigger->setActive(false);
    inventory().useUp(Item::meat);
    plate.destroy();
}

void PickUp::shelveBook(SceneObject& gap) {
    play(*secretWall, "fakeWallMove");
    bookInPlace->setActive(true);
    inventory().useUp(Item::book);
    retire(gap);

    // Switching her off ends her routines, and with them the one that would bring her back.
    const auto& her = Vorma->get<antagonist::EnemyAIVorma>();
    // In any of these four states she stays where she is. The wall has moved and the book is used
    // up by now, so only her return to the start is skipped.
    if (her.hitByArrow || her.hitByPepper || her.freeze || her.bastuKilled) return;
    Vorma->setActive(false);
    Vorma->setPosition(VormaStartPos->position());
    Vorma->setActive(true);
}

void PickUp::fillBowl(SceneObject& bowl) {
    // Clearing the tag makes the bowl a one-time use. Unlike the meat and the book, the seed isn't
    // used up here.
    retire(bowl);
    crow->get<antagonist::CrowControl>().CrowStartEat = true;
    sound(fillSeed);
}

}  // namespace player
