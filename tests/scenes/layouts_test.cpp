/*
 * Proves that the puzzle can be solved, first as logic on small made-up layouts and then on the
 * game's own. The solver works out which locks must be opened, and in what order, from where the
 * keys lie and which lock guards each spot. It knows nothing of walls or reach, so other tests
 * look for stances from which an item can be seen and check a path to the first of them. Together
 * they justify treating the code notes, the batteries and the random spots as unguarded.
 */
#include <gtest/gtest.h>

#include <set>

#include "daycycle/morning.h"
#include "driving/stance.h"
#include "house/doors/watcher.h"
#include "house/exit/exit_door.h"
#include "platform/navigation/navigation.h"
#include "player/items/item_table.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using namespace common;
using namespace scenes::puzzle;

namespace {

/// Along the first key of each lock that does not lie behind the locks that it leads to.
int depthOf(const Layout& layout, Lock lock, std::vector<Lock> path = {}) {
    // The path is passed by value, so each branch keeps its own list of the locks above it. Adding
    // this lock first makes a key behind its own lock count as circular.
    path.push_back(lock);
    for (const auto key : keysOf(ruleOf(lock))) {
        const auto earlier = prerequisites(layout, lock, key);
        // Passes over a key that lies nowhere, or whose guards include a lock already on the path,
        // which would otherwise recurse without end. An empty key means that the lock needs no
        // item.
        if ((key && !canBeHad(layout, *key)) || std::ranges::find_first_of(earlier, path) != earlier.end()) continue;
        int deepest = 0;
        for (const Lock first : earlier) deepest = std::max(deepest, depthOf(layout, first, path));
        // One more than the deepest guard. If the safe's key is in the cabinet and the cabinet's
        // key in the playhouse, whose own key lies open, the playhouse gives 1, the cabinet 2 and
        // the safe 3.
        return deepest + 1;
    }
    return 0;
}

TEST(LockGraph, AKeyBehindItsOwnLockOrNowhereCannotBeSolved) {
    Layout layout{{Item::safeKey, Spot{Pose{}, Lock::weaponCabinet}},
                  {Item::weaponKey, Spot{Pose{}, Lock::playhouse}},
                  {Item::playhouseKey, Spot{Pose{}}}};
    // The order runs from the lock that can be opened first to the goal, because each key lies
    // behind the one before.
    EXPECT_EQ(solve(layout, Lock::safe), (std::vector{Lock::playhouse, Lock::weaponCabinet, Lock::safe}));
    // Closes the chain into a ring: safe, cabinet, playhouse and back to the safe, so no key can
    // be had first.
    layout.back() = {Item::playhouseKey, Spot{Pose{}, Lock::safe}};
    EXPECT_FALSE(solve(layout, Lock::safe));
    // The third argument gives locks that are open already. With the cabinet open the safe's key
    // is at hand, and the ring no longer matters.
    EXPECT_EQ(solve(layout, Lock::safe, std::array{Lock::weaponCabinet}), std::vector{Lock::safe});
    layout.pop_back();
    EXPECT_FALSE(solve(layout, Lock::safe)) << "the playhouse's key is nowhere";
    EXPECT_EQ(solve(layout, Lock::codePadlock), std::vector{Lock::codePadlock})
        << "the code notes come with any layout";
}

TEST(LockGraph, ALockThatTwoKeysOpenTakesTheFirstThatCanBeHadWithItsLoad) {
    const Spot open{Pose{}};
    Layout layout{{Item::armborst, Spot{Pose{}, Lock::weaponCabinet}},
                  {Item::weaponKey, open},
                  {Item::oldShotgun, Spot{Pose{}, Lock::shotgunTable}},
                  {Item::ammo, Spot{Pose{}, Lock::shotgunTable}},
                  {Item::gunDel1, open},
                  {Item::gunDel2, open},
                  {Item::gunDel3, Spot{Pose{}, Lock::safe}},
                  {Item::safeKey, open}};
    // The gun and its load both lie behind the table, which wants three parts. Two parts lie open
    // and the third is in the safe, so the safe comes after them and before the table.
    const std::vector byShotgun{Lock::firstGunPart, Lock::secondGunPart, Lock::safe, Lock::shotgunTable,
                                Lock::steelDoor};
    EXPECT_EQ(solve(layout, Lock::steelDoor), byShotgun) << "the crossbow has no bolt";
    layout.push_back({Item::arrow, open});
    EXPECT_EQ(solve(layout, Lock::steelDoor), (std::vector{Lock::weaponCabinet, Lock::steelDoor}));
    // Replaces the cabinet key's open spot with one behind the steel door. The crossbow's way is
    // now circular, so the solver must fall back on the shotgun.
    layout[1] = {Item::weaponKey, Spot{Pose{}, Lock::steelDoor}};
    EXPECT_EQ(solve(layout, Lock::steelDoor), byShotgun) << "the crossbow lies behind the door that it opens";
    // Without the third part the shotgun's table cannot be opened either, and both ways to the
    // door are closed.
    std::erase_if(layout, [](const LaidItem& laid) { return laid.item == Item::gunDel3; });
    EXPECT_FALSE(solve(layout, Lock::steelDoor));
}

TEST(LockGraph, EveryDrawOfARandomSpotIsALayoutOfItsOwn) {
    const Layout layout{{Item::gascan, std::vector<Spot>{Spot{Pose{}}, Spot{Pose{}, Lock::safe}}},
                        {Item::safeKey, std::vector<Spot>{Spot{Pose{}, Lock::playhouse}, Spot{Pose{}, Lock::boot}}},
                        {Item::carKey, Spot{Pose{}}}};
    const auto draws = everyDraw(layout);
    // Two spots for the can, two for the safe's key and one for the car's: 2 * 2 * 1 = 4 draws,
    // each with a single spot for each item.
    ASSERT_EQ(draws.size(), 4);
    std::vector<std::vector<Lock>> guards;
    for (const Layout& draw : draws) {
        ASSERT_EQ(draw.size(), layout.size());
        for (const LaidItem& laid : draw) ASSERT_EQ(laid.spots.size(), 1);
        guards.push_back(prerequisites(draw, Lock::fuel));
    }
    // The first item's spot changes slowest: the can lies open in the first two draws and in the
    // safe in the last two, while only the safe key's spot changes within each pair.
    EXPECT_EQ(guards, (std::vector<std::vector<Lock>>{{}, {}, {Lock::safe}, {Lock::safe}}));
    EXPECT_EQ(prerequisites(layout, Lock::safe), (std::vector{Lock::playhouse, Lock::boot})) << "undrawn: all guards";
}

TEST(Layouts, EachAllowsBothEscapesWithEveryLockOnAndKeepsTheRules) {
    Game game;
    // Gathers the locks on the solutions of all layouts together, because a single layout need not
    // use each lock.
    std::set<Lock> needed;
    for (const Layout& layout : game.parts().layouts) {
        SCOPED_TRACE(testing::Message() << "layout " << &layout - game.parts().layouts.data() + 1);
        for (const Lock goal : {Lock::exitDoor, Lock::drive}) {
            const auto order = solve(layout, goal);
            ASSERT_TRUE(order);
            needed.insert(order->begin(), order->end());
        }
        // The depth counts the exit door itself, so one is taken off before comparing with the
        // four locks wanted.
        EXPECT_GE(depthOf(layout, Lock::exitDoor) - 1, 4) << "locks in a chain before the door itself";
        for (const LockRule& rule : lockRules()) {
            for (const auto key : keysOf(rule)) {
                if (!key) continue;
                // Two copies of a key in one layout could let him round the lock that is meant to
                // guard it.
                EXPECT_LE(std::ranges::count(layout, *key, &LaidItem::item), 1) << "keys to the " << rule.name;
            }
        }
    }
    for (const LockRule& rule : lockRules()) {
        EXPECT_EQ(&ruleOf(rule.lock), &rule) << "out of order: " << rule.name;
        EXPECT_TRUE(needed.contains(rule.lock)) << "the " << rule.name << " never guards anything needed";
    }
}

TEST(Layouts, NoItemOfARunSharesItsSpotWithAnother) {
    Game game;
    const auto& groups = game.parts().gameController->get<daycycle::startNewDay>().OP;
    // Gives the group that holds the item, or the end for an item that belongs to no layout and so
    // lies there whichever one is drawn.
    const auto layoutOf = [&](SceneObject& item) {
        return std::ranges::find_if(groups, [&](auto& group) { return std::ranges::count(group, Ref(item)) > 0; });
    };
    std::vector<SceneObject*> items;
    for (const auto& object : game.scene().objects()) {
        if (player::itemTagged(object->tag())) items.push_back(object.get());
    }
    for (SceneObject* laid : items) {
        if (layoutOf(*laid) == groups.end()) continue;
        for (SceneObject* other : items) {
            // Items of two different layouts are never out together and may share a spot. The
            // other item therefore counts only if it is of the same layout or of none.
            if (other == laid || (layoutOf(*other) != groups.end() && layoutOf(*other) != layoutOf(*laid))) continue;
            EXPECT_GT(glm::distance(laid->position(), other->position()), 0.4f) << laid->tag() << ", " << other->tag();
        }
    }
}

TEST(Layouts, NothingPokesOutOfAShutDrawer) {
    Game game;
    for (const auto& group : game.parts().gameController->get<daycycle::startNewDay>().OP) {
        for (const auto& item : group) {
            // Goes up two levels, from the item to its spot and from there to the part that moves.
            // Items without such a parent, or whose holder has no watcher, are not in a drawer or
            // cabinet and are passed over.
            const SceneObject* holder = item->parent() ? item->parent()->parent() : nullptr;
            if (!holder || !holder->tryGet<house::Watcher>()) continue;
            item->setActive(true);
            // No stance at all may be found for the item while the drawer is shut; finding one
            // would mean that it shows through.
            EXPECT_TRUE(driving::stancesFor(*item, game.pilot.feet()).empty())
                << item->tag() << " at " << item->position().x << ", " << item->position().z;
            item->setActive(false);
        }
    }
}

TEST(Layouts, EveryCodeNoteAndBatteryIsInReachWithNothingUnlocked) {
    Game game;
    const auto& door = game.parts().gameController->get<house::CheckExitDoor>();
    for (const auto& five : {door.padlockCodePL, door.battery}) {
        for (const auto& item : five) {
            item->setActive(true);
            // Lets the item just switched on take its place in the game before stances are looked
            // for.
            game.frame();
            const auto stances = driving::stancesFor(*item, game.pilot.feet());
            ASSERT_FALSE(stances.empty()) << item->tag() << " " << &item - five.data();
            EXPECT_TRUE(game.navigation().findPath(game.pilot.feet(), stances.front().feet).complete);
        }
    }
}

TEST(Layouts, EachCanBeSolvedWithEveryCodeNoteBatteryAndRandomSpotThatCanComeWithIt) {
    Game game;
    const auto& door = game.parts().gameController->get<house::CheckExitDoor>();
    for (const Layout& layout : game.parts().layouts) {
        SCOPED_TRACE(testing::Message() << "layout " << &layout - game.parts().layouts.data() + 1);
        for (const Layout& draw : everyDraw(layout)) {
            for (const auto& note : door.padlockCodePL) {
                for (const auto& battery : door.battery) {
                    Layout run = draw;
                    // Added without a guarding lock, which holds because these places are checked
                    // separately to be in reach with nothing unlocked. Each draw is thus tried
                    // with every pairing of a note and a battery.
                    run.emplace_back(Item::padlockCode, Spot{note->pose()});
                    run.emplace_back(Item::battery, Spot{battery->pose()});
                    ASSERT_TRUE(solve(run, Lock::exitDoor) && solve(run, Lock::drive))
                        << "code note at " << note->position().x << ", battery at " << battery->position().x;
                }
            }
        }
    }
}

TEST(Layouts, OneOfEachSetOfRandomSpotsShowsAndEveryOneIsInReachWithNothingUnlocked) {
    Game game;
    const auto& places = game.parts().randomPlaces;
    const auto showing = [](const auto& set) {
        return std::ranges::count_if(set, [](const Ref<SceneObject>& place) { return place->isActive(); });
    };
    // Counted before the helper below switches any holder on, since that would spoil the count.
    EXPECT_EQ(showing(places.cans), 1);
    EXPECT_EQ(showing(places.keys), 1);
    const auto reachable = [&](SceneObject& holder, Item probe) {
        // Only one place of each set shows in a given run, so the holder is switched on first, and
        // an item is then laid in it as a probe for the look.
        holder.setActive(true);
        SceneObject& item = game.add([&](Scene&) -> SceneObject& { return scenes::layItem(holder, probe); });
        game.frame();
        const auto stances = driving::stancesFor(item, game.pilot.feet());
        return !stances.empty() && game.navigation().findPath(game.pilot.feet(), stances.front().feet).complete;
    };
    for (const auto& can : places.cans) EXPECT_TRUE(reachable(*can, Item::gascan)) << can->name();
    for (const auto& key : places.keys) EXPECT_TRUE(reachable(*key, Item::hanglockKey)) << key->name();
}

TEST(Layouts, EveryPaintingPieceOfEachSetIsInReachWithNothingUnlocked) {
    Game game;
    for (const auto& set : game.parts().gameController->get<daycycle::startNewDay>().tavelBitPlace) {
        set->setActive(true);
        game.frame();
        // Stops at a set with a missing or surplus piece, as the painting needs exactly four to
        // become whole.
        ASSERT_EQ(set->children().size(), 4) << set->name();
        for (const SceneObject* piece : set->children()) {
            const auto stances = driving::stancesFor(*piece, game.pilot.feet());
            ASSERT_FALSE(stances.empty()) << set->name() << " " << piece->tag();
            EXPECT_TRUE(game.navigation().findPath(game.pilot.feet(), stances.front().feet).complete)
                << set->name() << " " << piece->tag();
        }
    }
}

}  // namespace
