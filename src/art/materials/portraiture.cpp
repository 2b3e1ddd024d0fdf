/*
 * Paints a head and body from layered shapes, in coordinates where y grows downward, and can also
 * score the face out. The body goes down first, then a head lit from a made-up height map, then
 * features and hair drawn for one half and repeated through a mirrored pen at another brightness.
 * Later shapes cover earlier ones, so the order of the calls is part of the picture. The hair of
 * both halves draws on one `Random`, so an extra draw changes all the locks after it.
 */
#include "art/materials/portraiture.h"

namespace art::materials {
namespace {

// Gives 1 at the centre, about 0.37 one radius away and 0.02 two radii away, so a bump blends in
// without an edge. Neither radius may be 0.
float bump(Vec2 p, Vec2 centre, Vec2 radii) {
    const Vec2 away = (p - centre) / radii;
    return std::exp(-glm::dot(away, away));
}

/// How far the face stands out of the picture.
float faceDepth(Vec2 point, float age) {
    // Folding x at the middle lets one bump serve both halves: the one at x = 0.25 also raises x =
    // -0.25.
    const Vec2 p{std::abs(point.x), point.y}, skull = p / Vec2(0.76f, 1.2f);
    // The floor of 0.01 keeps the root real outside the skull's ellipse, where the depth levels
    // out at 0.062 instead of becoming NaN.
    const float head = 0.62f * std::sqrt(std::max(1 - glm::dot(skull, skull), 0.01f));
    // The brow is raised, the socket sunk and the eyeball raised again inside it. Age deepens the
    // socket from 0.08 at 0 to 0.13 at 1.
    const float eyes = 0.05f * bump(p, {0.25f, -0.2f}, {0.3f, 0.09f}) -
                       (0.08f + 0.05f * age) * bump(p, {0.26f, -0.02f}, {0.2f, 0.14f}) +
                       0.04f * bump(p, {0.29f, 0}, {0.11f, 0.07f});
    const float nose = 0.07f * bump(p, {0, 0.14f}, {0.07f, 0.22f}) + 0.1f * bump(p, {0, 0.33f}, {0.085f, 0.09f}) +
                       0.04f * bump(p, {0.11f, 0.37f}, {0.05f, 0.05f});
    const float cheeks =
        0.05f * bump(p, {0.42f, 0.22f}, {0.17f, 0.13f}) - 0.07f * age * bump(p, {0.4f, 0.5f}, {0.14f, 0.2f});
    const float mouth = 0.04f * bump(p, {0, 0.55f}, {0.2f, 0.07f}) + 0.03f * bump(p, {0, 0.65f}, {0.14f, 0.04f}) +
                        0.08f * bump(p, {0, 0.87f}, {0.18f, 0.11f});
    return head + eyes + nose + cheeks + mouth;
}

// Samples `faceDepth` at the point and a small step right and down, turns the slopes into a normal
// and lights that. No height map is stored, so each point costs three evaluations.
Color litSkin(Vec2 p, const Sitter& sitter) {
    constexpr float step = 0.01f;
    const float depth = faceDepth(p, sitter.age);
    // Using `step` as z spares dividing both differences by it, as normalizing removes the common
    // scale. Depth that rises to the right gives a negative x, a surface turned to the left.
    const Vec3 normal = glm::normalize(
        Vec3(depth - faceDepth(p + Vec2(step, 0), sitter.age), depth - faceDepth(p + Vec2(0, step), sitter.age), step));
    // Slopes alone cast no shadow, so it is added here. The first bump is folded onto both eyes;
    // the second uses the plain x and so darkens only the right of the nose. Each takes at most
    // 0.35, which leaves at least 0.3 of the light.
    const float sockets =
        bump({std::abs(p.x), p.y}, {0.26f, 0}, {0.2f, 0.15f}) * 0.35f + bump(p, {0.1f, 0.42f}, {0.13f, 0.07f}) * 0.35f;
    // The light comes from the upper left and front. The range starts below 0 so that skin turned
    // slightly away still gets a little of it.
    const float light = ramp(-0.25f, 1.1f, glm::dot(normal, {-0.58f, -0.46f, 0.67f})) * (1 - sockets);
    return glm::mix(sitter.skin * Color(0.2f, 0.14f, 0.11f, 1), sitter.skin, light);
}

/// One eye, one brow and half of the mouth; `light` is how well that side is lit.
void drawFeatures(const Pen& pen, const Sitter& sitter, float light) {
    const Color dark = ink(0x1c110c, 0.9f);
    const Shape eye = leaf({0.15f, 0.02f}, {0.42f, 0.02f}, 0.115f - 0.03f * sitter.age, -0.04f);
    pen.fill(eye, brightened(ink(0xb8b09c), light));
    // The iris is clipped to the eye so that it can't spill over the lids. The lid line comes
    // later and covers its upper edge.
    pen.fill(within(circle({0.28f, -0.005f}, 0.06f), eye), ink(0x2c2c28));
    pen.fill(circle({0.28f, -0.005f}, 0.028f), ink(0x080606));
    pen.fill(curve({{0.14f, 0.025f}, {0.22f, -0.035f}, {0.34f, -0.035f}, {0.44f, 0.03f}}, 0.026f, 0.02f), dark, 0.008f);
    pen.fill(curve({{0.15f, 0.08f}, {0.28f, 0.14f}, {0.43f, 0.1f}}, 0.02f, 0.01f),
             ink(0x3a2018, 0.2f + 0.3f * sitter.age), 0.025f);
    pen.fill(curve({{0.11f, -0.14f}, {0.3f, -0.2f}, {0.5f, -0.13f}}, 0.055f, 0.015f), ink(0x2a1e16, 0.65f), 0.025f);
    pen.fill(ellipse({0.075f, 0.405f}, {0.04f, 0.02f}), dark, 0.015f);
    // The opacity is 0.5 times the age, so this crease is absent at age 0.
    pen.fill(curve({{0.16f, 0.36f}, {0.26f, 0.5f}, {0.3f, 0.7f}}, 0.025f, 0.01f), ink(0x3a2018, 0.5f * sitter.age),
             0.025f);
    // Starts at x = -0.1, across the middle, so that the lips of the two mirrored halves overlap
    // and leave no gap.
    pen.fill(leaf({-0.1f, 0.6f}, {0.21f, 0.62f}, 0.11f - 0.06f * sitter.age), ink(0x6a302a, 0.4f), 0.02f);
    pen.fill(curve({{0, 0.6f}, {0.1f, 0.595f}, {0.21f, 0.615f + 0.03f * sitter.age}}, 0.02f, 0.012f), dark, 0.008f);
}

/// Locks of hair that follow lines blended from `inner` to `outer`.
void drawLocks(const Pen& pen, Random& random, const Points& inner, const Points& outer, Color color) {
    for (int i = 0; i < 70; ++i) {
        // One share serves the whole lock, which thus keeps its place between the two lines from
        // root to tip.
        const float share = random.unit();
        // The first 34 locks are broad, dark and soft and form a base. The 36 thin strands of
        // varied brightness must follow, or the base would hide them.
        const bool underneath = i < 34;
        Points lock;
        for (std::size_t k = 0; k < inner.size(); ++k)
            lock.push_back(glm::mix(inner[k], outer[k], share) + random.spread(0.02f));
        const float width = underneath ? 0.12f : 0.018f;
        pen.fill(curve(lock, width * 0.25f, width),
                 {Vec3(color) * (underneath ? 0.55f : random.between(0.5f, 1.25f)), 0.7f}, underneath ? 0.05f : 0.012f);
    }
}

void drawHair(const Pen& pen, Random& random, const Sitter& sitter, float light) {
    const Color color = brightened(sitter.hairColor, light);
    // Receding hair starts at x = 0.52 and leaves the crown bare. The other styles start at x = 0,
    // where the mirrored halves meet in a parting.
    if (sitter.hair == Hair::receding) {
        drawLocks(pen, random, {{0.52f, -0.7f}, {0.64f, -0.35f}, {0.6f, 0.4f}},
                  {{0.55f, -0.72f}, {0.76f, -0.25f}, {0.66f, 0.45f}}, color);
    } else {
        drawLocks(pen, random, {{0, -0.72f}, {0.35f, -0.58f}, {0.6f, -0.25f}, {0.66f, 0.2f}},
                  {{0, -1.04f}, {0.48f, -0.92f}, {0.76f, -0.45f}, {0.69f, 0.2f}}, color);
    }
    if (sitter.hair == Hair::plaited) {
        for (int i = 0; i < 13; ++i) {
            // The knots run from y = 0.15 to 2.07 and slant by turns to look woven. Each is a wide
            // dark leaf under a narrow light one, so a dark rim parts it from the knot before.
            const Vec2 knot{0.7f + 0.008f * float(i), 0.15f + 0.16f * float(i)}, slant{i % 2 ? 0.11f : -0.11f, 0.17f};
            pen.fill(leaf(knot - slant, knot + slant, 0.2f), brightened(color, 0.45f));
            pen.fill(leaf(knot - slant, knot + slant, 0.09f), color, 0.04f);
        }
        pen.fill(star({0.8f, 2.2f}, 0.2f, 4, 0.4f), brightened(ink(0x80282a), light));
    }
    if (sitter.bearded) {
        drawLocks(pen, random, {{0.02f, 0.76f}, {0.02f, 1.2f}, {0, 1.75f}}, {{0.62f, 0.3f}, {0.55f, 1}, {0.2f, 1.55f}},
                  color);
        drawLocks(pen, random, {{0.03f, 0.53f}, {0.18f, 0.57f}, {0.27f, 0.76f}},
                  {{0.04f, 0.5f}, {0.22f, 0.53f}, {0.35f, 0.76f}}, color);
    }
}

void drawBody(const Pen& pen, const Noise& noise, const Sitter& sitter, float hem) {
    const Field folds = Noise{small / 2, noise.seed}.streaks(9, 2, 0.45f);
    // The returned shader holds `folds` by reference and must not outlive this call, but copies
    // `color`, which is gone once `cloth` returns. Cloth darkens to the right: before folds, the
    // factor is 1 at x = -1 and 0.6 at x = 1.
    const auto cloth = [&](Color color) {
        return [&folds, color](Vec2 p) {
            return brightened(color, 0.8f - p.x * 0.2f + 0.13f * folds({p.x / (3 + p.y * 0.4f), p.y / 9}));
        };
    };
    if (sitter.hair == Hair::veiled) {
        pen.shade(blob({{0, -1.28f},
                        {0.85f, -0.85f},
                        {1.1f, 0.5f},
                        {1.6f, 2.8f},
                        {-1.6f, 2.8f},
                        {-1.1f, 0.5f},
                        {-0.85f, -0.85f}}),
                  cloth(brightened(sitter.clothes, 0.8f)), 0.04f);
    }
    const float span = 1.35f + 0.4f * sitter.age;
    // The sides pass through y = 3 before they reach the hem, so `hem` has to be greater than 3 or
    // the outline doubles back.
    pen.shade(blob({{0.4f, 1.15f},
                    {span * 0.85f, 1.7f},
                    {span * 1.1f, 3},
                    {span * 1.15f, hem},
                    {0, hem + 0.1f},
                    {-span * 1.15f, hem},
                    {-span * 1.1f, 3},
                    {-span * 0.85f, 1.7f},
                    {-0.4f, 1.15f}}),
              cloth(sitter.clothes), 0.03f);
    // Brightness grows with y - x, which leaves the neck dark under the jaw and lightest at the
    // lower left: (-0.3, 1.2) gives 1.5 and so the full 0.48.
    pen.shade(
        box({-0.34f, 0.5f}, {0.34f, 1.3f}),
        [&](Vec2 p) { return brightened(sitter.skin, 0.18f + 0.3f * ramp(0.9f, 1.5f, p.y - p.x)); }, 0.03f);
    for (const Pen& side : {pen, pen.mirrored()})
        side.fill(curve({{span * 0.7f, 2.6f}, {span * 0.68f, 4}, {span * 0.5f, hem * 0.6f + 2}}, 0.03f, 0.12f),
                  ink(0, 0.4f), 0.08f);
    pen.shade(
        polygon({{-0.4f, 1.08f},
                 {0, 1.3f},
                 {0.4f, 1.08f},
                 {0.6f, 1.42f},
                 {0.24f, 1.68f},
                 {0, 1.38f},
                 {-0.24f, 1.68f},
                 {-0.6f, 1.42f}}),
        [](Vec2 p) { return brightened(ink(0xb0a890), 0.78f - p.x * 0.5f); }, 0.015f);
    for (float y = 1.8f; y < 4; y += 0.42f) pen.fill(circle({0, y}, 0.05f), ink(0x5a5040), 0.02f);
}

}  // namespace

void drawSitter(const Pen& pen, const Noise& noise, const Sitter& sitter, float hem) {
    auto random = noise.random();
    drawBody(pen, noise, sitter, hem);
    // From age 0 to 1 the jaw narrows from 0.58 to 0.49 and the chin drops from 0.94 to 1.02.
    const float jaw = 0.58f - 0.09f * sitter.age, chin = 0.94f + 0.08f * sitter.age;
    const Shape head = blob({{0, -1},
                             {0.5f, -0.8f},
                             {0.68f, -0.2f},
                             {0.65f, 0.25f},
                             {jaw, 0.62f},
                             {0.2f, chin},
                             {-0.2f, chin},
                             {-jaw, 0.62f},
                             {-0.65f, 0.25f},
                             {-0.68f, -0.2f},
                             {-0.5f, -0.8f}});
    pen.shade(
        head, [&](Vec2 p) { return litSkin(p, sitter); }, 0.02f);
    // The plain pen paints the right half, in shade, and the mirrored one the lit left half. Hair
    // follows the features so that a beard lies over the mouth.
    for (const auto& [side, light] : {std::pair{pen, 0.45f}, {pen.mirrored(), 0.95f}}) {
        drawFeatures(side, sitter, light);
        drawHair(side, random, sitter, light);
    }
    // These glints use the unmirrored pen because both eyes reflect the same light: each sits 0.02
    // to the left of its pupil, at -0.28 or 0.28.
    for (const float x : {-0.3f, 0.26f}) pen.fill(circle({x, -0.012f}, 0.011f), ink(0xf0ead8, 0.8f));
}

void scratchOutFace(const Pen& pen, Random& random) {
    pen.fill(ellipse({0, 0.15f}, {0.5f, 0.62f}), ink(0x14100c, 0.9f), 0.15f);
    for (int i = 0; i < 70; ++i) {
        const Vec2 middle{random.spread(0.35f), random.spread(0.45f) + 0.15f};
        // This is half a stroke, as the leaf extends it both ways from the middle. Every third
        // stroke crosses the others, and since the colour alternates by twos, both directions get
        // both colours.
        const Vec2 stroke = heading((i % 3 ? -55.0f : 40.0f) + random.spread(20)) * random.between(0.3f, 0.8f);
        pen.fill(leaf(middle - stroke, middle + stroke, 0.025f, random.spread(0.05f)),
                 ink(i % 2 ? 0xc4b89c : 0x1a140e, 0.85f));
    }
}

}  // namespace art::materials
