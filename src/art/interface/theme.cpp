/*
 * Paints the plates that lie behind text and controls, and gathers them with the typeface and two
 * icons into the theme. A row of the table describes each plate; paintPlate draws it from the
 * distance to a rounded rectangle, and plate loads the texture and adds the measures of its
 * corner.
 */
#include "art/interface/theme.h"

#include <algorithm>

#include "art/interface/icons.h"
#include "art/interface/typeface.h"
#include "art/interface/worn_paint.h"

namespace art {
namespace {

using namespace paint;

/// A rounded rectangle. Lengths are shares of the picture's side, but the corner's size is in reference units.
struct Design {
    Plate plate;
    std::string_view name;
    int pixels;
    Vec2 inset;
    float rounding, edgeWidth, soot, wear;
    float cornerShare, cornerSize;
};

constexpr Design designs[] = {
    {Plate::panel, "panel", 384, {0.012f, 0.012f}, 0.015f, 0.007f, 0.95f, 1, 0.2f, 60},
    {Plate::button, "button", 128, {0.03f, 0.03f}, 0.06f, 0.024f, 0.72f, 0.9f, 0.25f, 20},
    {Plate::list, "list", 128, {0.03f, 0.03f}, 0.06f, 0.024f, 1, 0.9f, 0.25f, 20},
    {Plate::keyCap, "key_cap", 64, {0.07f, 0.07f}, 0.16f, 0.055f, 0.92f, 0.4f, 0.35f, 10},
    {Plate::sliderBar, "slider_bar", 96, {0.05f, 0.37f}, 0.12f, 0.04f, 0.8f, 0.6f, 0.45f, 100},
};

platform::TextureData paintPlate(const Design& design) {
    // The outline lies at the inset: for the panel the core ends at 0.473 and the rounding of
    // 0.015 brings it to 0.488. Inset and rounding together must stay below 0.5 on both axes, and
    // the slider bar comes to 0.49.
    const Vec2 core = 0.5f - design.inset - design.rounding;
    const Field outside(Size(design.pixels), [&](Vec2 uv) {
        // Inside the core the distance stays at minus the rounding. Half the edge's width must
        // therefore be less than the rounding, or the edge would fill the plate.
        return glm::length(glm::max(glm::abs(uv - 0.5f) - core, 0.0f)) - design.rounding;
    });
    const float pixel = 1.0f / float(design.pixels), half = design.edgeWidth / 2;
    const Field edge = ramp(half + pixel, half - pixel, abs(outside)) * 0.75f;
    return wornPaint(edge, ramp(pixel, -pixel, outside) * design.soot, std::uint32_t(design.plate), design.wear);
}

}  // namespace

platform::Sprite plate(platform::Assets& assets, Plate which) {
    // Each Plate needs a row, because a search that finds none is not caught. The recipe's
    // reference is to the static table.
    const Design& design = *std::ranges::find(designs, which, &Design::plate);
    const platform::TextureRecipe recipe("interface/" + std::string(design.name),
                                         [&design] { return paintPlate(design); });
    return {assets.load(recipe), design.cornerShare, design.cornerSize};
}

platform::Theme interfaceTheme(platform::Assets& assets) {
    return {.font = assets.load(typeface()),
            .ink = ink(interfaceInk),
            .keyCap = plate(assets, Plate::keyCap),
            .field = plate(assets, Plate::button),
            .list = plate(assets, Plate::list),
            .arrow = assets.load(icon(Icon::arrow)),
            .sliderBar = plate(assets, Plate::sliderBar),
            .sliderThumb = assets.load(icon(Icon::sliderThumb))};
}

}  // namespace art
