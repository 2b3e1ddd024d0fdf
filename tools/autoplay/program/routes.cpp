#include "program/routes.h"

#include <fmt/format.h>

#include "driving/ways.h"
#include "platform/ui/control.h"
#include "scenes/house/plan/waypoints.h"

namespace autoplay {
namespace {

using namespace driving;
using namespace scenes::puzzle;

constexpr int mostAttempts = 3;
/// Longer than any night, ending or game-over film.
constexpr float longestWait = 120;

void say(const Bot& bot, std::string_view what) {
    const Vec3 feet = bot.pilot.feet();
    const auto room = roomAt(feet);
    fmt::print("{:7.1f} s  {}  ({} {:.1f} {:.1f} {:.1f})\n", bot.scene().app().clock().gameTime(), what,
               room ? scenes::planOf(*room).name : "doorway", feet.x, feet.y, feet.z);
}

bool awaitControls(Bot& bot) {
    return bot.pilot.waitUntil([&] { return bot.hasControls(); }, longestWait);
}

/// Neither a capture nor giving way to her counts as a failed attempt.
bool persevere(Bot& bot, const std::function<bool()>& attempt) {
    for (int failures = 0; failures < mostAttempts;) {
        try {
            if (!awaitControls(bot)) return false;
            bot.freeFromTrap();
            if (attempt()) return true;
            // The controls go a moment after she has seized him.
            bot.pilot.waitUntil([&] { return !bot.hasControls(); }, 2);
            say(bot, bot.hasControls() ? "failed" : "caught");
            if (!bot.hasControls()) bot.lookout.forget();
            failures += bot.hasControls();
        } catch (const Alarm&) {
            say(bot, "giving way to her");
            bot.keepClear();
        }
    }
    return false;
}

/// The exit door's extra locks that this run has not got.
std::vector<Lock> absentLocks(const scenes::LockParts& locks) {
    std::vector<Lock> absent;
    if (!locks.codePadlock->isActive()) absent.push_back(Lock::codePadlock);
    if (!locks.batteryLock->isActive()) absent.push_back(Lock::batteryLock);
    if (!locks.lockMotor->isActive()) absent.push_back(Lock::lever);
    return absent;
}

struct Next {
    Lock lock;
    std::optional<player::Item> key;
};

/// A lock whose key he holds, if one can be done now; or else the first that can, with the first key that will do.
Next nextOf(const std::vector<Lock>& left, std::span<const Lock> finished, const Bot& bot, const Layout& layout) {
    std::vector<Next> ready;
    for (const Lock lock : left) {
        for (const auto key : keysOf(ruleOf(lock))) {
            if (key && !canBeHad(layout, *key)) continue;
            const std::vector<Lock> earlier = prerequisites(layout, lock, key);
            if (std::ranges::all_of(earlier, [&](Lock first) { return std::ranges::count(finished, first) > 0; }))
                ready.push_back({lock, key});
        }
    }
    const auto inHand =
        std::ranges::find_if(ready, [&](const Next& next) { return !next.key || bot.holds(*next.key); });
    if (inHand != ready.end()) return *inHand;
    return ready.empty() ? Next{left.front(), ruleOf(left.front()).key} : ready.front();
}

/// Undoes what `goal` takes and is not among `finished`, which it extends. False if he gave up.
bool undo(Bot& bot, const Layout& layout, Lock goal, std::vector<Lock>& finished) {
    auto left = solve(layout, goal, finished);
    if (!left) {
        say(bot, "the layout cannot be solved");
        return false;
    }
    while (!left->empty()) {
        const auto [lock, key] = nextOf(*left, finished, bot, layout);
        const LockRule& next = ruleOf(lock);
        // A key that lies nowhere and is not in his hand has been fitted already, by an attempt that she broke off.
        const auto attempt = [&] {
            return (!key || bot.fetch(*key) || !bot.isLyingAbout(*key)) && bot.work(next.lock);
        };
        if (!persevere(bot, attempt)) {
            say(bot,
                fmt::format("gave up on the {}{}", next.name, key && !bot.holds(*key) ? ", for want of its key" : ""));
            return false;
        }
        say(bot, next.name);
        std::erase(*left, next.lock);
        finished.push_back(next.lock);
    }
    return true;
}

/// From the foot of the cradle he lets the teddy go over its mattress, and waits for it to fade.
bool layTeddyInCradle(Bot& bot) {
    const scenes::UpperParts& upper = bot.parts.house.upper;
    const SceneObject& story = *bot.parts.merovelStory.story;
    return bot.fetch(player::Item::teddy) && bot.goTo(upper.cradle.apply({0, 0, 1.9f})) &&
           bot.pilot.lookAt(upper.inCradle.position) && bot.pilot.press("DropButton") &&
           bot.pilot.waitUntil([&] { return story.isOn(); }, 6);
}

}  // namespace

void escape(Bot& bot, const Layout& planned, Lock goal, bool teddy) {
    if (!awaitControls(bot)) return;
    bot.beWary();
    // Where the house drew the spots of this run is known once it has loaded.
    const Layout layout = asDrawn(planned);
    std::vector<Lock> finished = absentLocks(bot.parts.locks);
    if (teddy) {
        // What guards the teddy, then the way into the nursery.
        std::vector<Lock> errand;
        for (const LaidItem& laid : layout) {
            if (laid.item != player::Item::teddy) continue;
            for (const Spot& spot : laid.spots) {
                if (spot.guard) errand.push_back(*spot.guard);
            }
        }
        errand.push_back(Lock::bookWall);
        for (const Lock lock : errand) {
            if (!undo(bot, layout, lock, finished)) return;
        }
        if (!persevere(bot, [&] { return layTeddyInCradle(bot); })) return say(bot, "gave up on the cradle");
        say(bot, "the teddy in the cradle");
    }
    if (!undo(bot, layout, goal, finished)) return;
    const Pilot::Calm out(bot.pilot);
    bot.pilot.wait(longestWait);
}

void standInHerWay(Bot& bot) {
    const Vec3 hall = scenes::waypoints.front().position();
    while (persevere(bot, [&] { return bot.goTo(hall); })) {
        say(bot, "waiting for her");
        while (bot.hasControls()) bot.pilot.wait(1);
        say(bot, "caught");
    }
}

}  // namespace autoplay
