/*
 * Paints the caption of a day and the blood laid over the view, and hands each out as a recipe: a
 * name with a function that paints on demand. The blood pictures share one path: splash puts blots
 * down through a pen, and wetBlood turns their coverage and a haze into the texture. Chance comes
 * from dice seeded by the day, kind or variant, so a picture depends on the order in which the
 * dice are drawn. Pens measure both axes in widths of the picture, while fields are asked at uv
 * from 0 to 1.
 */
#include "art/interface/day_screens.h"

#include <fmt/format.h>

#include "art/interface/typeface.h"
#include "art/interface/worn_paint.h"
#include "art/paint/shape.h"

namespace art {
namespace {

using namespace paint;
using platform::Random;

constexpr Color solid{1};

/// Four uprights, a fifth across them, and then a new bundle.
Shape tallyStroke(int index, int count, Random& dice) {
    // Five strokes are centred as if they were four, because the fifth lies across the others:
    // left is 0.5 - 0.022 * 3 / 2 = 0.467 and the last upright stands at 0.533. The slanting
    // stroke then runs from 0.453 to 0.547, 0.014 past them on both sides.
    constexpr float pitch = 0.022f, top = 0.178f, bottom = 0.238f;
    const float left = 0.5f - pitch * float(count == 5 ? 3 : count - 1) / 2, x = left + pitch * float(index);
    if (index == 4) return line({{left - 0.014f, bottom - 0.012f}, {x - 0.008f, top + 0.01f}}, 0.0065f, 0.003f);
    return line({{x + dice.spread(0.004f), top + dice.spread(0.005f)}, {x, bottom + dice.spread(0.005f)}}, 0.006f,
                0.003f);
}

platform::TextureData paintCaption(const platform::Workshop& workshop, int day, std::string_view title,
                                   std::string_view words) {
    const Size size{1020, 340};
    Random dice(day);
    // Must come before today's stroke, since both draw from the same dice. On day 1 it stays
    // empty.
    const Field past = stencil(size, [&](const Pen& pen) {
        for (int i = 0; i < day - 1; ++i) pen.fill(tallyStroke(i, day, dice), solid);
    });
    const Field today = stencil(size, [&](const Pen& pen) { pen.fill(tallyStroke(day - 1, day, dice), solid); });
    const Field marks = max(typed(workshop, size, title, {.size = 124, .at = {510, 112}, .unevenness = 1}),
                            typed(workshop, size, words, {.size = 34, .at = {510, 308}, .unevenness = 0.5f}));
    platform::TextureData picture = wornPaint(max(marks, past), Field(size, 0.0f), day, 0.7f);
    for (std::size_t i = 0; i < today.count(); ++i) {
        // Replaces the pixel after the wear is done, so that the red stroke is not worn and lies
        // over the old ones where it crosses them.
        if (today[i] > 0) picture.pixels[i] = platform::toBytes(ink(0xb01812, today[i]));
    }
    return picture;
}

/// A blot with drops flung out from it, and runs below.
void splash(const Pen& pen, Vec2 centre, float radius, Random& dice) {
    pen.fill(circle(centre, radius), solid);
    for (int i = 0; i < 46; ++i) {
        const Vec2 way = heading(dice.between(0, 360));
        // Multiplying two draws crowds the drops near the blot, with 4.2 radii as the limit. The
        // division below makes the far ones smaller.
        const float reach = 1 + 3.2f * dice.unit() * dice.unit();
        const float drop = radius * dice.between(0.04f, 0.26f) / reach;
        pen.fill(circle(centre + way * radius * reach, drop), solid);
        if (i % 3 == 0 && reach < 2)
            pen.fill(line({centre, centre + way * radius * reach}, radius * 0.6f, drop), solid);
    }
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = centre + Vec2(dice.spread(radius * 0.7f), 0);
        const Vec2 to = from + Vec2(dice.spread(0.004f), radius * dice.between(1.6f, 4.5f));
        pen.fill(line({from, to}, radius * 0.26f, radius * 0.1f), solid);
        pen.fill(ellipse(to, Vec2(0.1f, 0.15f) * radius), solid);
    }
}

/// Bright where it is thin, nearly black where it has pooled, over a red `haze`.
platform::TextureData wetBlood(const Field& blots, const Field& haze, const Noise& noise) {
    // Roughening and blurring wrap round, and would bring what touches the top edge in again at the bottom.
    const Field lastRows(blots.size(), [](Vec2 uv) { return ramp(0.95f, 0.96f, uv.y); });
    const Field mask = ramp(0.3f, 0.7f, noise.roughen(blots, 16, 1.2f).blurred(1)) * (1 - lastRows) + blots * lastRows;
    // Blurring the mask makes the middle of a blot deeper than its rim, and the depth picks the
    // colour from the four below, palest first.
    const Field depth = mask.blurred(6) * 0.8f + noise.other(1).clouds(9) * 0.13f;
    Canvas blood(depth, {0x6e0c0a, 0x580707, 0x3c0304, 0x200102});
    blood.emboss(mask.blurred(2) * 3, 0.5f, 0);
    Canvas canvas = sheet(blots.size(), ink(0x2a0203));
    // The haze is cut before the blood goes on, so that blots keep their own strength where the
    // haze is clear.
    canvas.cut(haze).cover(blood, mask * 0.9f);
    return canvas.texture();
}

platform::TextureData paintOverlay(Gore kind) {
    const Noise noise{{768, 432}, 40 + std::uint32_t(kind)};
    Random dice = noise.random();
    const Vec2 middle{0.5f, 0.28f};
    Canvas blots = sheet(noise.size, Color(0));
    const Pen pen(blots);
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 51 degrees make 357, about one turn round the view. At 0.52 to the sides
        // a centre can lie just outside the picture.
        const Vec2 place = middle + heading(51.0f * i + dice.spread(22)) * Vec2(0.52f, 0.3f);
        splash(pen, place, dice.between(0.012f, 0.05f), dice);
    }
    if (kind == Gore::blow) {
        splash(pen, {0.1f, 0.02f}, 0.075f, dice);
        for (int i = 0; i < 170; ++i) {
            const float reach = dice.between(0.1f, 0.5f + 0.4f * dice.unit());
            const Vec2 way = heading(16 + dice.spread(22) * dice.unit()), drop = Vec2(0.06f, 0) + way * reach;
            // Streaks get finer the farther they fly: at a reach of 0.1 the width can come to
            // 0.032, at 0.9 only to about 0.005.
            const float width = 0.002f + 0.003f * dice.unit() * dice.unit() / reach;
            pen.fill(line({drop - way * (2.5f * width), drop}, 0.3f * width, width), solid);
        }
    }
    if (kind == Gore::bite) {
        for (const float x : {0.3f, 0.68f}) splash(pen, {x, 0.13f}, 0.04f, dice);
    }
    const Field clouds = noise.other(2).clouds(5);
    // Before the clouds shift it, the haze is nil within 0.25 of the middle and half of 0.85 at
    // the middle of an edge, where the distance is 0.5.
    const Field haze(noise.size,
                     [&](Vec2 uv) { return 0.85f * ramp(0.25f, 0.75f, glm::length(uv - 0.5f) + 0.035f * clouds(uv)); });
    return wetBlood(blots.opacity(), haze, noise);
}

