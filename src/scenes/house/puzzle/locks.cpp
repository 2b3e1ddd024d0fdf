#include "scenes/house/puzzle/locks.h"

namespace scenes::puzzle {

std::span<const LockRule> lockRules() {
    using enum Lock;
    // clang-format off
    static const LockRule rules[] = {
        {hallCable,     "hall cable",     Item::avbitare},
        {cellarCable,   "cellar cable",   Item::avbitare},
        {doorPlanks,    "door planks",    Item::hammare},
        {doorBar,       "door bar",       Item::hanglockKey},
        {codePadlock,   "code padlock",   Item::padlockCode},
        {batteryLock,   "battery lock",   Item::battery},
        {yardPlate,     "yard plate",     Item::screwdriver},
        {lever,         "lever",          {},                 {yardPlate}},
        {exitDoor,      "exit door",      Item::exitKey,      {hallCable, cellarCable, doorPlanks, doorBar, codePadlock, batteryLock, lever}},

        {cylinderHead,  "cylinder head",  Item::topplock},
        {headScrews,    "head screws",    Item::wrench,       {cylinderHead}},
        {sparkPlug,     "spark plug",     Item::sparkplug},
        {carBattery,    "car battery",    Item::carbattery},
        {fuel,          "fuel",           Item::gascan},
        {garagePort,    "garage port",    Item::hanglockKey},
        {drive,         "drive",          Item::carKey,       {headScrews, sparkPlug, carBattery, fuel, garagePort}},

        {safe,          "safe",           Item::safeKey},
        {weaponCabinet, "weapon cabinet", Item::weaponKey},
        {playhouse,     "playhouse",      Item::playhouseKey},
        {guillotine,    "guillotine",     Item::melon},
        {boot,          "boot",           Item::carKey},
        {gloveBox,      "glove box"},

        {tilePuzzle,    "tile puzzle"},
        {stoneDoor,     "stone door"},
    };
    // clang-format on
    return rules;
}

}  // namespace scenes::puzzle
