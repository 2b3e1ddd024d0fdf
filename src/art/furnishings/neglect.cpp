/*
 * Draws decay on walls, mostly as thin layers set a few thousandths to a few hundredths apart so
 * that they do not share a plane. raggedOval() supplies the outline of a hole, which bareLaths()
 * enlarges for the torn edge and cuts into rows for the laths. The other props stand alone, and
 * ceilingWeb() only places a cobweb made elsewhere.
 */
#include "art/furnishings/neglect.h"

#include <algorithm>

#include "art/furniture/clutter.h"
#include "art/materials/materials.h"

namespace art {

namespace {

Outline raggedOval(platform::Random& random, Vec2 size) {
    constexpr int points = 26;
    const float phase = random.between(0, 6);
    Outline rim;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * platform::pi * float(i) / points;
        const float lobes = 0.14f * std::sin(2 * angle + phase) + 0.15f * std::sin(3 * angle + 2 * phase);
        // The waves take at most 0.29 from the 0.76 and the jitter 0.11, so the factor stays at
        // 0.36 or more and the outline never crosses itself. The first point is not repeated at
        // the end, so a walk round the rim has to wrap.
        rim.push_back(Vec2(std::cos(angle), std::sin(angle)) * size * 0.5f * (0.76f + lobes + random.spread(0.11f)));
    }
    return rim;
}

}  // namespace

Prop saggingPaper(const Material& paper, float drop) {
    return {[=](Shape& shape) {
        constexpr float half = 0.45f;
        shape.with(materials::crackedPlaster())
            .at({0, 0, 0.008f})
            .extrude({{-half, 0}, {half, 0}, {half - 0.1f, -drop * 0.4f}, {half, -drop}, {-half, -drop}}, 0.012f,
                     face::back);
        const auto curl = [=](float u, float v) {
            // `fall` reaches 1 on one edge and 0.75 on the other, so the strip hangs crooked. With
            // a drop of 1.8 its corners end near -3.06 and -2.51. The min() below stops the sine
            // after one hump, before it turns negative.
            const float across = (2 * u - 1) * half, fall = v * (0.75f + 0.25f * u);
            return Vec3(across * (1 - 0.45f * v) + 0.15f * v * v,
                        -drop + 0.3f * std::sin(std::min(fall * 5, platform::pi)) - drop * 0.7f * fall * fall,
                        0.015f + 0.42f * std::sqrt(fall) - 0.15f * fall);
        };
        shape.with(paper).sheet(2, 7, [=](float u, float v) { return curl(u, v) - Vec3(0, 0.006f, 0.006f); });
        // The back of the paper is the same surface with `u` reversed, which turns it to face the
        // other way. The printed side is shifted by 0.006 so that the two do not coincide.
        shape.with(materials::paper()).tinted(0.75f).sheet(2, 7, [=](float u, float v) { return curl(1 - u, v); });
    }};
}

Prop boardedBalustrade(float length, float height) {
    return solidProp({length, height, 0.2f}, [=](Shape& shape) {
        platform::Random& random = shape.random();
        const Shape wood = shape.with(materials::greyWood()).varied(0.35f);
        const Shape nails = shape.with(materials::greyWood(), rgb(0x302018));
        // Rounding down and sharing out the length makes the planks fill it exactly: a length of 2
        // gives five of 0.4. At least one is kept, so a short stretch does not divide by zero.
        const int count = std::max(1, int(length / 0.34f));
        const float width = length / float(count);
        std::vector<float> middles;
        for (int i = 0; i < count; ++i) {
            const float x = width * (float(i) + 0.5f) - length / 2, top = height * random.between(0.84f, 1);
            middles.push_back(x);
            wood.at({x, 0, -0.05f}, {0, 0, random.spread(1.2f)})
                .slab({0, top / 2, 0}, {width - random.between(0.02f, 0.06f), top, 0.06f});
        }
        // The upper batten, at 0.78 of the height, stays below the shortest plank, at 0.84. The
        // lower is fixed at 1.1, so a height near 1.4 would bring them together.
        for (const float y : {1.1f, height * 0.78f}) {
            const Shape batten = wood.tinted(0.8f).at({0, y, 0.01f}, {0, 0, random.spread(2.5f)});
            batten.slab(Vec3(0), {length + 0.15f, 0.24f, 0.06f});
            for (const float x : middles) {
                nails.slab({x + random.spread(0.05f), random.spread(0.05f), 0.04f}, {0.045f, 0.045f, 0.02f},
                           face::all & ~face::front);
            }
        }
    });
}

