#pragma once

#include "baking/glyphs.h"
#include "baking/meshes.h"
#include "platform/assets/workshop.h"

namespace baking {

/// The workshop with all its tools. Each recipe gets its own.
class FullWorkshop : public platform::Workshop {
public:
    /// Stamping this file covers the code of every tool.
    static constexpr std::string_view source = __FILE__;

    platform::MeshData reduce(platform::MeshData mesh, std::size_t triangles) const override {
        return reduced(std::move(mesh), triangles);
    }
    platform::GlyphPicture glyph(char32_t character, float pixels) const override {
        return glyphs_.cast(character, pixels);
    }

private:
    mutable GlyphCaster glyphs_;
};

}  // namespace baking
