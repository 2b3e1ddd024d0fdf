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
        {safeKey,      at.behindToyHatch},
        {hanglockKey,  at.safeShelf},
        {melon,        at.safeFloor},
        {brunnsvev,    at.insideMelon},
        {exitKey,      at.wellBucket},
        {hammare,      at.nurseryTable},
        {book,         at.bookshelfNiche},
        {avbitare,     at.inside.underSink},
        {screwdriver,  at.cellStool},
        {planka,       at.sparePlank},

        {carKey,       at.inside.deskDrawer},
        {topplock,     at.cellar.storeTable},
        {wrench,       at.yard.cart},
        {sparkplug,    at.chestDrawer(1)},
        {carbattery,   at.boot},
        {gascan,       at.yard.outhouseFloor},
        {kugg1,        at.yard.bench},
        {kugg2,        at.ground.kitchenCounter},
    };
}

/// From the bottom up. The long chain begins with a wade through the drain.
Layout upFromTheDrain(const Spots& at) {
    return {
        {safeKey,      at.tunnelNiche},
        {weaponKey,    at.safeShelf},
        {playhouseKey, at.weaponShelf},
        {hammare,      at.playhouseTable},
        {exitKey,      at.attic.sewingTable},
        {avbitare,     at.secretCrate},
        {book,         at.ground.studyMapTable},
        {hanglockKey,  at.gloveBox},
        {screwdriver,  at.inside.kitchenDrawer},
        {brunnsvev,    at.yard.cart},
        {planka,       at.sparePlank},

        {melon,        at.ground.kitchenCounter},
        {carKey,       at.insideMelon},
        {topplock,     at.safeFloor},
        {wrench,       at.upper.bathtub},
        {sparkplug,    at.chestDrawer(3)},
        {carbattery,   at.cellar.saunaBench},
        {gascan,       at.canPlaces()},
        {kugg1,        at.yard.bench},
        {kugg2,        at.attic.landingTable},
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
        {hammare,      at.underFan},
        {hanglockKey,  at.keyPlaces()},
        {exitKey,      at.linenShelf},
        {remote,       at.upper.bedroom2Table},
        {screwdriver,  at.cellar.garageBench},
        {brunnsvev,    at.yard.outhouseFloor},
        {planka,       at.sparePlank},
        {book,         at.upper.bedroom1Bench},

        {carKey,       at.safeFloor},
        {topplock,     at.yard.bench},
        {wrench,       at.wardrobe(1)},
        {sparkplug,    at.inside.wallCupboard},
        {carbattery,   at.oldWing.hallTable},
        {gascan,       at.upper.bedroom2Floor},
        {kugg1,        at.yard.choppingBlock},
        {kugg2,        at.cellar.workbench},
    };
}

/// The long stairs. It begins under the roof, and swings between the two ends of the house.
Layout roofAndCellar(const Spots& at) {
    return {
        {safeKey,      at.farTable},
        {playhouseKey, at.safeShelf},
        {weaponKey,    at.playhouseTable},
        {hanglockKey,  at.weaponShelf},
        {exitKey,      at.oldWing.hallChest},
        {hammare,      at.boot},
        {avbitare,     at.kitchenNiche},
        {screwdriver,  at.safeFloor},
        {brunnsvev,    at.yard.outhouseSeat},
        {planka,       at.sparePlank},
        {book,         at.ground.diningSideboard},

        {carKey,       at.wardrobe(2)},
        {topplock,     at.attic.loftCrate},
        {wrench,       at.cellar.saunaStool},
        {melon,        at.ground.diningTable},
        {sparkplug,    at.insideMelon},
        {carbattery,   at.inside.underCounter},
        {gascan,       at.yard.cart},
        {kugg1,        at.yard.bench},
        {kugg2,        at.ground.pantryShelf},
    };
}

/// Under her nose. Most of it lies on the ground floor, where she walks most.
Layout underHerNose(const Spots& at) {
    return {
        {weaponKey,    at.strongRoomShelf},
        {gunDel1,      at.ground.studyMapTable},
        {gunDel2,      at.upper.galleryTable},
        {gunDel3,      at.nurseryTable},
        {melon,        at.weaponShelf},
        {safeKey,      at.insideMelon},
        {playhouseKey, at.safeShelf},
        {avbitare,     at.playhouseTable},
        {hammare,      at.ground.pantryShelf},
        {hanglockKey,  at.inside.diningCabinet},
        {exitKey,      at.wardrobe(3)},
        {screwdriver,  at.ground.parlourTable},
        {brunnsvev,    at.yard.cart},
        {planka,       at.sparePlank},
        {book,         at.upper.bedroom3Crate},

        {carKey,       at.chestDrawer(2)},
        {topplock,     at.ground.backPassageBench},
        {wrench,       at.safeFloor},
        {sparkplug,    at.inside.hallCabinet},
        {carbattery,   at.yard.choppingBlock},
        {gascan,       at.cellar.tunnelCrate},
        {kugg1,        at.yard.bench},
        {kugg2,        at.cellar.storeTable},
    };
}

/// What no escape needs, and what a player who has learnt the house can count on.
Layout inEveryRun(const Spots& at) {
    return {
        {teddy,        at.playhouseFloor},
        {armborst,     at.weaponCabinetFloor},
        {arrow,        at.weaponShelfEnd},
        {oldShotgun,   at.shotgunOnTable},
        {ammo,         at.shellsOnTable},
        {vas,          at.upper.corridorTable},
        {vas2,         at.ground.hallTable},
        {message,      at.upper.boxRoomLuggage},
        {freezeTrap,   at.ground.kitchenTable},
    };
}
// clang-format on

/// At each of its spots, for an item whose spot the house draws.
std::vector<Ref<SceneObject>> lay(Scene& scene, const puzzle::LaidItem& laid) {
    std::vector<Ref<SceneObject>> copies;
    for (const puzzle::Spot& spot : laid.spots) {
        copies.emplace_back(spot.parent ? layItem(*spot.parent, laid.item) : layItem(scene, laid.item, spot.pose));
    }
    return copies;
}

}  // namespace

void layOutItems(Scene& scene, GameParts& parts) {
    const Spots at{parts};
    auto& days = parts.gameController->get<daycycle::startNewDay>();

    parts.layouts = {downTheHouse(at), upFromTheDrain(at), inFromTheYard(at), roofAndCellar(at), underHerNose(at)};
    for (std::size_t i = 0; i < parts.layouts.size(); ++i) {
        for (const auto& laid : parts.layouts[i]) {
            for (Ref<SceneObject>& copy : lay(scene, laid)) days.OP[i].emplace_back(copy)->setActive(false);
        }
    }
    // What lies there in every run belongs to every layout as the puzzle sees it.
    const Layout always = inEveryRun(at);
    for (const auto& laid : always) {
        lay(scene, laid);
        if (laid.item == teddy) days.TeddyPos = scene.create("TeddyPos", laid.spots.front().pose);
    }
    for (Layout& layout : parts.layouts) layout.insert(layout.end(), always.begin(), always.end());
}

}  // namespace scenes
