#include "scenes/house/puzzle/layouts.h"

#include "daycycle/morning.h"
#include "scenes/house/puzzle/spots.h"
#include "scenes/items/items.h"

// docs/house.md draws the lock graph of each layout, and tests/scenes/layouts_test.cpp holds them to the rules.
namespace scenes {
namespace {

using namespace platform;
using enum player::Item;
using puzzle::Layout;
using puzzle::Spots;

// clang-format off
/// From the top down. It begins next door to the box room, and leads by the study and the yard to the cellar.
Layout downTheHouse(const Spots& at) {
    return {
        {weaponKey,    at.bedsideDrawer(2)},
        {playhouseKey, at.weaponShelf},
        {safeKey,      at.playhouseTable},
        {hanglockKey,  at.safeShelf},
        {melon,        at.safeFloor},
        {exitKey,      at.insideMelon},
        {hammare,      at.cellar.workbench},
        {avbitare,     at.inside.underSink},
        {screwdriver,  at.attic.sewingTable},

        {carKey,       at.inside.deskDrawer},
        {topplock,     at.cellar.storeTable},
        {wrench,       at.yard.cart},
        {sparkplug,    at.chestDrawer(1)},
        {carbattery,   at.boot},
        {gascan,       at.yard.outhouseFloor},
    };
}

/// From the bottom up. The long chain begins with a wade through the drain.
Layout upFromTheDrain(const Spots& at) {
    return {
        {safeKey,      at.cellar.tunnelCrate},
        {weaponKey,    at.safeShelf},
        {playhouseKey, at.weaponShelf},
        {hammare,      at.playhouseTable},
        {exitKey,      at.attic.sewingTable},
        {avbitare,     at.oldWing.parlourTable},
        {hanglockKey,  at.gloveBox},
        {screwdriver,  at.inside.kitchenDrawer},

        {melon,        at.ground.kitchenCounter},
        {carKey,       at.insideMelon},
        {topplock,     at.safeFloor},
        {wrench,       at.upper.bathtub},
        {sparkplug,    at.chestDrawer(3)},
        {carbattery,   at.cellar.saunaBench},
        {gascan,       at.cellar.coalCrawlFloor},
    };
}

/// From the outside in. It begins with a melon to carry through the window, and ends with the cutters, which have two floors to visit.
Layout inFromTheYard(const Spots& at) {
    return {
        {melon,        at.inside.fridge},
        {playhouseKey, at.insideMelon},
        {safeKey,      at.playhouseTable},
        {weaponKey,    at.safeShelf},
        {avbitare,     at.weaponShelf},
        {hammare,      at.attic.loftCrate},
        {hanglockKey,  at.yard.outhouseSeat},
        {exitKey,      at.upper.duct},
        {screwdriver,  at.cellar.garageBench},

        {carKey,       at.safeFloor},
        {topplock,     at.yard.bench},
        {wrench,       at.wardrobe(1)},
        {sparkplug,    at.inside.wallCupboard},
        {carbattery,   at.vaultLedge},
        {gascan,       at.upper.bedroom2Floor},
    };
}

/// The long stairs. It begins under the roof, and swings between the two ends of the house.
Layout roofAndCellar(const Spots& at) {
    return {
        {safeKey,      at.attic.landingTable},
        {playhouseKey, at.safeShelf},
        {weaponKey,    at.playhouseTable},
        {hanglockKey,  at.weaponShelf},
        {exitKey,      at.tileRecess},
        {hammare,      at.boot},
        {avbitare,     at.upper.crawlSpace},
        {screwdriver,  at.safeFloor},

        {carKey,       at.wardrobe(2)},
        {topplock,     at.attic.loftCrate},
        {wrench,       at.cellar.saunaStool},
        {melon,        at.ground.diningTable},
        {sparkplug,    at.insideMelon},
        {carbattery,   at.inside.underCounter},
        {gascan,       at.yard.cart},
    };
}

/// Under her nose. Most of it lies on the ground floor, where she walks most.
Layout underHerNose(const Spots& at) {
    return {
        {weaponKey,    at.inside.kitchenDrawer},
        {melon,        at.weaponShelf},
        {safeKey,      at.insideMelon},
        {playhouseKey, at.safeShelf},
        {avbitare,     at.playhouseTable},
        {hammare,      at.ground.pantryShelf},
        {hanglockKey,  at.inside.diningCabinet},
        {exitKey,      at.wardrobe(3)},
        {screwdriver,  at.ground.parlourTable},

        {carKey,       at.chestDrawer(2)},
        {topplock,     at.ground.backPassageBench},
        {wrench,       at.safeFloor},
        {sparkplug,    at.inside.hallCabinet},
        {carbattery,   at.yard.choppingBlock},
        {gascan,       at.cellar.tunnelCrate},
    };
}

/// What no escape needs, and what a player who has learnt the house can count on.
Layout inEveryRun(const Spots& at) {
    return {
        {teddy,        at.playhouseFloor},
        {armborst,     at.weaponCabinetFloor},
        {vas,          at.upper.corridorTable},
        {vas2,         at.ground.hallTable},
        {message,      at.upper.boxRoomLuggage},
        {freezeTrap,   at.ground.kitchenTable},
    };
}
// clang-format on

SceneObject& lay(Scene& scene, const puzzle::LaidItem& laid) {
    const auto& [item, spot] = laid;
    return spot.parent ? layItem(*spot.parent, item) : layItem(scene, item, spot.pose);
}

}  // namespace

void layOutItems(Scene& scene, GameParts& parts) {
    const Spots at{parts};
    auto& days = parts.gameController->get<daycycle::startNewDay>();

    parts.layouts = {downTheHouse(at), upFromTheDrain(at), inFromTheYard(at), roofAndCellar(at), underHerNose(at)};
    for (std::size_t i = 0; i < parts.layouts.size(); ++i) {
        for (const auto& laid : parts.layouts[i]) days.OP[i].emplace_back(lay(scene, laid))->setActive(false);
    }
    for (const auto& laid : inEveryRun(at)) {
        lay(scene, laid);
        if (laid.item == teddy) days.TeddyPos = scene.create("TeddyPos", laid.spot.pose);
    }
}

}  // namespace scenes
