#include "driving/bot.h"
#include "driving/car.h"
#include "driving/tiles.h"

// How each lock is worked. What it needs is in scenes/house/puzzle/locks.cpp; where to stand, the bot finds out.
namespace driving {
namespace {

using scenes::puzzle::Lock;
using Step = std::function<bool(Bot&)>;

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

Step atTheCar(bool (Mechanic::*job)()) {
    return [=](Bot& bot) {
        Mechanic mechanic{bot.pilot, bot.parts.car};
        return bot.goTo(bot.parts.car.doorstep->position()) && (mechanic.*job)();
    };
}

/// The stone door opens only while he stands on its plate: the way there knows how to go through.
bool intoTheVault(Bot& bot) {
    Vec3 inside = bot.parts.house.oldWing.vaultLedge.apply({0, 0, 1.5f});
    inside.y = scenes::planOf(scenes::RoomId::oldVault).floor();
    return bot.goTo(inside);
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

        {tilePuzzle,    {openTileRecess}},
        {stoneDoor,     {intoTheVault}},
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
