#include "driving/tiles.h"

#include <bit>
#include <deque>
#include <map>

namespace driving {
namespace {

using art::tilePuzzle::cells;
using Cell = glm::ivec2;
/// Which cells hold a tile, a bit for each, reading across from the top left.
using Cells = unsigned;

constexpr int mostPlans = 3;
/// Feet on the floor this far in front of the frame.
constexpr float standOff = 2.4f;

unsigned bitOf(Cell at) {
    return 1u << unsigned(at.y * cells + at.x);
}

bool inside(Cell at) {
    return at.x >= 0 && at.y >= 0 && at.x < cells && at.y < cells;
}

/// Where a tap on the tile at `at` sends it, as the tiles do: the first free side of up, right, down and left.
std::optional<Cell> slideOf(Cells taken, Cell at) {
    for (const Cell way : {Cell(0, -1), Cell(1, 0), Cell(0, 1), Cell(-1, 0)}) {
        if (inside(at + way) && !(taken & bitOf(at + way))) return at + way;
    }
    return std::nullopt;
}

/// The cells to tap, in order, breadth first over which cells are taken.
std::optional<std::vector<Cell>> plan(Cells start, Cell goal) {
    std::map<Cells, std::pair<Cells, Cell>> cameFrom{{start, {start, Cell(-1)}}};
    std::deque<Cells> queue{start};
    while (!queue.empty()) {
        const Cells taken = queue.front();
        queue.pop_front();
        if (!(taken & bitOf(goal))) {
            std::vector<Cell> taps;
            for (Cells at = taken; at != start; at = cameFrom.at(at).first)
                taps.insert(taps.begin(), cameFrom.at(at).second);
            return taps;
        }
        for (int i = 0; i < cells * cells; ++i) {
            const Cell at{i % cells, i / cells};
            const auto to = (taken & bitOf(at)) ? slideOf(taken, at) : std::nullopt;
            if (!to) continue;
            const Cells next = (taken & ~bitOf(at)) | bitOf(*to);
            if (cameFrom.try_emplace(next, taken, at).second) queue.push_back(next);
        }
    }
    return std::nullopt;
}

Cells takenCells(const scenes::TilePuzzleParts& puzzle) {
    Cells taken = 0;
    for (const auto& tile : puzzle.tiles) taken |= bitOf(scenes::cellOf(*tile));
    return taken;
}

}  // namespace

bool openTileRecess(Bot& bot) {
    const scenes::TilePuzzleParts& puzzle = bot.parts.tilePuzzle;
    const Pose& wall = puzzle.frame->pose();
    Vec3 stand = wall.apply({0, 0, standOff});
    stand.y = bot.parts.house.oldWing.tilePuzzle.position.y - 2.4f;
    if (!bot.goTo(stand)) return false;

    for (int plans = 0; plans < mostPlans && bot.hasControls(); ++plans) {
        const auto taps = plan(takenCells(puzzle), puzzle.recessCell);
        if (!taps) return false;
        if (taps->empty()) return true;
        for (const Cell at : *taps) {
            const Cells before = takenCells(puzzle);
            if (!bot.pilot.lookAt(wall.apply(art::tilePuzzle::cellMiddle(at.x, at.y))) || !bot.pilot.tap()) break;
            bot.pilot.wait(0.2f);
            if (takenCells(puzzle) == before) break;
        }
    }
    return !(takenCells(puzzle) & bitOf(puzzle.recessCell));
}

}  // namespace driving
