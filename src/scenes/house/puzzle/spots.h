/*
 * Pairs the places that the house's parts hand over with the lock that bars the way to them. The
 * layouts pick items' places from here, and the guard stored in a spot is what the solver later
 * reads to learn which lock comes before the item. A spot takes its pose when this object is made,
 * so the parts must be filled in by then. The references to the floors' own spots carry no lock
 * from here.
 */
#pragma once

#include "scenes/game_scene.h"

namespace scenes::puzzle {

/// The spots of the house as the layouts name them.
struct Spots {
    // Stays first, because members are initialised from top to bottom and those below read it.
    // `attic` to `yard` must likewise stay above the spots that use them. All are references, so
    // the parts must outlive this object.
    const GameParts& parts;

    // Only what is in the open may be taken straight from a level's parts: whatever lies behind a lock is listed below.
    const AtticParts::Spots& attic = parts.house.attic.spots;
    const UpperParts::Spots& upper = parts.house.upper.spots;
    const GroundParts::Spots& ground = parts.house.ground.spots;
    const GroundParts::CabinetSpots& inside = parts.house.ground.inside;
    const CellarParts::Spots& cellar = parts.house.cellar.spots;
    const OldWingParts::Spots& oldWing = parts.house.oldWing.spots;
    const YardParts::Spots& yard = parts.house.yard.spots;

    /// Bedrooms count from 1. The third wardrobe stands in the gallery.
    Spot bedsideDrawer(int bedroom) const { return parts.house.upper.bedsideDrawers.at(bedroom - 1).spot; }
    // Takes the first entry of that bedroom's chest: `chestDrawer(2)` reads index 1, then 0.
    Spot chestDrawer(int bedroom) const { return parts.house.upper.chestDrawers.at(bedroom - 1)[0].spot; }
    Spot wardrobe(int number) const { return parts.house.upper.wardrobes.at(number - 1).spot; }

    // clang-format off
    Spot safeShelf          {parts.locks.spots.safeShelf,          Lock::safe};
    Spot safeFloor          {parts.locks.spots.safeFloor,          Lock::safe};
    Spot weaponShelf        {parts.locks.spots.weaponShelf,        Lock::weaponCabinet};
    Spot weaponCabinetFloor {parts.locks.spots.weaponCabinetFloor, Lock::weaponCabinet};
    // Set 0.7 along from the shelf's own spot, because `arrow` lies here in every run while most
    // layouts put an item of their own on `weaponShelf`. Sharing one pose would lay the two inside
    // each other.
    Spot weaponShelfEnd     {parts.locks.spots.weaponShelf * platform::Pose{{0.7f, 0, 0}}, Lock::weaponCabinet};
    Spot playhouseTable     {yard.teaTable,                        Lock::playhouse};
    Spot playhouseFloor     {yard.playhouseFloor,                  Lock::playhouse};
    Spot insideMelon        {parts.guillotine.insideMelon,         Lock::guillotine};
    Spot boot               {parts.car.bootSpot,                   Lock::boot};
    Spot gloveBox           {parts.car.gloveSpot,                  Lock::gloveBox};
    // Naming the last lock is enough. The rule for `cogwheelHatch` asks for `largeCogwheel`, and
    // that one for `playhouse`, so the solver finds the whole chain from this one guard.
    Spot behindToyHatch     {parts.cogwheels.behindHatch,          Lock::cogwheelHatch};
    Spot wellBucket         {parts.well.bucketSpot,                Lock::well};
    Spot strongRoomTable    {cellar.strongRoomTable,               Lock::steelDoor};
    Spot strongRoomShelf    {cellar.strongRoomShelf,               Lock::steelDoor};
    Spot linenShelf         {upper.linenShelf,                     Lock::remoteLock};
    Spot linenTable         {upper.linenTable,                     Lock::remoteLock};
    Spot kitchenNiche       {ground.kitchenNiche,                  Lock::kitchenPlate};
    Spot tunnelNiche        {cellar.tunnelNiche,                   Lock::tunnelHatch};
    // The gun and its shells share a guard that takes all three gun parts. With this layout of
    // spots, `oldShotgun` counts as loaded for the steel door once the table is done, even where
    // no other `ammo` is laid.
    Spot shotgunOnTable     {parts.shotgunTable.gun,               Lock::shotgunTable};
    Spot shellsOnTable      {parts.shotgunTable.shells,            Lock::shotgunTable};
    Spot wardersTable       {attic.wardersTable,                   Lock::cellPlanks};
    Spot cellStool          {attic.cellStool,                      Lock::cellPlanks};
    Spot cellFloor          {attic.cellFloor,                      Lock::cellPlanks};
    Spot underFan           {attic.underFan,                       Lock::fan};
    Spot farTable           {attic.farTable,                       Lock::plankBridge};
    Spot farFloor           {attic.farFloor,                       Lock::plankBridge};
    /// In the open in the store, in every layout.
    const Pose& sparePlank = parts.house.cellar.sparePlank;
    Spot secretCrate        {ground.secretCrate,                   Lock::secretPassage};
    Spot secretFloor        {ground.secretFloor,                   Lock::secretPassage};
    Spot bookshelfNiche     {ground.bookshelfNiche,                Lock::bookshelf};
    Spot nurseryTable       {upper.nurseryTable,                   Lock::bookWall};
    Spot nurseryFloor       {upper.nurseryFloor,                   Lock::bookWall};
    Spot tileRecess         {parts.tilePuzzle.recess,              Lock::tilePuzzle};
    Spot vaultTomb          {parts.house.oldWing.vaultTomb,        Lock::stoneDoor};
    Spot vaultLedge         {parts.house.oldWing.vaultLedge,       Lock::stoneDoor};
    Spot crowCage           {parts.house.cellar.crowCageFloor,     Lock::crow};
    // `spider` already asks for `spiderDoor` in its rule, so an item here takes both `specialkey`
    // and `meat`.
    Spot spiderCrate        {attic.spiderCrate,                    Lock::spider};
    Spot spiderFloor        {attic.spiderFloor,                    Lock::spider};
    // clang-format on

    /// One of them is drawn as the house loads.
    std::vector<Spot> canPlaces() const { return {parts.randomPlaces.cans.begin(), parts.randomPlaces.cans.end()}; }
    // Returning a list makes the laid item one with several spots. A copy is then laid at each,
    // and until the draw is known the solver counts the guards of them all.
    std::vector<Spot> keyPlaces() const { return {parts.randomPlaces.keys.begin(), parts.randomPlaces.keys.end()}; }
};

}  // namespace scenes::puzzle
