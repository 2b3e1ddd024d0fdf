/*
 * Puts the house into a scene and gathers in one HouseParts what later wiring needs of it.
 * buildHouse makes the building and the marks for starts and waypoints, sets the sky, hangs the
 * doors, then runs a table of furnishing functions. These share the same parts: a furnisher gets
 * its own room and the whole struct, so it can leave handles there for others. The navigation
 * surface comes last.
 */
#include "scenes/house/house_scene.h"

#include <fmt/format.h>

#include "platform/navigation/nav_surface.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "scenes/house/plan/waypoints.h"

namespace scenes {
namespace {

// The rows run in this order, and a room without a row gets no furnishing call. A furnisher may
// count on nothing in HouseParts but what the steps and rows before it have filled in.
constexpr struct {
    RoomId room;
    void (*furnish)(Room&, HouseParts&);
} furnishings[] = {
    {RoomId::landing, furnishLanding},
    {RoomId::lumberLoft, furnishLumberLoft},
    {RoomId::cell, furnishCell},
    {RoomId::spiderLoft, furnishSpiderLoft},
    {RoomId::atticStairs, furnishAtticStairs},
    {RoomId::boxRoom, furnishBoxRoom},
    {RoomId::corridor, furnishCorridor},
    {RoomId::gallery, furnishGallery},
    {RoomId::bedroom1, furnishBedroom1},
    {RoomId::bedroom2, furnishBedroom2},
    {RoomId::bedroom3, furnishBedroom3},
    {RoomId::nursery, furnishNursery},
    {RoomId::bathroom, furnishBathroom},
    {RoomId::linenRoom, furnishLinenRoom},
    {RoomId::duct, furnishDuct},
    {RoomId::crawlSpace, furnishCrawlSpace},
    {RoomId::upperStairs, furnishUpperStairs},
    {RoomId::hall, furnishHall},
    {RoomId::parlour, furnishParlour},
    {RoomId::diningRoom, furnishDiningRoom},
    {RoomId::kitchen, furnishKitchen},
    {RoomId::pantry, furnishPantry},
    {RoomId::study, furnishStudy},
    {RoomId::secretPassage, furnishSecretPassage},
    {RoomId::backPassage, furnishBackPassage},
    {RoomId::groundStairs, furnishGroundStairs},
    {RoomId::store, furnishStore},
    {RoomId::hidingHole, furnishHidingHole},
    {RoomId::workshop, furnishWorkshop},
    {RoomId::strongRoom, furnishStrongRoom},
    {RoomId::sauna, furnishSauna},
    {RoomId::garage, furnishGarage},
    {RoomId::cellarStairs, furnishCellarStairs},
    {RoomId::drainTunnel, furnishDrainTunnel},
    {RoomId::crowRoom, furnishCrowRoom},
    {RoomId::coalCrawl, furnishCoalCrawl},
    {RoomId::driveway, furnishDriveway},
    {RoomId::oldHall, furnishOldHall},
    {RoomId::oldParlour, furnishOldParlour},
    {RoomId::oldChamber, furnishOldChamber},
    {RoomId::oldVault, furnishOldVault},
    {RoomId::yard, furnishYard},
    {RoomId::playhouse, furnishPlayhouse},
    {RoomId::outhouse, furnishOuthouse},
    {RoomId::gableCourt, furnishGableCourt},
};

}  // namespace

HouseParts buildHouse(platform::Scene& scene) {
    HouseParts parts{Building(scene)};
    parts.playerStart = {playerStart.position(), platform::fromEuler({0, playerStartYaw, 0})};
    parts.vormaStart = {vormaStart.position()};
    for (const Waypoint& waypoint : waypoints) {
        // The size is read before the new entry goes in, hence the + 1: the first waypoint becomes
        // "Nav1" at index 0.
        parts.waypoints.emplace_back(
            scene.create(fmt::format("Nav{}", parts.waypoints.size() + 1), {waypoint.position()}));
    }
    scene.app().graphics().sky = scene.load(art::materials::nightSky().texture);
    scene.app().graphics().skyHaze = platform::rgb(0x0f151f);

    hangDoors(scene, parts);
    for (const auto& [room, furnish] : furnishings) furnish(parts.building.room(room), parts);
    // Added when the doors and furniture have had their turn, so that whatever they put in a way
    // is already in the scene.
    scene.create("Navigation").add<platform::NavSurface>("house");
    return parts;
}

}  // namespace scenes
