/*
 * Builds trees from many small filled strokes, the bare one from the ground up and the spruce from
 * the top down. The random source is shared and read as the drawing goes, so an added or moved
 * draw changes the shapes that follow. Up is negative y, a course of -90.
 */
#include "art/paint/trees.h"

namespace art::paint {
namespace {

void drawLimb(const Pen& pen, platform::Random& random, Color color, Vec2 from, float course, float width) {
    // Width falls to 0.87 at each joint and branches start thinner still, so the recursion ends. A
    // trunk of 0.055 gets 25 joints.
    for (int joint = 0; width > 0.0017f; ++joint) {
        // After a random turn comes a twentieth of the way back to upright: a course of -40 gets
        // -2.5 degrees.
        course += random.spread(17) + (-90 - course) * 0.05f;
        const Vec2 to = from + heading(course) * (0.019f + width * 1.05f);
        pen.fill(line({from, to}, width, width * 0.87f), color);
        if (to.y < -0.2f && random.chance(0.7f)) {
            const float turn = random.between(28, 62) * (joint % 2 ? 1.0f : -1.0f);
            drawLimb(pen, random, color, to, course + turn, width * random.between(0.45f, 0.72f));
        }
        from = to;
        width *= 0.87f;
    }
}

}  // namespace

void drawSpruce(const Pen& pen, platform::Random& random, Color color, int boughs) {
    const float spacing = 0.86f / float(boughs);
    pen.fill(line({{0, 0}, {0, -0.99f}}, 0.028f, 0.003f), color);
    for (int i = 0; i < boughs * 2; ++i) {
        const float down = float(i + 1) / float(boughs * 2), side = i % 2 ? 1 : -1;
        const float reach = (0.012f + 0.22f * down) * random.between(0.45f, 1);
        const Vec2 root{0, -0.96f + 0.78f * down + random.spread(spacing * 0.4f)};
        const Vec2 tip = root + Vec2(side, down * 0.55f + random.spread(0.2f)) * reach;
        pen.fill(leaf(root, tip, spacing * 0.3f, side * 0.05f), color);
        // More boughs set the twigs closer: 12 of them make a spacing of 0.072 and a twig every
        // 0.0115 units.
        for (float out = 0; out < reach; out += spacing * 0.16f) {
            const Vec2 twig = glm::mix(root, tip, out / reach);
            const Vec2 hang = Vec2(side * 0.3f + random.spread(0.3f), 1) * spacing * random.between(0.4f, 1.9f) *
                              (1.35f - out / reach);
            pen.fill(line({twig, twig + hang}, spacing * 0.26f, spacing * 0.05f),
                     brightened(color, random.between(0.75f, 1.2f)));
        }
    }
}

void drawBareTree(const Pen& pen, platform::Random& random, Color color) {
    drawLimb(pen, random, color, {0, 0}, -90, 0.055f);
}

}  // namespace art::paint
