/*
 * Ties each `Item` to its tag, label, hand model, flag and template, so that the inventory and
 * pick-up code can treat items alike instead of branching on each. The enum value is the row
 * number: `kindOf` goes from item to row by index, and `itemTagged` goes from a tag back to the
 * item by its position. The entries are member pointers, so the table holds no state and needs an
 * `InventoryController` to reach the real objects. A new item needs an enum value and a row at the
 * same position.
 */
#include "player/items/item_table.h"

namespace player {
namespace {

using I = InventoryController;

/// In the order of `Item`.
constexpr ItemKind kinds[] = {
    {"avbitare", &I::AvbitarTongText, &I::avbitare, &I::haveAvbitare, &I::newAvbitare},
    {"hammer", &I::hammerText, &I::hammare, &I::haveHammare, &I::newHammare},
    {"vas", nullptr, &I::vas, &I::havevas, &I::newvas},
    {"safekey", &I::safeKeyText, &I::safeKey, &I::havesafeKey, &I::newsafeKey},
    {"exitkey", &I::HusnyckelText, &I::exitKey, &I::haveexitKey, &I::newexitKey},
    {"hanglockkey", &I::hangLockKeyText, &I::hanglockKey, &I::havehanglockKey, &I::newhanglockKey},
    {"dpadlockCode", &I::padlockCodeText, &I::padlockCode, &I::havepadlockCode, &I::newpadlockCode},
    {"armborst", &I::CrossbowText, &I::armborst, &I::havearmborst, &I::newarmborst},
    {"weaponkey", &I::weaponKeyText, &I::weaponKey, &I::haveweaponKey, &I::newweaponKey},
    {"screwdriver", &I::screwdriverText, &I::screwdriver, &I::havescrewdriver, &I::newscrewdriver},
    {"plankawalk", &I::plankText, &I::planka, &I::haveplanka, &I::newplanka},
    {"battery", &I::batteryText, &I::battery, &I::havebattery, &I::newbattery},
    {"tb1", &I::tavelbitText, &I::tb1, &I::havetb1, &I::newtb1},
    {"tb2", &I::tavelbitText, &I::tb2, &I::havetb2, &I::newtb2},
    {"tb3", &I::tavelbitText, &I::tb3, &I::havetb3, &I::newtb3},
    {"tb4", &I::tavelbitText, &I::tb4, &I::havetb4, &I::newtb4},
    {"vas2", nullptr, &I::vas2, &I::havevas2, &I::newvas2},
    {"playhousekey", &I::playhouseKeyText, &I::playhouseKey, &I::haveplayhouseKey, &I::newplayhouseKey},
    {"melon", &I::melonText, &I::melon, &I::havemelon, &I::newmelon},
    {"teddy", &I::teddyText, &I::teddy, &I::haveteddy, &I::newteddy},
    {"kugg1", &I::cogwheelText, &I::kugg1, &I::havekugg1, &I::newkugg1},
    {"kugg2", &I::cogwheelText, &I::kugg2, &I::havekugg2, &I::newkugg2},
    {"message", nullptr, &I::message, &I::havemessage, &I::newmessage},
    {"brunnsvevpickup", &I::winchhandleText, &I::brunnsvev, &I::havebrunnsvev, &I::newbrunnsvev},
    {"shotgun", &I::ShotgunText, &I::oldShotgun, &I::haveoldShotgun, &I::newoldShotgun},
    {"shotgunp1", &I::PartOfShotgunText, &I::gunDel1, &I::havegunDel1, &I::newgunDel1},
    {"shotgunp2", &I::PartOfShotgunText, &I::gunDel2, &I::havegunDel2, &I::newgunDel2},
    {"shotgunp3", &I::PartOfShotgunText, &I::gunDel3, &I::havegunDel3, &I::newgunDel3},
    {"carkey", &I::carKeyText, &I::carKey, &I::havecarKey, &I::newcarKey},
    {"topplock", &I::EnginePartText, &I::topplock, &I::havetopplock, &I::newtopplock},
    {"carbattery", &I::CarBatteryText, &I::carbattery, &I::havecarbattery, &I::newcarbattery},
    {"gascan", &I::GasolineCanText, &I::gascan, &I::havegascan, &I::newgascan},
    {"wrench", &I::WrenchText, &I::wrench, &I::havewrench, &I::newwrench},
    {"sparkplug", &I::SparkPlugText, &I::sparkplug, &I::havesparkplug, &I::newsparkplug},
    {"meat", &I::MeatText, &I::meat, &I::havemeat, &I::newmeat},
    {"specialkey", &I::specialKeyText, &I::specialkey, &I::havespecialkey, &I::newspecialkey},
    {"book", &I::bookText, &I::book, &I::havebook, &I::newbook},
    {"pepperspray", &I::peppersprayText, &I::pepperspray, &I::havepepperspray, &I::newpepperspray},
    {"remotecontrol", &I::RemoteControlText, &I::remote, &I::haveremote, &I::newremote},
    {"birdseed", &I::BirdSeedText, &I::birdSeed, &I::havebirdSeed, &I::newbirdSeed},
    {"freezetrap", &I::freezeTrapText, &I::freezeTrap, &I::havefreezeTrap, &I::newfreezeTrap},
    {"arrow", &I::TranquilizerDartText, nullptr, nullptr, &I::newArrow},
    {"ammo", &I::AmmoText, nullptr, nullptr, nullptr},
};
// The array takes its size from its rows, so a forgotten or surplus row stops the build. Two rows
// in the wrong order still compile, and each item would then act with the other's flag and model.
static_assert(std::size(kinds) == itemCount);

}  // namespace

// The index is not checked, so the value must be a real enumerator. The reference points into a
// constant table and stays valid for the whole run. Its fields may be null: arrow and ammo have no
// `inHand` or `have`, and ammo has no `dropped` either.
const ItemKind& kindOf(Item item) {
    return kinds[std::size_t(item)];
}

std::optional<Item> itemTagged(std::string_view tag) {
    // Compares whole tags, case included, so "vas" does not match "vas2". A tag that belongs to no
    // item gives nullopt, on which `PickUp` goes on to try the target as something to use an item
    // on.
    const auto* found = std::ranges::find(kinds, tag, &ItemKind::tag);
    if (found == std::end(kinds)) return std::nullopt;
    // "melon" stands in row 18, and `Item::melon` has the value 18.
    return Item(found - kinds);
}

}  // namespace player
