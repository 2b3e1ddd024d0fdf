#pragma once

#include <optional>

#include "art/materials/materials.h"

namespace scenes {

enum class Mouldings { none, skirting, skirtingAndCornice };

/// What a room's shell is made of. The walls and the floor must differ, to get a material slot each.
struct Finish {
    platform::Material floor = art::materials::wornBoards();
    platform::Material walls = art::materials::crackedPlaster();
    platform::Material ceiling = art::materials::ceilingBoards();
    std::optional<platform::Material> wainscot{};          ///< the walls below a dado rail
    platform::Material trim = art::materials::darkWood();  ///< frames, mouldings and beams
    platform::Color trimTint{1};
    platform::Material accent = art::materials::sootyBrick();  ///< chimneys and pillars; outdoors, huts and the house
    Mouldings mouldings = Mouldings::skirtingAndCornice;
    bool beams = false;  ///< under a flat ceiling; a pitched roof always has rafters, and a vault ribs
    bool boardsRunNorth = false;
};

}  // namespace scenes
