#pragma once

#include <array>
#include <cstddef>

namespace player {

/// All that can be picked up. The kinds that fill the hand come first, in the order in which a drop tries them.
enum class Item {
    avbitare,  ///< wire cutters
    hammare,
    vas,
    safeKey,
    exitKey,
    hanglockKey,  ///< padlock key
    padlockCode,
    armborst,  ///< crossbow
    weaponKey,
    screwdriver,
    planka,
    battery,
    tb1,  ///< the four pieces of the painting
    tb2,
    tb3,
    tb4,
    vas2,
    playhouseKey,
    melon,
    teddy,
    kugg1,  ///< the two cogwheels
    kugg2,
    message,
    brunnsvev,  ///< the well's crank
    oldShotgun,
    gunDel1,  ///< the shotgun's three parts
    gunDel2,
    gunDel3,
    carKey,
    topplock,  ///< cylinder head
    carbattery,
    gascan,
    wrench,
    sparkplug,
    meat,
    specialkey,
    book,
    pepperspray,
    remote,
    birdSeed,
    freezeTrap,

    arrow,  ///< these two load the weapon in the hand
    ammo,
};

inline constexpr std::size_t heldKindCount = std::size_t(Item::arrow), itemCount = std::size_t(Item::ammo) + 1;

inline constexpr auto allItems = [] {
    std::array<Item, itemCount> items{};
    for (std::size_t i = 0; i < itemCount; ++i) items[i] = Item(i);
    return items;
}();

constexpr bool fillsHand(Item item) {
    return std::size_t(item) < heldKindCount;
}

}  // namespace player
