/*
 * Paints wood as a cut through a trunk: a pixel's distance from the heart becomes a count of
 * years, and the fraction of the year becomes a tone. The streak fields are made once, and each
 * plank reads them at its own offset. Boards are laid pixel by pixel, with colour, figure, edge
 * and height written together. The nails go on last, over the finished colour.
 */
#include "art/paint/timber.h"

#include <algorithm>
#include <cmath>

namespace art::paint {
namespace {

/// The shortest way round a tile.
float wrapped(float offset) {
    return offset - std::round(offset);
}

/// Wood darkens slowly through the summer, and starts pale again in spring.
float ringTone(float years) {
    // The tone climbs with the square of the season, to 0.96 at 0.8, and is back at zero by the
    // year's end, so rings of different strength meet without a jump.
    const float season = glm::fract(years);
    return season * season * ramp(1, 0.8f, season) * 1.5f;
}

void nail(Canvas& canvas, const Noise& noise, const Boarding& boarding) {
    auto random = noise.random();
    for (int joist = 0; joist < boarding.joists; ++joist) {
        for (int i = 0; i < boarding.count * 2; ++i) {
            // Two nails to a board: with 8 boards the rows fall at 1/32, 3/32 and so on, a quarter
            // of a board from its edges, before the jitter.
            const Vec2 place{(float(joist) + 0.3f) / float(boarding.joists) + random.spread(0.006f),
                             (float(i) + 0.5f + random.spread(0.12f)) / float(boarding.count * 2)};
            const Pen pen = Pen(canvas).at(place, 0.0036f);
            pen.fill(ellipse({0, 0}, {random.between(2, 6), 1.5f}), ink(0x24180f, 0.35f), 1.5f);
            pen.fill(circle({0, 0}, 1), ink(0x1f1a17, 0.9f));
            pen.fill(circle({-0.2f, -0.3f}, 0.4f), ink(0x7a7068, 0.5f));
        }
    }
}

}  // namespace

Timber::Timber(const Noise& noise, float rings)
    : noise_(noise),
      rings_(rings),
      sweep_(noise.streaks(2, 3, 0.3f)),
      waver_(noise.streaks(5, 26, 0.55f)),
      fibres_(noise.streaks(10, 170, 0.9f) * 0.085f + noise.streaks(2, 22, 0.75f) * 0.1f) {}

float Timber::figure(int plank, Vec2 uv, float middle, float width) const {
    const auto lot = [&](int which) { return noise_.lot(plank, which); };
    const Vec2 own = uv + Vec2(lot(0), lot(1));
    const float across = uv.y - middle - (lot(2) - 0.5f) * width;
    // How far the cut passes from the heart. As it drifts along u, the rings close into arches. An
    // `across` of 0.03 and a depth of 0.04 make a radius of 0.05, which at 130 rings and a lot(4)
    // of 0.4 is 6.5 years.
    const float depth = 0.035f + 0.04f * lot(3) + 0.012f * sweep_(own);
    float radius = std::sqrt(across * across + depth * depth) + 0.0014f * waver_(own), knots = 0;
    for (const int knot : {10, 20}) {
        const Vec2 away(wrapped(uv.x - lot(knot)) * 0.6f, uv.y - middle - (lot(knot + 1) - 0.5f) * width * 0.8f);
        const float reach = glm::length(away) / (0.002f + 0.009f * lot(knot + 2));
        // A larger radius near the knot bends the rings round it. The push halves at about 2.9
        // knot radii.
        radius += 0.022f * lot(knot + 2) / (1 + reach * reach * 0.12f);
        knots += 0.45f * ramp(1.15f, 0.8f, reach) + 0.2f * ramp(3.5f, 0, reach);
    }
    const float years = radius * rings_ * (0.8f + 0.5f * lot(4));
    return 0.22f + ringTone(years) * (0.25f + 0.3f * noise_.lot(plank, int(years) + 30)) + fibres_(own) + knots;
}

Boards layBoards(const Noise& noise, const Boarding& boarding) {
    const Timber timber(noise, boarding.rings);
    const Field ragged = noise.streaks(6, 24, 0.65f), blank(noise.size, 0.0f);
    const float width = 1 / float(boarding.count);
    Boards boards{{noise.size, Color(1)}, blank, blank, blank};
    // Counts pixels in step with edit, which must visit them in the order of the fields. It moves
    // on only in the last write below.
    std::size_t i = 0;
    boards.color.edit([&](Color& color, Vec2 uv) {
        const int row = int(uv.y / width);
        const float middle = (float(row) + 0.5f) * width, end = float(row) * 0.382f + noise.lot(row, 40) * 0.2f;
        const float along = glm::fract(uv.x - end);
        float edge = (width / 2 - std::abs(uv.y - middle)) * float(noise.size.y) + ragged[i] * boarding.gap * 0.3f;
        if (boarding.butted) edge = std::min(edge, std::abs(wrapped(along)) * float(noise.size.x) + 0.4f);
        // A butted board reads its grain from its own end, so the figure breaks at the joint.
        // Otherwise plain u lets it tile.
        const float figure = timber.figure(row, {boarding.butted ? along * 0.8f : uv.x, uv.y}, middle, width);
        const float shade =
            noise.lot(row, 41) - 0.5f + (boarding.butted ? (along - 0.5f) * (noise.lot(row, 43) - 0.5f) * 1.6f : 0);
        const float warmth = (noise.lot(row, 42) - 0.5f) * boarding.variety * 0.22f;
        const float open = ramp(boarding.gap + 0.7f, boarding.gap - 0.7f, edge);
        color = glm::mix(boarding.light, boarding.dark, figure) * Color(1 + warmth, 1, 1 - warmth, 1);
        color = brightened(color, (1 + shade * boarding.variety) * (1 - 0.7f * open));
        boards.figure[i] = figure;
        boards.edge[i] = edge;
        boards.height[i++] = 2 * ramp(0, boarding.gap + 2, edge) + figure * 0.4f;
    });
    nail(boards.color, noise, boarding);
    return boards;
}

Field woodFigure(const Noise& noise, int rings) {
    const Field sweep = noise.streaks(1, 4, 0.16f), waver = noise.streaks(4, 20);
    const Field growth(noise.size, [&](Vec2 uv) {
        // A whole number of rings puts v = 0 and v = 1 exactly `rings` years apart, and wrapping
        // the ring number gives both the same strength. The floor keeps -0.4 in ring -1, where a
        // bare cast would put it in ring 0.
        const float years = uv.y * float(rings) + sweep(uv) * 1.5f + waver(uv) * 0.07f;
        return ringTone(years) * (0.2f + 0.3f * noise.lot(wrap(int(std::floor(years)), rings)));
    });
    return growth + noise.streaks(7, noise.size.y / 3, 0.9f) * 0.08f + noise.streaks(1, 9, 0.75f) * 0.1f + 0.25f;
}

}  // namespace art::paint
