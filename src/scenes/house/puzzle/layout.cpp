/*
 * Works out in which order locks can be undone when keys lie behind other locks. The solver goes
 * depth first: before a lock is added to the order, it undoes what the lock's rule asks for and
 * whatever guards the key and its load. Other functions turn a layout with several spots for an
 * item into layouts with one, either for every combination or for what the scene is showing.
 */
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
        // `begun` holds the chain of locks now being worked on. Meeting one of them again means
        // that its key lies behind itself, so this way fails and the next key is tried.
        if (isAmong(begun, lock)) return false;
        begun.push_back(lock);
        const bool undone = std::ranges::any_of(keysOf(ruleOf(lock)), [&](std::optional<Item> key) {
            return (!key || canBeHad(layout, *key)) && undoWith(lock, key);
        });
        begun.pop_back();
        return undone;
    }

    /// What was done for a key that then could not be had is forgotten.
    bool undoWith(Lock lock, std::optional<Item> key) {
        // If `order` holds three locks and two more are added before a third prerequisite fails,
        // it is cut back to three, so the next key starts from a clean list.
        const std::size_t before = order.size();
        const auto earlier = prerequisites(layout, lock, key);
        if (std::ranges::all_of(earlier, [&](Lock first) { return undo(first); })) {
            order.push_back(lock);
            return true;
        }
        order.resize(before);
        return false;
    }
};

void guardsOf(const Layout& layout, Item item, std::vector<Lock>& locks) {
    for (const auto& [laid, spots] : layout) {
        if (laid != item) continue;
        for (const Spot& spot : spots) {
            if (spot.guard && !isAmong(locks, *spot.guard)) locks.push_back(*spot.guard);
        }
    }
}

}  // namespace

bool isLaid(const Layout& layout, Item item) {
    return comesWithEveryLayout(item) || std::ranges::count(layout, item, &LaidItem::item) > 0;
}

bool canBeHad(const Layout& layout, Item key) {
    const auto load = loadOf(key);
    return isLaid(layout, key) && (!load || isLaid(layout, *load));
}

bool comesWithEveryLayout(Item item) {
    return item == Item::padlockCode || item == Item::battery;
}

std::vector<Lock> prerequisites(const Layout& layout, Lock lock, std::optional<Item> key) {
    std::vector<Lock> locks = ruleOf(lock).after;
    if (key) guardsOf(layout, *key, locks);
    if (const auto load = key ? loadOf(*key) : std::nullopt) guardsOf(layout, *load, locks);
    return locks;
}

std::optional<std::vector<Lock>> solve(const Layout& layout, Lock goal, std::span<const Lock> done) {
    Solver solver{layout, done};
    // A goal that is already in `done` gives an empty list, which is not the same as none.
    return solver.undo(goal) ? std::optional(solver.order) : std::nullopt;
}

std::vector<Layout> everyDraw(const Layout& layout) {
    // Starts from one empty draw, since each item multiplies the number so far: items with 1, 3
    // and 2 spots give 6 layouts. Starting from no draws would give none.
    std::vector<Layout> draws{{}};
    for (const LaidItem& laid : layout) {
        std::vector<Layout> more;
        for (const Layout& draw : draws) {
            for (const Spot& spot : laid.spots) more.emplace_back(draw).emplace_back(laid.item, spot);
        }
        draws = std::move(more);
    }
    return draws;
}

Layout asDrawn(const Layout& layout) {
    Layout drawn;
    for (const auto& [item, spots] : layout) {
        std::vector<Spot> showing;
        std::ranges::copy_if(spots, std::back_inserter(showing),
                             [](const Spot& spot) { return spot.parent && spot.parent->isActive(); });
        // An item with a single spot keeps it even if its holder is hidden. If none of several is
        // showing, all are kept, so the item does not vanish from the layout.
        drawn.emplace_back(item, spots.size() > 1 && !showing.empty() ? showing : spots);
    }
    return drawn;
}

}  // namespace scenes::puzzle
