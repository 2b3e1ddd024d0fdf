/*
 * Draws the icons and sets a short text with the plain Workshop, then checks single pixels and
 * counts of pixels.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/interface/icons.h"
#include "art/interface/typeface.h"
#include "platform/assets/workshop.h"

using namespace platform;

TEST(Icons, EachHasItsOwnNameAndAPaleMarkOnAClearGround) {
    std::set<std::string> names;
    // The loop relies on sliderThumb being the last of the icons.
    for (int i = 0; i <= int(art::Icon::sliderThumb); ++i) {
        const TextureRecipe recipe = art::icon(art::Icon(i));
        const TextureData picture = recipe.make(Workshop());
        const auto pale = std::ranges::count_if(picture.pixels, [](Rgba8 p) { return p.r > 160 && p.a > 160; });
        EXPECT_TRUE(names.insert(recipe.name).second) << recipe.name;
        EXPECT_GT(pale, picture.width * picture.height / 50) << recipe.name;
        EXPECT_EQ(picture.at(0, 0).a, 0) << recipe.name;
    }
}

TEST(Typeface, LettersLinesAroundTheirPlaceAndClipsAtTheEdges) {
    // The plain workshop's letters are boxes 8 by 14 pixels, 10 apart.
    const auto mask = art::typed(Workshop(), {100, 60}, "ab\nthis line is too long", {.size = 20, .at = {50, 20}});
    EXPECT_EQ(mask.at(40, 10), 1);
    EXPECT_EQ(mask.at(57, 19), 1);
    EXPECT_EQ(mask.at(39, 10) + mask.at(60, 10) + mask.at(45, 20), 0);
    // The second line has 21 letters, 210 pixels centred on 50, so it starts at -55. Its sixth
    // letter covers -5 to 2, which sets pixel 0 and leaves pixel 3 clear.
    EXPECT_EQ(mask.at(0, 40), 1);
    EXPECT_EQ(mask.at(3, 40), 0);
}
