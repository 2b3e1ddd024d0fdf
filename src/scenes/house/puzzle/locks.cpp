/*
 * Holds the table of what each lock asks for, and answers two questions about keys. The solver in
 * the layout code reads the rules through `ruleOf`, tries the keys in the order that `keysOf`
 * gives them, and uses `loadOf` to find what else must be laid before a weapon counts as a key.
 * Where the items lie is no concern of the table; `after` lists just what holds for any layout.
 */
#include "scenes/house/puzzle/locks.h"

namespace scenes::puzzle {

// `ruleOf` uses the enum's value as an index here, so the rows must stand in exactly the order of
// Lock: `exitDoor` has the value 8 and is the ninth row. A new lock needs its row at the matching
// place, or the locks after it get their neighbours' rules. The table is static, so the span and
// the references taken from it stay good after the call.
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
        // The hatch takes both wheels, in either order; the large one is put on first here.
        {largeCogwheel, "large cogwheel", Item::kugg1,        {playhouse}},
        {cogwheelHatch, "cogwheel hatch", Item::kugg2,        {largeCogwheel}},

        {well,          "well",           Item::brunnsvev},

        {steelDoor,     "steel door",     Item::armborst,     {},                 Item::oldShotgun},
        {remoteLock,    "remote lock",    Item::remote},
        {kitchenPlate,  "kitchen plate",  Item::screwdriver},
        {tunnelHatch,   "tunnel hatch"},
        // The parts go onto the table in any order; the last one makes the whole shotgun.
        {firstGunPart,  "first gun part", Item::gunDel1},
        {secondGunPart, "second gun part", Item::gunDel2},
        {shotgunTable,  "shotgun table",  Item::gunDel3,      {firstGunPart, secondGunPart}},
        {cellPlanks,    "cell planks",    Item::hammare},
        {fan,           "fan",            Item::avbitare},
        {plankBridge,   "plank bridge",   Item::planka},

        {secretPassage, "secret passage"},
        {bookshelf,     "bookshelf"},
        {bookWall,      "book wall",      Item::book},

        {tilePuzzle,    "tile puzzle"},
        {stoneDoor,     "stone door"},

        // The crow flies out to eat, and whatever it guards can be taken until it is back.
        {crow,          "crow",           Item::birdSeed},
        {spiderDoor,    "spider door",    Item::specialkey},
        // Fed, it lets him by while it eats.
        {spider,        "spider",         Item::meat,         {spiderDoor}},
    };
    // clang-format on
    return rules;
}

// The order is a preference, as the solver takes the first key that works. The steel door gives
// `armborst`, then `oldShotgun`; the glove box gives one empty key, not an empty list, because
// with no entry at all the solver would find no way to undo it.
std::vector<std::optional<Item>> keysOf(const LockRule& rule) {
    std::vector<std::optional<Item>> keys{rule.key};
    if (rule.orKey) keys.push_back(rule.orKey);
    return keys;
}

// None means that the item works by itself, as `hammare` does. For a weapon, the load must be laid
// somewhere too, and the locks that guard it become prerequisites along with those that guard the
// weapon.
std::optional<Item> loadOf(Item weapon) {
    switch (weapon) {
        case Item::armborst: return Item::arrow;
        case Item::oldShotgun: return Item::ammo;
        default: return std::nullopt;
    }
}

}  // namespace scenes::puzzle
