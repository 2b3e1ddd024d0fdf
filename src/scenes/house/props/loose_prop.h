#pragma once

#include "art/kit/prop.h"
#include "platform/assets/sound_data.h"
#include "platform/scene/scene.h"

namespace scenes {

/// A piece of furniture that the player can knock over. It stands fast and costs nothing until he brushes it.
struct LooseProp {
    enum class Rest {
        standing,     ///< on the floor; it goes over away from him
        candlestick,  ///< the same, and it rolls
        leaning,      ///< with its back to a wall; it falls forward
        perched,      ///< near the edge of something, which lies ahead of it
        hanging,      ///< a painting, with its origin on the wall
    };

    std::string look;  ///< names its mesh
    art::Prop prop;    ///< its `size` is what it collides as
    Rest rest;
    std::vector<platform::SoundRecipe> landing;  ///< several only for a painting
};

/// Copies of it bear `name`, and leave a copy of `noiseMarker` where they land.
platform::ObjectTemplate makeLooseProp(platform::Scene& scene, std::string_view name, const LooseProp& kind,
                                       const platform::ObjectTemplate& noiseMarker);

}  // namespace scenes