Prop bareLaths(Vec2 size) {
    return {[=](Shape& shape) {
        platform::Random& random = shape.random();
        const Outline rim = raggedOval(random, size);
        Outline torn = rim;
        // Each factor is above 1, so the torn edge stays outside the hole all the way round.
        for (Vec2& point : torn) point *= random.between(1.03f, 1.4f);
        const Shape plaster = shape.with(materials::crackedPlaster());
        plaster.tinted(0.75f).at({0, 0, 0.008f}).extrude(torn, 0.012f, face::back);
        // The dark layer lies in front of the torn one and behind the laths, so the gaps between
        // laths look deep.
        plaster.tinted(0.3f).at({0, 0, 0.02f}).extrude(rim, 0.012f, face::back);

        const Shape laths = shape.with(materials::paleWood(), rgb(0xc0b0a0)).varied(0.5f);
        // Rows are 0.1 apart and a lath is 0.072 high, which leaves gaps of 0.028.
        for (float y = -size.y / 2; y < size.y / 2; y += 0.1f) {
            std::vector<float> crossings;
            for (std::size_t i = 0; i < rim.size(); ++i) {
                const Vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
                // An edge counts only if its ends lie on different sides of the row. That rules
                // out level edges, so the division is never by zero, and a point exactly on the
                // row is not counted twice.
                if ((a.y < y) != (b.y < y)) crossings.push_back(glm::mix(a.x, b.x, (y - a.y) / (b.y - a.y)));
            }
            std::ranges::sort(crossings);
            // Once sorted, the crossings pair up as entry and exit, and a hollow in the rim gives
            // a second pair. About one lath in five breaks off at 45 percent: between -0.5 and 0.3
            // it ends at -0.14.
            for (std::size_t i = 1; i < crossings.size(); i += 2) {
                const float left = crossings[i - 1],
                            right = glm::mix(left, crossings[i], random.chance(0.2f) ? 0.45f : 1);
                laths.at({(left + right) / 2, y, 0.038f}, {0, 0, random.spread(1.5f)})
                    .slab(Vec3(0), {right - left, 0.072f, 0}, face::all & ~face::front);
            }
        }
    }};
}

Prop moonlitDust(float length) {
    return {[=](Shape& shape) {
        // Normalised first, so `length` is measured along the beam. The default 6 falls about 2.8
        // and reaches 5.2 into the room.
        const Vec3 run = glm::normalize(Vec3(1.2f, -3.2f, 6)) * length;
        const Shape beam = shape.with(materials::lightShaft(), rgb(0x10151e)).mapped();
        for (const float x : {-0.6f, 0.55f}) {
            // The picture hangs below its frame's origin, and the half turn flips it to run from
            // the wall along the beam.
            beam.aimed({x, 0, 0.1f}, Vec3(x, 0, 0.1f) + run)
                .turned({0, 90, 180})
                .picture({0, -length / 2, 0}, {2, length});
        }
    }};
}

Prop ceilingWeb(float size) {
    // Half the width, turned 45 degrees, reaches 0.354 of `size` along each wall. The shift of
    // 0.36 therefore brings one end of the web almost to each wall.
    return hangingCobweb({size, size * 0.7f}).moved({size * 0.36f, -0.05f, size * 0.36f}, {0, 45, 0});
}

}  // namespace art
