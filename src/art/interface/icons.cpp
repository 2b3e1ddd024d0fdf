/*
 * Turns the drawings of the symbols into icon textures. A table ties each icon to its name, its
 * drawing and its mount; painting makes one mask of the strokes less the gaps, adds a sooty disc
 * with a rim if the mount has one, and leaves the ageing to wornPaint.
 */
#include "art/interface/icons.h"

#include <algorithm>

#include "art/interface/symbols.h"
#include "art/interface/worn_paint.h"

namespace art {
namespace {

using namespace paint;

/// What a symbol is set on. Radii are shares of the picture's half width.
struct Mount {
    int pixels;
    float symbolRadius;
    float discRadius = 0;
    float wear = 1;
};
// The knob and the ring around it share one size so that they can lie on each other: the disc ends
// at 0.52 of the half width, and the marks inside the ring begin at about 0.74.
constexpr Mount button{192, 0.66f, 0.92f}, knob{256, 0.36f, 0.52f}, wide{256, 0.98f}, mark{64, 0.86f, 0, 0.5f},
    speck{32, 0.9f, 0, 0};

struct Design {
    Icon icon;
    std::string_view name;
    symbols::Drawing (*drawing)();
    Mount mount = button;
};

constexpr Design designs[] = {
    {Icon::use, "use", symbols::openHand},
    {Icon::pickUp, "pick_up", symbols::pickingHand},
    {Icon::drop, "drop", symbols::droppingHand},
    {Icon::stand, "stand", symbols::standing},
    {Icon::crouch, "crouch", symbols::crouching},
    {Icon::options, "options", symbols::cog},
    {Icon::hide, "hide", symbols::underBed},
    {Icon::comeOut, "come_out", symbols::leaving},
    {Icon::fire, "fire", symbols::sights},
    {Icon::spray, "spray", symbols::sprayCan},
    {Icon::remote, "remote", symbols::remoteControl},
    {Icon::hold, "hold", symbols::pressingFinger},
    {Icon::carStart, "car_start", symbols::ignitionKey},
    {Icon::carForward, "car_forward", symbols::driveForward},
    {Icon::carReverse, "car_reverse", symbols::driveBack},
    {Icon::stickKnob, "stick_knob", symbols::thumbPrint, knob},
    {Icon::stickRing, "stick_ring", symbols::compassRing, wide},
    {Icon::crosshair, "crosshair", symbols::dot, speck},
    {Icon::centreRing, "centre_ring", symbols::brokenRing, mark},
    {Icon::tick, "tick", symbols::tick, mark},
    {Icon::arrow, "arrow", symbols::arrowDown, mark},
    {Icon::sliderThumb, "slider_thumb", symbols::stud, mark},
    {Icon::freeTrap, "free_trap", symbols::pryingJaws},
};

Field maskOf(const std::vector<Shape>& shapes, int pixels, float radius) {
    return stencil(Size(pixels), [&](const Pen& pen) {
        // Drawings reach from -1 to 1, so half the radius is their scale: 0.66 puts the edge of a
        // drawing 0.33 of the width from the middle.
        for (const Shape& shape : shapes) pen.at(Vec2(0.5f), radius / 2).fill(shape, Color(1));
    });
}

platform::TextureData paintIcon(const Design& design) {
    const auto& [pixels, symbolRadius, discRadius, wear] = design.mount;
    const symbols::Drawing drawing = design.drawing();
    Field marks = maskOf(drawing.strokes, pixels, symbolRadius) * (1 - maskOf(drawing.gaps, pixels, symbolRadius));
    Field soot(Size(pixels), 0.0f);
    if (discRadius > 0) {
        const Shape disc = circle(Vec2(0), discRadius);
        marks = max(marks, maskOf({outline(disc, 0.04f)}, pixels, 1) * 0.75f);
        soot = maskOf({disc}, pixels, 1) * 0.55f;
    }
    // The icon's number seeds the wear, so a new icon in the middle of the enum would change those
    // after it.
    return wornPaint(marks, soot, std::uint32_t(design.icon), wear);
}

}  // namespace

platform::TextureRecipe icon(Icon which) {
    // The result is used without a test for the end, so each Icon needs a row in designs. The
    // table lives as long as the program, which lets the recipe keep a reference.
    const Design& design = *std::ranges::find(designs, which, &Design::icon);
    return {"interface/" + std::string(design.name), [&design] { return paintIcon(design); }};
}

}  // namespace art
