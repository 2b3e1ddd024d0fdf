/*
 * Paints the frost that lies over the view, once, from a fixed seed. Fronds start on all four
 * edges and grow roughly toward the middle; two masks made from the distance to the edge then
 * decide where they show and where a solid crust covers them. Fronds are drawn in widths of the
 * view on both axes, but the masks measure in heights, and aspect converts between the two.
 */
#include "art/interface/frost.h"

#include "art/paint/canvas.h"
#include "art/paint/noise.h"

namespace art {
namespace {

using namespace paint;
using platform::Random;

constexpr Size overlaySize{768, 432};
constexpr float aspect = float(overlaySize.x) / float(overlaySize.y);

/// A frond of rime: a stem that wanders, with barbs to both sides that grow their own barbs while there is room.
void frond(const Pen& pen, Vec2 from, float degrees, float length, float width, int depth, Random& dice) {
    Vec2 at = from;
    const int joints = 7;
    for (int joint = 0; joint < joints; ++joint) {
        // The turns add up from joint to joint, which makes the stem wander instead of shaking
        // about one line.
        degrees += dice.spread(9);
        const float share = 1 - float(joint) / joints;
        const Vec2 next = at + heading(degrees) * (length / joints);
        pen.fill(line({at, next}, width * share, width * (share - 1.0f / joints)), Color(1));
        // Depth is what ends the recursion. Six of the seven joints bear two barbs, so a frond of
        // depth 2 has 1 + 12 + 144 = 157 stems; one level more would multiply the work by about
        // twelve.
        if (depth > 0 && joint > 0) {
            for (const float side : {-1.0f, 1.0f}) {
                frond(pen, next, degrees + side * dice.between(48, 66), length * share * dice.between(0.28f, 0.42f),
                      width * 0.6f, depth - 1, dice);
            }
        }
        at = next;
    }
}

/// How far a point is from the nearest edge, in heights of the view.
float toEdge(Vec2 uv) {
    return std::min({uv.x * aspect, (1 - uv.x) * aspect, uv.y, 1 - uv.y});
}

platform::TextureData paintFrost() {
    const Noise noise{overlaySize, 91};
    Random dice = noise.random();
    const Field fronds = stencil(overlaySize, [&](const Pen& pen) {
        const float height = 1 / aspect;
        for (int i = 0; i < 70; ++i) {
            const float along = dice.unit();
            const int side = i % 4;
            // The sides take turns, so each edge gets 17 or 18 of the 70 fronds.
            const Vec2 start = side == 0   ? Vec2(along, 0)
                               : side == 1 ? Vec2(along, height)
                               : side == 2 ? Vec2(0, along * height)
                                           : Vec2(1, along * height);
            const Vec2 inward = Vec2(0.5f, height / 2) - start;
            const float degrees = glm::degrees(std::atan2(inward.y, inward.x)) + dice.spread(40);
            frond(pen, start, degrees, dice.between(0.08f, 0.2f), dice.between(0.003f, 0.006f), 2, dice);
        }
    });
    const Field clouds = noise.clouds(7);
    const Field crust(overlaySize, [&](Vec2 uv) { return ramp(0.2f, 0.1f, toEdge(uv) + 0.09f * clouds(uv)); });
    // Feathers end 0.45 from the edge, give or take the clouds, and the middle of the view is 0.5
    // away. The crust has ended by 0.2.
    const Field reach(overlaySize, [&](Vec2 uv) { return ramp(0.45f, 0.2f, toEdge(uv) + 0.05f * clouds(uv)); });
    const Field feathers = noise.roughen(fronds, 30, 1.5f) * reach;
    const Field sparkle = ramp(0.85f, 1, noise.grit()) * feathers;

    Canvas frost(crust * 0.6f + feathers * 0.35f, {0x9cb8cc, 0xc4dcec, 0xeef8ff});
    frost.emboss(feathers.blurred(1) * 4, 0.5f, 0.05f);
    frost.cover(ink(0xffffff), sparkle * 0.7f);
    // The stronger of the two counts; their sum could reach 1.8 where feathers cross the crust.
    frost.cut(max(crust * 0.88f, feathers * 0.92f));
    return frost.texture();
}

}  // namespace

platform::TextureRecipe frostOverlay() {
    return {"interface/frost", [] { return paintFrost(); }};
}

}  // namespace art
