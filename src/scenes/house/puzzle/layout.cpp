#include "scenes/house/puzzle/layout.h"

#include <algorithm>

namespace scenes::puzzle {
namespace {

bool isAmong(std::span<const Lock> locks, Lock lock) {
    return std::ranges::find(locks, lock) != locks.end();
}

struct Solver {
    const Layout& layout;
    std::span<const Lock> done;
    std::vector<Lock> order{}, begun{};

    bool undo(Lock lock) {
        if (isAmong(done, lock) || isAmong(order, lock)) return true;
        if (isAmong(begun, lock)) return false;
        begun.push_back(lock);
        for (const Lock earlier : prerequisites(layout, lock)) {
            if (!undo(earlier)) return false;
        }
        order.push_back(lock);
        return true;
    }
};

}  // namespace

std::vector<Lock> prerequisites(const Layout& layout, Lock lock) {
    const LockRule& rule = ruleOf(lock);
    std::vector<Lock> locks = rule.after;
    for (const auto& [item, spot] : layout) {
        if (item == rule.key && spot.guard) locks.push_back(*spot.guard);
    }
    return locks;
}

std::optional<std::vector<Lock>> solve(const Layout& layout, Lock goal, std::span<const Lock> done) {
    Solver solver{layout, done};
    return solver.undo(goal) ? std::optional(solver.order) : std::nullopt;
}

}  // namespace scenes::puzzle
