#include "antagonist/creatures/crow.h"
#include "antagonist/spider/spider.h"
#include "driving/bot.h"
#include "driving/car.h"
#include "driving/tiles.h"
#include "house/doors/motions.h"
#include "house/mechanisms/well.h"
#include "player/items/item_table.h"

// How each lock is worked. What it needs is in scenes/house/puzzle/locks.cpp; where to stand, the bot finds out.
namespace driving {
namespace {

using player::Item;
using scenes::RoomId;
using scenes::Way;
using scenes::puzzle::Lock;
using Step = std::function<bool(Bot&)>;

Vec3 onFloor(Vec3 point, RoomId room) {
    return {point.x, scenes::planOf(room).floor(), point.z};
}

/// On everything that bears the tag. What has been dealt with has lost its tag, so a lock can be taken up half done.
Step onEach(std::string_view tag, std::string_view button, float holdSeconds, float secondsAfter) {
    return [=](Bot& bot) {
        for (const Ref<SceneObject>& target : bot.scene().findAllByTag(tag)) {
            if (!bot.touch(*target, button, holdSeconds)) return false;
            bot.pilot.wait(secondsAfter);
        }
        return true;
    };
}

/// With the pick-up button, which uses the item in the hand.
Step apply(std::string_view tag, float secondsAfter = 0.3f) {
    return onEach(tag, pickUpButton, 0, secondsAfter);
}

/// With the use button.
Step use(std::string_view tag, float secondsAfter) {
    return onEach(tag, useButton, 0, secondsAfter);
}

/// Fits the crank unless it is on already, then winds until the bucket is up and the crank no longer answers.
Step windUpTheWell() {
    return [](Bot& bot) {
        const scenes::WellParts& well = bot.parts.well;
        if (!well.crank->isActive() && !apply("brunn", 0.5f)(bot)) return false;
        for (int turns = 0; turns < 8 && well.crank->tag() == house::playerVevar::crankTag; ++turns) {
            if (!bot.touch(*well.crank, "WinchButton", 3)) return false;
        }
        return well.crank->tag() != house::playerVevar::crankTag;
    };
}

/// From the near lip of the loft's hole, with the button that shows there while he holds the plank.
bool layPlank(Bot& bot) {
    const SceneObject* lip = bot.scene().findByName("PlacePlankTrigger");
    const Pose& hole = bot.parts.house.attic.loftHole;
    if (!lip || !bot.goTo({lip->position().x, hole.position.y, lip->position().z})) return false;
    if (!bot.pilot.waitUntil([&] { return bot.scene().findByName(placePlankButton) != nullptr; }, 1)) return false;
    return bot.pilot.press(placePlankButton) &&
           bot.pilot.waitUntil([&] { return !bot.holds(player::Item::planka); }, 1);
}

/// Into the gap that a mechanism has opened, where a zone waits for him; it is gone once it has done its work.
Step walkInto(std::string_view zoneName, float secondsAfter) {
    return [=](Bot& bot) {
        const SceneObject* zone = bot.scene().findByName(zoneName);
        if (!zone) return true;
        const Bounds box = zone->get<Collider>().bounds();
        if (!bot.goTo({box.centre().x, box.min.y, box.centre().z})) return false;
        bot.pilot.wait(secondsAfter);
        return !bot.scene().findByName(zoneName);
    };
}

Step atTheCar(bool (Mechanic::*job)()) {
    return [=](Bot& bot) {
        Mechanic mechanic{bot.pilot, bot.parts.car};
        return bot.goTo(bot.parts.car.doorstep->position()) && (mechanic.*job)();
    };
}

/// From a few strides before it, with the weapon in his hand loaded, and waits for the steel door's bolt to be drawn.
Step shootTheSlidePlate() {
    return [](Bot& bot) {
        const Ref<SceneObject> steelDoor = bot.parts.house.doors.at(Way::steelDoor);
        const auto unlocked = [&] { return steelDoor->tag() != house::lockedTags::steelDoor; };
        const SceneObject* plate = bot.scene().named("SlidePlate").findDescendant("Plate");
        if (unlocked()) return true;
        const Item weapon = bot.holds(Item::armborst) ? Item::armborst : Item::oldShotgun;
        if (!bot.load(weapon)) return false;
        const Pose& wall = bot.parts.house.cellar.slidePlate;
        if (!bot.goTo(onFloor(wall.apply({0, 0, 4}), RoomId::workshop)) || !bot.pilot.lookAt(plate->position())) {
            return false;
        }
        return bot.pilot.press(weapon == Item::armborst ? "ArrowButton" : "ShootButton") &&
               bot.pilot.waitUntil(unlocked, 2);
    };
}

/// From close enough for the lock beside the linen room's door to hear it.
Step pressTheRemote() {
    return [](Bot& bot) {
        const Ref<SceneObject> door = bot.parts.house.doors.at(Way::linenDoor);
        const auto unlocked = [&] { return door->tag() != house::lockedTags::smallDoor; };
        if (unlocked()) return true;
        const Pose lock = bot.scene().named("RemoteLock").pose();
        return bot.goTo(onFloor(lock.apply({0, 0, 2.5f}), RoomId::corridor)) && bot.pilot.press("UseRemoteButton") &&
               bot.pilot.waitUntil(unlocked, 1);
    };
}

/// Into the niche until the hatch swings out of his way, and back out. The niche is in no room, so from in there he
/// finds no way anywhere: once he sets foot in it, he breaks off for nothing until he is back out in the tunnel.
Step walkIntoTheHatch() {
    return [](Bot& bot) {
        const Pose& sill = bot.parts.house.cellar.tunnelHatch;
        if (!bot.goTo(onFloor(sill.apply({0, 0, 2.5f}), RoomId::drainTunnel))) return false;
        const Pilot::Calm inTheNiche(bot.pilot);
        const bool wentIn = bot.pilot.stepTo(sill.apply({0, 0, -1}));
        if (wentIn) bot.pilot.wait(1.5f);
        return bot.pilot.stepTo(sill.apply({0, 0, 2})) && wentIn;
    };
}

/// Up to the workshop's table with the part in his hand, from whichever side he can reach.
Step layOnTheTable(Item part) {
    return [=](Bot& bot) {
        const Pose& top = bot.parts.house.cellar.shotgunTable;
        for (const float side : {1.3f, -1.3f}) {
            if (!bot.holds(part)) break;
            if (bot.goTo(onFloor(top.apply({0, 0, side}), RoomId::workshop))) bot.pilot.wait(0.3f);
        }
        return !bot.holds(part);
    };
}

/// The stone door opens only while he stands on its plate: the way there knows how to go through (ways.cpp).
bool intoTheVault(Bot& bot) {
    Vec3 inside = bot.parts.house.oldWing.vaultLedge.apply({0, 0, 1.5f});
    inside.y = scenes::planOf(scenes::RoomId::oldVault).floor();
    return bot.goTo(inside);
}

/// Seed in the bowl, and then, only once the crow is out of its cage, whatever it guards. It is back 7.2 s after the
/// bowl is filled, so he goes straight from one to the other.
bool feedTheCrow(Bot& bot) {
    const scenes::CrowParts& crow = bot.parts.crow;
    if (!crow.crow->isActive()) return true;
    const Bounds guarded = Bounds::around(crow.guard->position(), Vec3(1));
    if (!onEach(antagonist::CrowControl::bowlTag, pickUpButton, 0, 0)(bot)) return false;
    if (!bot.pilot.waitUntil([&] { return !crow.guard->isActive(); }, 2)) return false;
    for (const Item kind : player::allItems) {
        for (const Ref<SceneObject>& item : bot.scene().findAllByTag(player::kindOf(kind).tag)) {
            if (!guarded.contains(item->position())) continue;
            if (crow.guard->isActive() || !bot.touch(*item, pickUpButton)) return false;
            bot.pilot.wait(0.3f);
        }
    }
    return true;
}

/// The items that lie in the spider's loft, nearest the door first.
std::vector<SceneObject*> inTheSpidersLoft(const Bot& bot) {
    const Bounds& floor = bot.parts.spider.floor;
    std::vector<SceneObject*> found;
    for (const auto& object : bot.scene().objects()) {
        const Vec3 at = object->position();
        if (!object->isActive() || !player::itemTagged(object->tag()) || object->layer() == common::layers::shotOnly) {
            continue;
        }
        if (glm::all(glm::greaterThanEqual(at, floor.min)) && glm::all(glm::lessThanEqual(at, floor.max))) {
            found.push_back(object.get());
        }
    }
    return found;
}

/// From the strip by the door, where no hunt begins, he lays the meat on the plate; while the spider eats he fetches
/// all that lies in its loft, leaves what he cannot carry on the landing and comes out with the last of it.
bool feedTheSpider(Bot& bot) {
    const scenes::Room& loft = bot.parts.house.building.room(RoomId::spiderLoft);
    const auto& spider = bot.parts.spider.spider->get<antagonist::spiderControll>();
    if (SceneObject* plate = bot.scene().findByName("PlateUse")) {
        if (!bot.goTo(loft.toWorld({4.3f, 0, 3.8f})) || !bot.touch(*plate, pickUpButton)) return false;
        if (!bot.pilot.waitUntil([&] { return spider.spiderStartEat; }, 3)) return false;
    }
    const Vec3 landing = loft.toWorld({-1.6f, 0, 2});
    std::vector<SceneObject*> left = inTheSpidersLoft(bot);
    while (!left.empty()) {
        const auto kind = player::itemTagged(left.front()->tag());
        if (!bot.fetch(*kind) || !bot.goTo(landing)) return false;
        left = inTheSpidersLoft(bot);
        if (!left.empty() &&
            !(bot.pilot.press("DropButton") && bot.pilot.waitUntil([&] { return !bot.holds(*kind); }, 1))) {
            return false;
        }
    }
    return true;
}

struct Method {
    Lock lock;
    std::vector<Step> steps;
};

std::vector<Method> methods() {
    using enum Lock;
    // clang-format off
    return {
        {hallCable,     {apply("bluekabel")}},
        {cellarCable,   {apply("bluekabelcellar")}},
        {doorPlanks,    {apply("planka", 3)}},
        {doorBar,       {apply("hanglock", 2)}},
        {codePadlock,   {apply("dpadlock", 1)}},
        {batteryLock,   {apply("batteryholder")}},
        {yardPlate,     {apply("screwout1"), apply("screwout2"), apply("screwout3"), apply("screwout4", 5)}},
        {lever,         {apply("spak")}},
        {exitDoor,      {apply("exitdoor")}},

        {cylinderHead,  {atTheCar(&Mechanic::fitCylinderHead)}},
        {headScrews,    {atTheCar(&Mechanic::tightenScrews)}},
        {sparkPlug,     {atTheCar(&Mechanic::fitSparkPlug)}},
        {carBattery,    {atTheCar(&Mechanic::fitBattery)}},
        {fuel,          {atTheCar(&Mechanic::fillTank)}},
        {garagePort,    {atTheCar(&Mechanic::openPort)}},
        {drive,         {atTheCar(&Mechanic::driveAway)}},

        {safe,          {apply("safedoor", 3)}},
        {weaponCabinet, {apply("vapenskopdoor", 1.5f)}},
        {playhouse,     {apply("phpadlock", 1)}},
        {guillotine,    {apply("giljocutarea"), use("giljotinspak", 2)}},
        {boot,          {atTheCar(&Mechanic::openBoot)}},
        {gloveBox,      {atTheCar(&Mechanic::openGloveCompartment)}},
        {largeCogwheel, {apply("stortkugg")}},
        {cogwheelHatch, {apply("stortkugg", 2.6f)}},

        {well,          {windUpTheWell()}},

        {steelDoor,     {shootTheSlidePlate()}},
        {remoteLock,    {pressTheRemote()}},
        {kitchenPlate,  {apply("screw1"), apply("screw2", 2.2f)}},
        {tunnelHatch,   {walkIntoTheHatch()}},
        {firstGunPart,  {layOnTheTable(Item::gunDel1)}},
        {secondGunPart, {layOnTheTable(Item::gunDel2)}},
        {shotgunTable,  {layOnTheTable(Item::gunDel3)}},
        {cellPlanks,    {apply("plankavind", 0.8f)}},
        {fan,           {apply("bluekabelvind", 1)}},
        {plankBridge,   {layPlank}},

        {secretPassage, {use("secretdoorbutton", 1), walkInto("SecretDoorTrigger", 3)}},
        {bookshelf,     {use("tavelspak", 3.2f)}},
        {bookWall,      {apply("bookplace", 4.2f)}},

        {tilePuzzle,    {openTileRecess}},
        {stoneDoor,     {intoTheVault}},

        {crow,          {feedTheCrow}},
        {spiderDoor,    {apply("vind2lock", 2.8f)}},
        {spider,        {feedTheSpider}},
    };
    // clang-format on
}

}  // namespace

bool Bot::work(Lock lock) {
    const std::vector<Method> all = methods();
    const auto method = std::ranges::find(all, lock, &Method::lock);
    return method != all.end() && std::ranges::all_of(method->steps, [&](const Step& step) { return step(*this); });
}

}  // namespace driving
