/*
 * Bakes the typeface into a scratch folder, loads it back from the output and compares the
 * measures of a few glyphs.
 */
#include "art/interface/typeface.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "baking/bake.h"
#include "platform/core/files.h"
#include "platform/scene/scene.h"

using namespace platform;

TEST(BakedTypeface, HasRealLettersWithTheirAccentsAndDescenders) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / fmt::format("font{}", getpid());
    const auto define = [](Application& app) { app.assets().load(art::typeface()); };
    const baking::BakeReport report = baking::bake(define, {.outFolder = folder / "out",
                                                            .cacheFolder = folder / "cache",
                                                            .buildFolder = bakedFolderBesideProgram().parent_path()});
    EXPECT_TRUE(report.problems.empty());

    const FontData font = *Assets(folder / "out").load(art::typeface());
    // The font was copied out of the assets above, so its files can go before the checks,
    // whichever of them fail.
    std::filesystem::remove_all(folder);
    EXPECT_GT(font.glyph(U'å').area.height, font.glyph(U'a').area.height);
    // The lower edge of p must lie clearly below that of a, as its stem hangs under the line.
    EXPECT_LT(font.glyph(U'p').area.y, font.glyph(U'a').area.y - 0.1f);
    EXPECT_GT(font.glyph(U' ').advance, 0);
}
