#include <gtest/gtest.h>

#include <set>

#include "daycycle/morning.h"
#include "driving/stance.h"
#include "house/doors/watcher.h"
#include "house/exit/exit_door.h"
#include "platform/navigation/navigation.h"
#include "player/items/item_table.h"
#include "playing/game.h"

using namespace common;
using namespace scenes::puzzle;

namespace {

int depthOf(const Layout& layout, Lock lock) {
    int deepest = 0;
    for (const Lock earlier : prerequisites(layout, lock)) deepest = std::max(deepest, depthOf(layout, earlier));
    return deepest + 1;
}

TEST(LockGraph, AKeyBehindItsOwnLockCannotBeSolved) {
    Layout layout{{Item::safeKey, {Pose{}, Lock::weaponCabinet}}, {Item::weaponKey, {Pose{}, Lock::playhouse}}};
    EXPECT_EQ(solve(layout, Lock::safe), (std::vector{Lock::playhouse, Lock::weaponCabinet, Lock::safe}));
    layout.push_back({Item::playhouseKey, {Pose{}, Lock::safe}});
    EXPECT_FALSE(solve(layout, Lock::safe));
    EXPECT_EQ(solve(layout, Lock::safe, std::array{Lock::weaponCabinet}), std::vector{Lock::safe});
}

TEST(Layouts, EachAllowsBothEscapesWithEveryLockOnAndKeepsTheRules) {
    Game game;
    std::set<Lock> needed;
    for (const Layout& layout : game.parts().layouts) {
        SCOPED_TRACE(testing::Message() << "layout " << &layout - game.parts().layouts.data() + 1);
        for (const Lock goal : {Lock::exitDoor, Lock::drive}) {
            const auto order = solve(layout, goal);
            ASSERT_TRUE(order);
            needed.insert(order->begin(), order->end());
        }
        EXPECT_GE(depthOf(layout, Lock::exitDoor) - 1, 4) << "locks in a chain before the door itself";
        for (const LockRule& rule : lockRules()) {
            if (!rule.key || rule.key == Item::padlockCode || rule.key == Item::battery) continue;
            EXPECT_EQ(std::ranges::count(layout, *rule.key, &LaidItem::item), 1) << "keys to the " << rule.name;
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
            if (other == laid || (layoutOf(*other) != groups.end() && layoutOf(*other) != layoutOf(*laid))) continue;
            EXPECT_GT(glm::distance(laid->position(), other->position()), 0.4f) << laid->tag() << ", " << other->tag();
        }
    }
}

TEST(Layouts, NothingPokesOutOfAShutDrawer) {
    Game game;
    for (const auto& group : game.parts().gameController->get<daycycle::startNewDay>().OP) {
        for (const auto& item : group) {
            const SceneObject* holder = item->parent() ? item->parent()->parent() : nullptr;
            if (!holder || !holder->tryGet<house::Watcher>()) continue;
            item->setActive(true);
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
            game.frame();
            const auto stances = driving::stancesFor(*item, game.pilot.feet());
            ASSERT_FALSE(stances.empty()) << item->tag() << " " << &item - five.data();
            EXPECT_TRUE(game.navigation().findPath(game.pilot.feet(), stances.front().feet).complete);
        }
    }
}

}  // namespace
