#pragma once

#include "platform/assets/sound_data.h"
#include "scenes/items/items.h"

namespace scenes {

/// How an item is held, as seen from the eye.
struct Grip {
    platform::Vec3 middle, turn;
    float length;  ///< to which its longest side is scaled
};

/// How an item looks and sounds.
struct ItemLook {
    Item item;
    std::string_view name;  ///< of its mesh and its pictures
    std::string_view label;
    art::Prop (*prop)();
    Grip grip;
    platform::SoundRecipe (*landing)();
};

const ItemLook& lookOf(Item item);

}  // namespace scenes
