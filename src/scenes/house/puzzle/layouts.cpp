#include "scenes/house/puzzle/layouts.h"

#include <fmt/format.h>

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
/// From the top down. The painting in the study moves a bookshelf; behind it is the book that opens the nursery, and
/// from there the way leads by the weapon cabinet up into the attic's cell and out to the well.
Layout downTheHouse(const Spots& at) {
    return {
        {book,         at.bookshelfNiche},
        {weaponKey,    at.nurseryTable},
        {hammare,      at.weaponShelf},
        {exitKey,      at.wardersTable},
        {brunnsvev,    at.upper.galleryTable},
        {hanglockKey,  at.spiderCrate},
        {specialkey,   at.attic.sewingTable},
        {meat,         at.inside.fridge},
        {avbitare,     at.inside.underSink},
        {screwdriver,  at.secretCrate},

        {carKey,       at.kitchenNiche},
        {topplock,     at.strongRoomShelf},
        {wrench,       at.underFan},
        {sparkplug,    at.tunnelNiche},
        {carbattery,   at.boot},
        {gascan,       at.canPlaces()},

        {remote,       at.upper.bedroom3Desk},
        {gunDel1,      at.cellar.workbench},
        {gunDel2,      at.cellar.garageBench},
        {gunDel3,      at.attic.loftCrate},
        {kugg1,        at.yard.bench},
        {kugg2,        at.ground.pantryShelf},
        {pepperspray,  at.upper.bathtub},
        {planka,       at.sparePlank},
        {playhouseKey, at.ground.studyMapTable},
    };
}

/// From the bottom up. It begins with a wade through the drain to the safe's key, and climbs by the playhouse's toy
/// cupboard to the old wing's stone door.
Layout upFromTheDrain(const Spots& at) {
    return {
        {safeKey,      at.cellar.tunnelCrate},
        {playhouseKey, at.safeShelf},
        {hammare,      at.playhouseTable},
        {kugg1,        at.cellar.saunaBench},
        {kugg2,        at.crowCage},
        {birdSeed,     at.cellar.crowTable},
        {avbitare,     at.behindToyHatch},
        {hanglockKey,  at.gloveBox},
        {exitKey,      at.tileRecess},
        {screwdriver,  at.attic.sewingTable},

        {melon,        at.ground.kitchenCounter},
        {carKey,       at.insideMelon},
        {topplock,     at.farFloor},
        {remote,       at.ground.parlourTable},
        {wrench,       at.linenTable},
        {sparkplug,    at.cellar.saunaStool},
        {carbattery,   at.vaultLedge},
        {gascan,       at.cellar.coalCrawlFloor},

        {gunDel1,      at.yard.cart},
        {gunDel2,      at.upper.duct},
        {gunDel3,      at.cellar.storeTable},
        {book,         at.ground.studyMapTable},
        {brunnsvev,    at.yard.outhouseSeat},
        {pepperspray,  at.inside.hallCabinet},
        {planka,       at.sparePlank},
    };
}

/// From the outside in. A melon carried out through the window holds a part of the old shotgun; put together, the gun
/// blows the steel door's plate, and behind the door lies the key to the weapon cabinet.
Layout inFromTheYard(const Spots& at) {
    return {
        {melon,        at.inside.fridge},
        {gunDel1,      at.insideMelon},
        {gunDel2,      at.upper.duct},
        {gunDel3,      at.yard.cart},
        {ammo,         at.cellar.storeTable},
        {ammo,         at.ground.pantryShelf},
        {weaponKey,    at.strongRoomTable},
        {exitKey,      at.weaponShelf},
        {brunnsvev,    at.yard.outhouseSeat},
        {hammare,      at.wellBucket},
        {screwdriver,  at.cellar.garageBench},
        {avbitare,     at.kitchenNiche},
        {hanglockKey,  at.keyPlaces()},

        {book,         at.upper.bedroom2Floor},
        {carKey,       at.bookshelfNiche},
        {topplock,     at.yard.bench},
        {wrench,       at.wardrobe(1)},
        {sparkplug,    at.cellStool},
        {carbattery,   at.oldWing.hallTable},
        {gascan,       at.upper.bathtub},

        {remote,       at.ground.diningTable},
        {kugg1,        at.ground.backPassageBench},
        {kugg2,        at.upper.galleryTable},
        {pepperspray,  at.inside.underCounter},
        {planka,       at.sparePlank},
        {playhouseKey, at.ground.parlourTable},
    };
}

