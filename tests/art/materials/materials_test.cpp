/*
 * Paints the materials' textures with a plain Workshop and examines their pixels. Seams are found
 * by steps, which measures how much neighbouring rows or columns differ, and hasSeam, which sets
 * the step over the edge against those inside. Decals are instead checked for fading out at their
 * border, and nightmare twins for being different from their material yet repeatable.
 */
#include "art/materials/materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/assets/workshop.h"

namespace art::materials {
namespace {

using namespace platform;

TextureData paint(const TextureRecipe& recipe) {
    return recipe.make(Workshop{});
}

/// The mean difference between each row (or column) and the one before it; the first is the step over the edge.
std::vector<float> steps(const TextureData& texture, bool rows) {
    const int lines = rows ? texture.height : texture.width, length = rows ? texture.width : texture.height;
    const auto pixel = [&](int line, int i) { return Vec4(rows ? texture.at(i, line) : texture.at(line, i)); };
    std::vector<float> result(lines);
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            result[line] += glm::distance(pixel(line, i), pixel((line + lines - 1) % lines, i)) / float(length);
        }
    }
    return result;
}

/// A joint may lie on the edge, but the edge must be no sharper than the joints inside.
bool hasSeam(const TextureData& texture, bool rows) {
    const auto all = steps(texture, rows);
    // If the sharpest step inside is 10, the edge may reach 13.5. The added 0.5 keeps a nearly
    // flat picture from failing over tiny differences. There must be at least two lines, or there
    // is nothing inside to compare with.
    return all[0] > 1.3f * *std::max_element(all.begin() + 1, all.end()) + 0.5f;
}

TEST(Materials, EachHasItsOwnNameAndPictureAndTilesWithoutASeam) {
    std::set<std::string> names, pictures;
    for (const Material& material : all()) {
        SCOPED_TRACE(material.texture.name);
        const TextureData texture = paint(material.texture);
        EXPECT_TRUE(names.insert(material.texture.name).second);
        // The pixels' bytes, four to a pixel, serve as the key, so two pictures clash only if they
        // are identical throughout.
        EXPECT_TRUE(
            pictures.emplace(reinterpret_cast<const char*>(texture.pixels.data()), texture.pixels.size() * 4).second);
        const bool solid = std::ranges::all_of(texture.pixels, [](Rgba8 pixel) { return pixel.a == 255; });
        // This works both ways: opaque and additive materials must have full alpha everywhere, and
        // the others must have at least one pixel without it.
        EXPECT_EQ(solid, material.blending == Blending::opaque || material.blending == Blending::additive);
        if (!texture.repeats) continue;
        EXPECT_FALSE(hasSeam(texture, false));
        EXPECT_FALSE(hasSeam(texture, true));
    }
}

TEST(Materials, StainsAndLightsFadeToNothingAtTheirEdges) {
    std::vector<Material> decals{flame(), halo(), lightShaft(), steamPuff()};
    for (int kind = 0; kind < stainCount; ++kind) decals.push_back(stain(Stain(kind)));
    for (const Material& decal : decals) {
        const TextureData texture = paint(decal.texture);
        // One last index serves both rows and columns, so the decals have to be square.
        const int last = texture.width - 1;
        int strongest = 0;
        for (int i = 0; i <= last; ++i) {
            for (const Rgba8 pixel : {texture.at(i, 0), texture.at(i, last), texture.at(0, i), texture.at(last, i)}) {
                // Additive textures have full alpha and add their colour to what is behind, so
                // black is their nothing and red is measured. The others vanish through alpha.
                strongest = std::max<int>(strongest, decal.blending == Blending::additive ? pixel.r : pixel.a);
            }
        }
        EXPECT_LE(strongest, 1) << decal.texture.name;
    }
}

TEST(Materials, ANightmareTwinIsAnotherPictureThatStillTilesAndIsTheSameEveryTime) {
    const Material wall = limewash();
    const TextureData twin = paint(nightmare(wall));
    EXPECT_NE(nightmare(wall).name, wall.texture.name);
    EXPECT_NE(nightmare(wall).name, nightmare(brick()).name);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the pixels of whole textures.
    EXPECT_TRUE(twin.pixels != paint(wall.texture).pixels);
    // The recipe is built and painted anew, so any randomness in it must start from the same state
    // each time.
    EXPECT_TRUE(twin.pixels == paint(nightmare(wall)).pixels);
    EXPECT_FALSE(hasSeam(twin, false) || hasSeam(twin, true));
}

}  // namespace
}  // namespace art::materials
