#pragma once

#include <optional>

#include "art/kit/prop.h"

/// The stock of a dress shop that closed.
namespace art {

struct Mannequin {
    std::optional<Color> dress{};  ///< without one it is bare, and stands on a pole
    bool head = true;
    bool veil = false;
    Vec3 headTurn{0};  ///< Euler degrees
    Vec2 reach{4, 8};  ///< how far each arm is raised forward, in degrees; a negative arm is missing
};
/// Life-size in chipped plaster, with hollow eyes: 3 high.
Prop mannequin(const Mannequin& figure = {});
/// It stands on its neck, 0.55 high.
Prop mannequinHead();
/// Loose arms, sticking up out of a space 0.8 across.
Prop mannequinArms(int count);
/// A black hand machine with a length of cloth under its needle, to stand on a table: 1 along x.
Prop sewingMachine();

}  // namespace art
