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

/// A capture does not count as a failed attempt.
bool persevere(Bot& bot, const std::function<bool()>& attempt) {
    for (int failures = 0; failures < mostAttempts && awaitControls(bot);) {
        if (attempt()) return true;
        say(bot, bot.hasControls() ? "failed" : "caught");
        failures += bot.hasControls();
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

/// One that the item in his hand will do for, if any can be done now; or else the first.
Lock nextOf(const std::vector<Lock>& left, const Bot& bot, const Layout& layout) {
    for (const Lock lock : left) {
        const std::vector<Lock> earlier = prerequisites(layout, lock);
        const bool ready = std::ranges::find_first_of(earlier, left) == earlier.end();
        if (const auto key = ruleOf(lock).key; ready && (!key || bot.holds(*key))) return lock;
    }
    return left.front();
}

}  // namespace

void escape(Bot& bot, const Layout& layout, Lock goal) {
    if (!awaitControls(bot)) return;
    auto left = solve(layout, goal, absentLocks(bot.parts.locks));
    if (!left) return say(bot, "the layout cannot be solved");
    while (!left->empty()) {
        const LockRule& next = ruleOf(nextOf(*left, bot, layout));
        const auto undo = [&] { return (!next.key || bot.fetch(*next.key)) && bot.work(next.lock); };
        if (!persevere(bot, undo)) {
            return say(bot, fmt::format("gave up on the {}{}", next.name,
                                        next.key && !bot.holds(*next.key) ? ", for want of its key" : ""));
        }
        say(bot, next.name);
        std::erase(*left, next.lock);
    }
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

void touchAtRandom(Bot& bot, std::uint64_t seed) {
    Random dice(seed);
    while (true) {
        if (bot.hasControls()) {
            bot.pilot.stepTo(bot.pilot.feet() + Vec3{dice.spread(6), 0, dice.spread(6)});
            bot.pilot.lookAt(bot.pilot.eye() + Vec3{dice.spread(2), dice.spread(1) - 0.5f, dice.spread(2)});
        }
        std::vector<Button*> buttons = bot.scene().all<Button>();
        // The options lead out of the run.
        std::erase(buttons, &bot.parts.hud.optionsButton->get<Button>());
        if (!buttons.empty()) bot.pilot.press(buttons[dice.range(0, int(buttons.size()))]->self().name());
        bot.pilot.wait(0.2f);
    }
}

}  // namespace autoplay
