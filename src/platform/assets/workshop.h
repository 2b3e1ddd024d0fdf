#pragma once

#include <cstddef>

#include "platform/assets/glyph_picture.h"
#include "platform/assets/mesh_data.h"

namespace platform {

/// The heavy tools that recipes borrow from the bake, so that the game need not link them. This plain workshop has
/// none and leaves things as they are, which is enough for tests.
class Workshop {
public:
    virtual ~Workshop() = default;

    /// `mesh` with about `triangles` triangles, made of a subset of its vertices.
    virtual MeshData reduce(MeshData mesh, std::size_t /*triangles*/) const { return mesh; }
    /// A character of the game's typeface, `pixels` to the em.
    virtual GlyphPicture glyph(char32_t character, float pixels) const { return GlyphPicture::box(character, pixels); }
};

}  // namespace platform