platform::TextureData paintRuns(int variant) {
    const Noise noise{{384, 192}, 60 + std::uint32_t(variant)};
    Random dice = noise.random();
    Canvas blots = sheet(noise.size, Color(0));
    for (int i = 0; i < 5; ++i) splash(Pen(blots), {dice.between(0.28f, 0.72f), 0}, dice.between(0.03f, 0.07f), dice);
    // Shrinking y by 0.6 lets the haze reach 0.48 / 0.6 = 0.8 of the way down, but only 0.48 to
    // each side.
    const Field haze(noise.size,
                     [](Vec2 uv) { return 0.6f * ramp(0.48f, 0, glm::length((uv - Vec2(0.5f, 0)) * Vec2(1, 0.6f))); });
    return wetBlood(blots.opacity(), haze, noise);
}

}  // namespace

platform::TextureRecipe dayCaption(int day, const std::string& title, const std::string& words) {
    // The function runs after this call may have returned, so it holds copies of both strings.
    return {fmt::format("interface/caption_{:x}", std::hash<std::string>()(title + words)),
            [=](const platform::Workshop& workshop) { return paintCaption(workshop, day, title, words); }};
}

platform::TextureRecipe bloodOverlay(Gore kind) {
    // The number of the kind is in the name and in the seed, so reordering Gore changes both.
    return {fmt::format("interface/blood_{}", int(kind)), [kind] { return paintOverlay(kind); }};
}

platform::TextureRecipe bloodFromBrow(int variant) {
    return {fmt::format("interface/blood_from_brow_{}", variant), [variant] { return paintRuns(variant); }};
}

}  // namespace art
