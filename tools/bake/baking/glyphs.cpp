/*
 * Turns one character into a coverage picture through FreeType. The library and the typeface open
 * on the first cast and stay open until the caster is destroyed.
 */
#include "baking/glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/core/errors.h"

namespace baking {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float unitsInPixel = 64;

void check(FT_Error error) {
    if (error) throw platform::FatalError("cannot read the typeface " VORMA_TYPEFACE);
}

}  // namespace

struct GlyphCaster::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also releases the faces opened through it, so the face is not closed
    // separately.
    ~Face() { FT_Done_FreeType(library); }
};

GlyphCaster::GlyphCaster() : face_(std::make_unique<Face>()) {}
GlyphCaster::~GlyphCaster() = default;

platform::GlyphPicture GlyphCaster::cast(char32_t character, float pixels) {
    auto& [library, face] = *face_;
    if (!library) check(FT_Init_FreeType(&library));
    if (!face) check(FT_New_Face(library, VORMA_TYPEFACE, 0, &face));
    // Zero resolutions mean 72 dots per inch, where a point is a pixel: 12.5 pixels become 800
    // units.
    check(FT_Set_Char_Size(face, 0, FT_F26Dot6(pixels * unitsInPixel), 0, 0));
    check(FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));

    const FT_GlyphSlotRec& slot = *face->glyph;
    platform::GlyphPicture picture{.size = {slot.bitmap.width, slot.bitmap.rows},
                                   .corner = {slot.bitmap_left, slot.bitmap_top},
                                   .advance = float(slot.advance.x) / unitsInPixel};
    // Rows may be padded, so each is found by the pitch. They are copied because the next load
    // overwrites the slot.
    for (int y = 0; y < picture.size.y; ++y) {
        std::copy_n(slot.bitmap.buffer + y * slot.bitmap.pitch, picture.size.x, std::back_inserter(picture.coverage));
    }
    return picture;
}

}  // namespace baking
