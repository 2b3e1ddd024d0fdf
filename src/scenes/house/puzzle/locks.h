#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "player/items/item.h"

/// The house as a puzzle: what bars the way, and what each thing asks for.
namespace scenes::puzzle {

using player::Item;

// clang-format off
/// Anything that has to be undone, mended or worked on the way out.
enum class Lock {
    hallCable, cellarCable, doorPlanks, doorBar, codePadlock, batteryLock, yardPlate, lever, exitDoor,
    cylinderHead, headScrews, sparkPlug, carBattery, fuel, garagePort, drive,
    safe, weaponCabinet, playhouse, guillotine, boot, gloveBox, largeCogwheel, cogwheelHatch,
    well,
    steelDoor, remoteLock, kitchenPlate, tunnelHatch, firstGunPart, secondGunPart, shotgunTable,
    cellPlanks, fan, plankBridge,
    secretPassage, bookshelf, bookWall,
    tilePuzzle, stoneDoor,
    crow,
    spiderDoor, spider,
};
// clang-format on

struct LockRule {
    Lock lock;
    std::string_view name;
    std::optional<Item> key{};    ///< what has to be in the hand
    std::vector<Lock> after{};    ///< what has to be done first, wherever the items lie
    std::optional<Item> orKey{};  ///< what does as well as the key
};

/// The key, then whatever does as well; one empty key for a lock that takes none.
std::vector<std::optional<Item>> keysOf(const LockRule& rule);

/// What a weapon has to be loaded with before it does anything.
std::optional<Item> loadOf(Item weapon);

/// In the order of Lock.
std::span<const LockRule> lockRules();
inline const LockRule& ruleOf(Lock lock) {
    return lockRules()[std::size_t(lock)];
}

}  // namespace scenes::puzzle
