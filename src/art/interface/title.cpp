/*
 * Paints the pictures of the title screen: the name, a head in profile, the studio's logo, a thin
 * rule and a shade that darkens one side. Letters and figures are first drawn as plain masks
 * through pens that place, scale, tilt or mirror them. The name then gets its own layers of
 * shadow, blood and flaking paint, while profile, logo and rule go through wornPaint. The recipes
 * at the end paint nothing until they are run.
 */
#include "art/interface/title.h"

#include "art/interface/icons.h"
#include "art/interface/typeface.h"
#include "art/interface/worn_paint.h"

namespace art::title {
namespace {

using namespace paint;

constexpr Color white{1};
constexpr float stem = 0.25f, hair = 0.075f;

// Each letter is drawn from y = -1 at its head to 1 at its foot.

void serif(const Pen& pen, float x, float y, float half = 0.25f) {
    pen.fill(polygon({{x - half, y}, {x + half, y}, {x + half, y * 0.96f}, {x, y * 0.84f}, {x - half, y * 0.96f}}),
             white);
}

/// With level ends.
void stroke(const Pen& pen, Vec2 top, Vec2 foot, float topWidth, float footWidth) {
    // The width is laid off sideways only, whatever the slant, which keeps the ends flat against
    // the serifs.
    const Vec2 above(topWidth / 2, 0), below(footWidth / 2, 0);
    pen.fill(polygon({top - above, top + above, foot + below, foot - below}), white);
}

void letterV(const Pen& pen) {
    pen.fill(polygon({{-0.6f, -1}, {-0.33f, -1}, {0.07f, 0.62f}, {0, 1.45f}}), white);
    stroke(pen, {0.46f, -1}, {0.01f, 1.2f}, hair, hair);
    serif(pen, -0.46f, -1, 0.29f);
    serif(pen, 0.46f, -1, 0.2f);
}

void letterO(const Pen& pen) {
    // The ellipses differ by 0.13 in width but only 0.07 in height, which makes the sides heavy
    // and the top and bottom thin.
    pen.fill(without(ellipse({0, 0}, {0.86f, 1.12f}), ellipse({0, 0}, {0.73f, 1.05f})), white);
}

void letterR(const Pen& pen) {
    stroke(pen, {-0.33f, -1}, {-0.33f, 1}, stem, stem);
    // The hole sits further left than the bowl, so that the right side swells to 0.24 while the
    // top stays at 0.07. The box below cuts the bowl off at -0.3, inside the stem, where the cut
    // does not show.
    const Shape bowl = without(ellipse({-0.15f, -0.47f}, {0.66f, 0.53f}), ellipse({-0.22f, -0.47f}, {0.49f, 0.46f}));
    pen.fill(within(bowl, box({-0.3f, -1.1f}, {1, 1})), white);
    pen.fill(curve({{0, 0.1f}, {0.25f, 0.6f}, {0.55f, 1.12f}, {1.05f, 1.36f}}, stem, 0.02f), white);
    serif(pen, -0.36f, -1);
    serif(pen, -0.33f, 1, 0.28f);
}

void letterM(const Pen& pen) {
    stroke(pen, {-0.62f, -1}, {-0.66f, 1}, hair, hair);
    stroke(pen, {-0.53f, -1}, {-0.04f, 0.85f}, stem, 0.1f);
    stroke(pen, {0.42f, -1}, {-0.03f, 0.85f}, hair, hair);
    stroke(pen, {0.5f, -1}, {0.55f, 1}, stem, stem);
    for (const float x : {-0.64f, 0.58f}) {
        serif(pen, x, -1, 0.2f);
        serif(pen, x - 0.02f, 1, 0.24f);
    }
}

void letterA(const Pen& pen) {
    stroke(pen, {0, -1.1f}, {-0.4f, 1}, hair, hair);
    stroke(pen, {0.01f, -1.15f}, {0.45f, 1}, 0.08f, 0.33f);
    pen.fill(line({{-0.27f, 0.32f}, {0.3f, 0.3f}}, hair), white);
    serif(pen, -0.4f, 1, 0.18f);
    serif(pen, 0.46f, 1, 0.29f);
}

platform::TextureData paintName() {
    constexpr Size size{1024, 384};
    constexpr float height = 0.375f;
    const Field letters = stencil(size, [](const Pen& pen) {
        // All letters take their height from frameCentre, but only the O takes its x from there;
        // the others must be moved by hand if it shifts sideways.
        const auto at = [&](float x, float tilt) { return pen.at({x, height - frameCentre.y}, 0.118f, tilt); };
        letterV(at(0.105f, -1.5f));
        letterO(at(frameCentre.x, 0));
        letterR(at(0.485f, 1));
        letterM(at(0.69f, -1));
        letterA(at(0.885f, 2));
    });
    const Noise noise{size, 5};
    // What has run from the letters: each column drags its paint down by a length of its own.
    const Field runs = ramp(0.7f, 2.2f, noise.streaks(70, 1, 0.35f));
    const Field blood(size, [&](Vec2 uv) {
        float wet = 0;
        for (int i = 0; i < 24; ++i) {
            // Looks up the letters ever higher above the point. The run is read at a fixed height,
            // so that a whole column drips by one length, at most 23 * 0.011 = 0.25 of the height.
            // The lower limit keeps the lookup inside the picture.
            const float above = std::max(uv.y - runs({uv.x, 0.5f}) * 0.011f * float(i), 0.01f);
            // Paint fades as it runs: the last step still counts 1 - 23 / 40, about 0.43. The
            // first looks at the letter itself at full strength, so there is blood under the
            // paint.
            wet = std::max(wet, letters({uv.x, above}) * (1 - float(i) / 40));
        }
        return wet;
    });
    const Field flaked = ramp(0.9f, 2.2f, noise.other(1).streaks(40, 9, 0.9f));
    const Field stained(size, [&](Vec2 uv) { return ramp(0.35f, 0.95f, uv.y + 0.3f * runs(uv)); });
    Canvas paint = sheet(size, ink(interfaceInk));
    paint.vary(noise.other(2).clouds(14, 0.85f), 0.07f).cover(ink(0x8a1c12), stained * 0.85f);

    Canvas canvas = sheet(size, ink(0x050302));
    // The order is that of the layers: a soft dark halo, the blood, and then the paint, whose
    // flaked spots let the blood show through.
    canvas.cut(ramp(0, 0.5f, letters.blurred(4)) * 0.7f).cover(ink(0x6e120b), blood);
    return canvas.cover(paint, noise.roughen(letters, 60, 0.9f) * (1 - flaked * 0.8f)).texture();
}

void drawProfile(const Pen& pen) {
    // From the brow down the hooked nose and the long jaw, and back round the skull.
    pen.fill(polygon({{0.05f, -0.66f},
                      {0.2f, -0.56f},
                      {0.27f, -0.4f},
                      {0.32f, -0.3f},
                      {0.27f, -0.24f},
                      {0.42f, -0.12f},
                      {0.49f, 0.06f},
                      {0.33f, 0.02f},
                      {0.34f, 0.13f},
                      {0.15f, 0.17f},
                      {0.32f, 0.27f},
                      {0.31f, 0.34f},
                      {0.41f, 0.47f},
                      {0.32f, 0.54f},
                      {0.02f, 0.33f},
                      {-0.06f, 0.5f},
                      {0.02f, 0.74f},
                      {-0.3f, 0.62f},
                      {-0.24f, 0.15f}}),
             white);
    pen.fill(ellipse({-0.1f, -0.28f}, {0.37f, 0.41f}), white);
    for (int i = 0; i < 6; ++i) {
        const float along = float(i);
        // The row bulges backward by 0.024 at the second and third circle, then swings in by 0.12
        // at the last, while the radius shrinks from 0.085 to 0.05.
        pen.fill(circle({-0.44f - 0.012f * along * (3 - along), -0.12f + 0.11f * along}, 0.085f - 0.007f * along),
                 white);
    }
}

platform::TextureData paintProfile(Facing facing) {
    constexpr Size size{256};
    // Head and cuts must both go through this, or the eye and the lines would stay behind when the
    // head is mirrored.
    const auto placed = [&](const Pen& pen) {
        const Pen middle = pen.at({0.5f, 0.5f}, 0.55f);
        return facing == Facing::right ? middle : middle.mirrored();
    };
    const Field head = stencil(size, [&](const Pen& pen) { drawProfile(placed(pen)); });
    const Field cuts = stencil(size, [&](const Pen& pen) {
        placed(pen).fill(leaf({0.05f, -0.27f}, {0.25f, -0.2f}, 0.09f), white);
        placed(pen).fill(curve({{0.15f, -0.58f}, {-0.05f, -0.42f}, {-0.14f, -0.1f}, {-0.3f, 0.1f}}, 0.03f, 0.015f),
                         white);
        placed(pen).fill(curve({{0.15f, -0.05f}, {0.04f, 0.04f}, {0.03f, 0.22f}}, 0.035f, 0.01f), white);
    });
    return wornPaint(head * (1 - cuts), Field(size, 0.0f), 11, 0.6f);
}

// Draws the right half; the caller draws it again mirrored. The body is centred on x = 0, so both
// passes cover the same place.
void drawMothsHalf(const Pen& pen) {
    const Shape fore =
        blob({{0.07f, -0.12f}, {0.45f, -0.42f}, {0.98f, -0.5f}, {0.86f, -0.12f}, {0.66f, 0.08f}, {0.2f, 0.03f}});
    const Shape hind = blob({{0.09f, 0.1f}, {0.58f, 0.17f}, {0.56f, 0.42f}, {0.3f, 0.52f}, {0.13f, 0.34f}});
    pen.fill(without(fore, leaf({0.42f, -0.14f}, {0.8f, -0.3f}, 0.17f)), white);
    // Goes in the middle of the leaf cut out of the fore wing, so that an eye spot with a clear
    // rim remains.
    pen.fill(circle({0.61f, -0.22f}, 0.05f), white);
    pen.fill(without(hind, circle({0.38f, 0.3f}, 0.06f)), white);
    pen.fill(curve({{0.02f, -0.25f}, {0.1f, -0.48f}, {0.3f, -0.62f}}, 0.035f, 0.01f), white);
    pen.fill(ellipse({0, 0.08f}, {0.06f, 0.36f}), white);
}

platform::TextureData paintLogo(const platform::Workshop& workshop, Logo state) {
    constexpr Size size{640};
    Field marks = stencil(size, [](const Pen& pen) {
        const Pen moth = pen.at({0.5f, 0.25f}, 0.3f);
        drawMothsHalf(moth);
        drawMothsHalf(moth.mirrored());
        pen.fill(leaf({0.5f, 0.56f}, {0.505f, 0.43f}, 0.045f, 0.08f), white);
        pen.fill(polygon({{0.47f, 0.575f}, {0.53f, 0.585f}, {0.532f, 0.69f}, {0.468f, 0.69f}}), white);
        pen.fill(line({{0.42f, 0.7f}, {0.58f, 0.7f}}, 0.012f), white);
    });
    // The lettering joins the mask before the smear, so that it is dragged along with the moth and
    // the candle. Its place is in pixels, the pen's in shares of the width.
    marks = max(marks, typed(workshop, size, "TALLOW MOTH", {.size = 72, .at = {320, 550}, .unevenness = 0.6f}));
    if (state == Logo::smeared) {
        const Noise noise{size, 3};
        // Only the first field moves anything; the second is zero, so the smear has one direction.
        marks = marks.warped(noise.streaks(1, 26, 0.8f), Field(size, 0.0f), 22).blurred(1);
    }
    return wornPaint(marks, Field(size, 0.0f), 21, 0.8f);
}

platform::TextureData paintStrip() {
    constexpr Size size{400, 80};
    const Field rule = stencil(size, [](const Pen& pen) {
        // The picture is only 0.2 widths high, so the rule runs close to its lower edge. It thins
        // out to nothing at the right.
        pen.fill(curve({{0.03f, 0.18f}, {0.4f, 0.177f}, {0.95f, 0.183f}}, 0.006f, 0), white);
    });
    return wornPaint(rule * 0.55f, Field(size, 0.0f), 8, 1);
}

}  // namespace

platform::TextureRecipe name() {
    return {"interface/title", paintName};
}

platform::TextureRecipe profile(Facing facing) {
    return {facing == Facing::left ? "interface/profile_left" : "interface/profile_right",
            [facing] { return paintProfile(facing); }};
}

platform::TextureRecipe studioLogo(Logo state) {
    // The lettering needs the workshop, so this recipe takes it, unlike the others here.
    return {state == Logo::clean ? "interface/logo" : "interface/logo_smeared",
            [state](const platform::Workshop& workshop) { return paintLogo(workshop, state); }};
}

platform::TextureRecipe menuStrip() {
    return {"interface/menu_strip", paintStrip};
}

platform::TextureRecipe shade() {
    return {"interface/shade", [] {
                constexpr Size size{256, 4};
                // Full at 0.72 up to 0.55 of the width, then fading to nothing at the right edge.
                // Nothing changes with y, so four rows of pixels are enough.
                const Field dark(size, [](Vec2 uv) { return 0.72f * ramp(1, 0.55f, uv.x); });
                return sheet(size, ink(0x030202)).cut(dark).texture();
            }};
}

}  // namespace art::title
