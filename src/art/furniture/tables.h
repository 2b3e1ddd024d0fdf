#pragma once

#include <optional>

#include "art/furniture/joinery.h"

/// Things go on a table at `size.y`. Its solids are the top and the legs.
namespace art {

struct Table {
    Vec2 top{3, 1.7f};
    float height = 1.25f;
    Finish finish = Finish::oak;
    bool turnedLegs = true;
    std::optional<Color> cloth{};
};
Prop table(const Table& table = {});

struct RoundTable {
    float radius = 0.65f;
    float height = 1.25f;
    Finish finish = Finish::walnut;
};
/// On a pillar and three feet.
Prop roundTable(const RoundTable& table = {});

/// Heavy planks with a shelf at 0.4 and a vice: 1.4 deep, the top at 1.45.
Prop workbench(float width = 4);

}  // namespace art
