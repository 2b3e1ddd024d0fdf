#pragma once

#include <cstddef>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/math.h"

namespace platform {

/// The interface as the renderer needs it: tinted quads, back to front, blended by straight alpha.
struct DrawList {
    struct Quad {
        Rect area;    ///< screen pixels, from the bottom left
        Rect source;  ///< texture coordinates, from the top left: (x, y) lands on the top left corner of `area`
        Rgba8 tint;   ///< multiplies the texture
    };

    /// A run of quads that share a texture.
    struct Batch {
        Texture texture;  ///< empty for plain colour
        std::size_t first = 0, count = 0;
    };

    static constexpr Rect wholeTexture{0, 0, 1, 1};

    std::vector<Quad> quads;
    std::vector<Batch> batches;

    /// A quad that nobody could see is left out.
    void add(const Texture& texture, Rect area, Color color, Rect source = wholeTexture) {
        const Rgba8 tint = toBytes(color);
        if (tint.a == 0 || area.width <= 0 || area.height <= 0) return;
        if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, quads.size(), 0});
        quads.push_back({area, source, tint});
        ++batches.back().count;
    }

    void clear() {
        quads.clear();
        batches.clear();
    }
};

}  // namespace platform
