#pragma once

#include "art/furniture/joinery.h"

namespace art {

enum class Load { nothing, jars, tins, bottles, crockery, books, linen, tools };

/// A row of things along x to stand on a board, about 110 triangles for each unit of `width`; books take 70. `fill`
/// runs from bare at 0 to crowded at 1.
Prop shelfLoad(Load load, float width, float fill = 0.7f);

struct Shelves {
    float width = 3;
    int boards = 4;
    Load load = Load::jars;
    float fill = 0.7f;
    int bareBoard = -1;  ///< this one, counted from 0 at the bottom, is left clear for an item
    Finish finish = Finish::weathered;
};
/// The upper face of a board of `shelves` or `bookcase`, counted from 0 at the bottom.
constexpr float shelfHeight(int board) {
    return 0.3f + 0.75f * float(board);
}
/// An open rack, 0.8 deep. Each board is a solid of its own.
Prop shelves(const Shelves& shelves = {});

struct Bookcase {
    float width = 2.4f;
    int boards = 5;
    float fill = 0.8f;
    int bareBoard = -1;
    Finish finish = Finish::walnut;
};
/// 0.7 deep, under a cornice.
Prop bookcase(const Bookcase& bookcase = {});

/// One board on brackets, 0.55 deep. The origin is on the wall, level with its upper face.
Prop wallShelf(float width = 2, Load load = Load::jars, Finish finish = Finish::pine);

}  // namespace art