/// The long stairs. It begins with the spare plank carried from the store up to the loft's hole, and swings between
/// the two ends of the house.
Layout roofAndCellar(const Spots& at) {
    return {
        {safeKey,      at.farTable},
        {playhouseKey, at.safeShelf},
        {screwdriver,  at.safeFloor},
        {weaponKey,    at.playhouseTable},
        {hanglockKey,  at.weaponShelf},
        {avbitare,     at.kitchenNiche},
        {exitKey,      at.underFan},
        {carKey,       at.wardrobe(2)},
        {hammare,      at.boot},

        {topplock,     at.attic.loftCrate},
        {wrench,       at.tunnelNiche},
        {melon,        at.ground.diningTable},
        {sparkplug,    at.insideMelon},
        {carbattery,   at.inside.underCounter},
        {gascan,       at.yard.cart},

        {kugg1,        at.cellar.workbench},
        {kugg2,        at.yard.outhouseFloor},
        {gunDel1,      at.upper.bedroom2Table},
        {gunDel2,      at.ground.backPassageBench},
        {gunDel3,      at.cellar.saunaStool},
        {book,         at.upper.bedroom1Bench},
        {remote,       at.upper.galleryTable},
        {brunnsvev,    at.oldWing.hallTable},
        {pepperspray,  at.cellar.storeTable},
        {planka,       at.sparePlank},
    };
}

/// Under her nose. Most of it lies on the ground floor, where she walks most: a cabinet key in the kitchen drawer, a
/// melon for the guillotine, the safe, and a book that opens the nursery.
Layout underHerNose(const Spots& at) {
    return {
        {weaponKey,    at.inside.kitchenDrawer},
        {melon,        at.weaponShelf},
        {safeKey,      at.insideMelon},
        {playhouseKey, at.safeShelf},
        {avbitare,     at.playhouseTable},
        {book,         at.inside.diningCabinet},
        {exitKey,      at.nurseryFloor},
        {hammare,      at.ground.pantryShelf},
        {hanglockKey,  at.secretFloor},
        {screwdriver,  at.ground.parlourTable},

        {carKey,       at.chestDrawer(2)},
        {topplock,     at.ground.backPassageBench},
        {wrench,       at.safeFloor},
        {sparkplug,    at.inside.hallCabinet},
        {remote,       at.upper.galleryTable},
        {carbattery,   at.linenTable},
        {gascan,       at.canPlaces()},

        {gunDel1,      at.ground.studyMapTable},
        {gunDel2,      at.cellar.workbench},
        {gunDel3,      at.yard.bench},
        {kugg1,        at.yard.outhouseSeat},
        {kugg2,        at.cellar.saunaStool},
        {brunnsvev,    at.yard.cart},
        {pepperspray,  at.upper.bedroom2Table},
        {planka,       at.sparePlank},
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

/// The three ways in which the painting's pieces can lie, in the order of the pieces; each run that has the painting
/// draws one. All lie behind no lock and apart from every layout's spots, since any of them can come with any layout.
std::array<std::array<Pose, 4>, 3> paintingPieceSpots(const Spots& at) {
    return {{
        {at.attic.landingTable,  at.oldWing.hallChest,    at.ground.diningSideboard, at.cellar.storeShelf},
        {at.upper.bedroom3Crate, at.oldWing.parlourStool, at.ground.stairsCrate,     at.cellar.garageShelf},
        {at.upper.crawlSpace,    at.oldWing.parlourTable, at.cellar.hidingHoleCrate, at.yard.choppingBlock},
    }};
}
// clang-format on

void layPaintingPieces(Scene& scene, const Spots& at, daycycle::startNewDay& days) {
    constexpr Item pieces[] = {tb1, tb2, tb3, tb4};
    const auto ways = paintingPieceSpots(at);
    for (std::size_t way = 0; way < ways.size(); ++way) {
        SceneObject& set = scene.create(fmt::format("TavelBitPlace{}", way + 1));
        set.setActive(false);
        for (std::size_t i = 0; i < std::size(pieces); ++i) layItem(set, pieces[i], ways[way][i]);
        days.tavelBitPlace.at(way) = set;
    }
}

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
    layPaintingPieces(scene, at, days);
}

}  // namespace scenes
