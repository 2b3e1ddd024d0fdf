/*
 * Shapes, paints and binds the head, neck and teeth. The skull, neck, eyes, nose and mouth are
 * modelled as one symmetrical half; vormaHeadForm() mirrors it, after evened() has bent the space
 * to make the face uneven. paintHead() goes through the same evened(), so that colour and creases
 * land on the features they belong to. mouthLine() ties together the cavity, the gums and the
 * split between head and jaw weights, and scalp() decides where the surface swells into hair and
 * where the paint turns to it.
 */
#include "art/figures/vorma_head.h"

namespace art::figures {
namespace {

/// No face is even: her jaw hangs to one side and one brow sits higher. The result is the point of an even face.
Vec3 evened(Vec3 p) {
    // Points are moved, not the form, so features shift the opposite way: low on the face they end
    // up as much as 0.45 towards positive x, while the nose goes 0.25 towards negative x.
    p.x -= 0.45f * ramp(-3, -14, p.y) - 0.25f * ramp(8.5f, 11, p.z) * ramp(-7, -5, p.y);
    // This uses the x already shifted above. At x = 3, high on the brow, 0.135 is taken off y, so
    // the brow there appears 0.135 higher.
    p.y -= 0.045f * p.x * (ramp(0.8f, 2, p.y) + 2 * bell(p.y + 7, 2));
    return p;
}

/// The height of the line between her lips: a mirthless grin, hitched higher on one side.
float mouthLine(float x) {
    // The cap at 14, reached near x = 3.7, stops the curve from climbing on across the cheeks,
    // where bindHead() still asks for its height.
    return -7.85f + 0.035f * std::min(x * x, 14.0f) + 0.22f * bell(x - 1.6f, 1.2f);
}

// Features to the side are given at positive x alone, since the form is sampled through
// mirrored().
Clay skull() {
    Clay clay;
    clay.egg({0, 3, -0.8f}, {6.8f, 7.6f, 9}, 1)
        .egg({0, 4, 3.4f}, {5.4f, 5, 4.7f}, 1.5f)
        .egg({0, -3.2f, 3.6f}, {5.1f, 5.5f, 4.2f}, 1.5f)
        .egg({0, -8.6f, 3.4f}, {3.9f, 4.7f, 4.1f}, 1.5f)
        .egg({0, -7.2f, 5.7f}, {3.2f, 3.5f, 2.9f}, 1)
        .rod({{5.1f, -3, -0.2f, 0.9f}, {4.3f, -8.2f, 0.8f, 0.9f}, {2.7f, -11.3f, 4.4f, 0.9f}, {0.7f, -13, 7, 0.9f}}, 1)
        .egg({0.2f, -12.8f, 7.5f}, {1.4f, 1.5f, 1.55f}, 1.1f)
        .hollow({6.1f, -6.2f, 5.4f}, {2.3f, 3.1f, 2.8f}, 1.4f)
        .hollow({7.9f, 2.6f, 4.2f}, {1.9f, 2.4f, 2.6f}, 1.3f)
        .rod({{3.3f, -3, 6.2f, 0.8f}, {4.7f, -2.1f, 5, 0.95f}, {5.8f, -1.5f, 1, 0.5f}}, 1.7f);
    return clay;
}

void addNeckAndEars(Clay& clay) {
    clay.rod({{0, -5, -2.4f, 3.7f}, {0, -13, -4.8f, 3.5f}, {0, -21, -10, 2.8f}}, 1.2f)
        .rod({{4.4f, -4, -2.6f, 0.9f}, {2.6f, -13, -2.8f, 0.8f}, {1, -20, -7.5f, 0.7f}}, 0.8f)
        .rod({{0.8f, -12.6f, 4, 0.6f}, {0.8f, -13.4f, -0.4f, 0.65f}, {0.5f, -18, -5.5f, 0.5f}}, 1.1f)
        .egg({6.4f, -1.6f, -1}, {0.7f, 3.1f, 1.6f}, 0.4f)
        .hollow({7.1f, -1.3f, -0.7f}, {0.7f, 1.7f, 0.9f}, 0.3f);
}

void addEyes(Clay& clay) {
    // The socket is hollowed first, the lids and the bulge over the eyeball are laid into it, and
    // the slit is cut after them. The bulge stands 0.24 proud of the eyeball. The slit's centre is
    // 1.1 in front of the eye's and reaches 1.2 back, so it opens the lid right through.
    clay.hollow({3, -0.1f, 8}, {2.15f, 1.75f, 2.1f}, 0.8f)
        .rod({{0.9f, 1.3f, 7.6f, 0.65f}, {3, 1.8f, 7.25f, 0.62f}, {4.7f, 1.5f, 5.7f, 0.5f}}, 1)
        .egg(eyeCentre, Vec3(eyeRadius + 0.24f), 0.35f)
        .rod({{1.9f, -1.1f, 6.8f, 0.2f}, {3.1f, -1.55f, 6.75f, 0.42f}, {4.4f, -1.1f, 6.1f, 0.25f}}, 0.2f)
        .hollow(eyeCentre + Vec3(0, -0.1f, 1.1f), {1.36f, 0.56f, 1.2f}, 0.12f)
        .rod({{1.7f, 0.2f, 6.9f, 0.25f}, {2.9f, 0.68f, 7.2f, 0.3f}, {4.5f, 0.4f, 6.4f, 0.3f}}, 0.15f);
}

void addNoseAndMouth(Clay& clay) {
    clay.rod({{0, 0.7f, 7.9f, 0.5f}, {0, -1.5f, 9.4f, 0.64f}, {0, -2.9f, 9.95f, 0.52f}, {0, -4.1f, 10.2f, 0.76f}}, 0.9f)
        .egg({0, -3, 8.4f}, {1.2f, 2, 1.6f}, 0.7f)
        .egg({1, -4.1f, 8.6f}, {0.62f, 0.62f, 1.05f}, 0.5f)
        .hollow({0.85f, -4.85f, 9.05f}, {0.4f, 0.5f, 0.7f}, 0.15f)
        .rod({{2, -3.3f, 7.1f, 0.45f}, {3.4f, -5.5f, 6.5f, 0.55f}, {3.9f, -7.8f, 5.3f, 0.4f}, {3, -11, 5, 0.5f}}, 0.7f)
        .rod({{0, -6.65f, 8.35f, 0.3f}, {1.6f, -6.6f, 7.9f, 0.28f}, {3.1f, -7.2f, 6.4f, 0.2f}}, 0.4f)
        .rod({{0, -9.2f, 8.2f, 0.38f}, {1.6f, -8.95f, 7.7f, 0.32f}, {3.1f, -7.8f, 6.3f, 0.2f}}, 0.4f)
        .groove({{0, -11.1f, 8.7f, 0.6f}, {1.8f, -11.5f, 8.2f, 0.5f}}, 0.6f);
}

/// Negative inside the open mouth.
float mouth(Vec3 p) {
    // Built once, on the first call. The cavity itself is straight; subtracting the mouth line
    // from y below bends it into the grin, with its middle 0.15 under the line.
    static const Clay cavity =
        Clay().egg({0, 0, 7.4f}, {3.25f, 0.95f, 4}, 0.1f).egg({0, 0, 5}, {2.5f, 1.8f, 2.4f}, 0.5f);
    return cavity({p.x, p.y - mouthLine(p.x) + 0.15f, p.z});
}

/// Combed back from a parting, from -1 between strands to 1 on one.
float strands(Vec3 p, float fineness) {
    // The noise changes fast with this angle and slowly with x, which draws strands out sideways
    // from the parting. The share of x in it sweeps them back as they go.
    const float x = std::abs(p.x), along = std::atan2(p.z + 0.6f * x + 0.5f * p.y - 6, 9.0f) + 0.03f * noise(p * 0.4f);
    // The third coordinate gives each side its own noise, so the strands do not mirror at the
    // parting.
    return noise({along * 9 * fineness, x * 0.15f, p.x > 0 ? 0 : 9});
}

struct Crease {
    std::vector<Vec2> line;  ///< on the right half of the face, seen from the front
    float width, depth;

    float at(Vec2 p) const {
        float deepest = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const float t = shareAlong(p, line[i - 1], line[i]), along = (float(i - 1) + t) / float(line.size() - 1);
            // The taper is 0.35 at both ends of the whole line and 1 in its middle.
            const float taper = 0.35f + 2.6f * along * (1 - along);
            // Taking the deepest segment, not the sum, keeps the joints between segments from
            // showing as pits.
            deepest = std::max(deepest, taper * bell(glm::distance(p, glm::mix(line[i - 1], line[i], t)), width));
        }
        return deepest * depth;
    }
};

/// How deep the skin is lined, from 0 to about 1.
float wrinkles(Vec3 p) {
    static const std::vector<Crease> creases{
        {{{0.45f, 0.7f}, {0.55f, 2.2f}, {0.95f, 3.8f}}, 0.11f, 1},
        {{{0, 0.35f}, {0.5f, 0.4f}, {1, 0.1f}}, 0.08f, 0.7f},
        {{{1.5f, -3.4f}, {2.4f, -4.9f}, {3.35f, -6.4f}, {3.6f, -8.2f}}, 0.17f, 1},
        {{{3.1f, -8}, {2.7f, -10.2f}, {2, -12.2f}}, 0.13f, 0.9f},
        {{{1.4f, -0.8f}, {2.3f, -1.95f}, {3.5f, -2.2f}, {4.9f, -1.4f}}, 0.1f, 0.9f},
        {{{1.5f, -1.7f}, {2.6f, -2.9f}, {4, -3.5f}}, 0.1f, 0.55f},
        {{{1.9f, -0.8f}, {3.1f, -1.25f}, {4.4f, -0.8f}}, 0.06f, 0.6f},
        {{{4.4f, -3.8f}, {4.2f, -6.4f}, {4.1f, -9.6f}}, 0.12f, 0.7f},
        {{{0, -10.7f}, {1.1f, -10.9f}, {1.9f, -11.8f}}, 0.1f, 0.7f},
    };
    // The sides are folded together, but the wobble is taken from the unfolded point, so the
    // creases of the two cheeks do not match exactly.
    const Vec2 face = Vec2(std::abs(p.x), p.y) + 0.13f * Vec2(noise(p * 1.1f), noise(p * 1.1f + 9.0f));
    const auto lines = [&](float phase) {
        // The sine crosses zero once in every pi of phase, and each crossing is a crease. On the
        // forehead, at 5.2 to the unit, that is one about every 0.6. The last factor breaks the
        // creases up.
        return bell(std::sin(phase + 1.1f * noise(p * 0.55f)), 0.55f) * ramp(-0.7f, 0.4f, noise(p * 0.7f + 4.0f));
    };
    // Angle serves as the phase here, so creases spread from the hub like spokes: a count of 15
    // gives one about every 12 degrees.
    const auto fan = [&](Vec2 hub, float count) { return lines(std::atan2(face.y - hub.y, face.x - hub.x) * count); };

    float depth = 0;
    for (const Crease& crease : creases) depth = std::max(depth, crease.at(face));
    depth += 0.6f * lines((face.y - 0.3f * std::sin(face.x * 0.7f - 0.8f)) * 5.2f) * bell(face.y - 4.4f, 2.2f);
    depth += 0.35f * lines(glm::distance(face, {3, 0.6f}) * 8) * bell(glm::distance(face, {3.4f, -2.8f}), 1.8f);
    depth += 0.7f * fan({3.6f, -0.1f}, 8) * bell(glm::distance(face, {5.5f, -0.3f}), 1.2f);
    depth += 0.6f * fan({0, -7.9f}, 15) * bell(glm::length((face - Vec2(0, -7.9f)) * Vec2(0.72f, 1)) - 1.7f, 0.8f);
    depth += 0.45f * lines((p.z + 0.25f * p.y) * 4) * bell(face.y + 7, 3.5f) * ramp(3.2f, 4.2f, face.x);
    const float onFace = ramp(1, 3, p.z), onNeck = ramp(-9, -12, p.y) * (1 - onFace);
    const float crepe =
        bell(noise(p * Vec3(3.2f, 1.7f, 2.5f)), 0.12f) + bell(noise(p * Vec3(2.4f, 4.5f, 3) + 5.0f), 0.12f);
    return depth * onFace + 0.6f * onNeck * lines((p.y + 0.5f * p.z) * 2.6f) +
           0.16f * crepe * ramp(-0.8f, 0.5f, noise(p * 0.45f + 2.0f));
}

void paintBlemishes(Daub& skin, Vec3 p) {
    skin.cover(0x8f9478, 0.4f * ramp(0, 0.8f, mottle(p * 0.3f + 3.0f)));
    skin.cover(vormaComplexion.flush, 0.35f * ramp(0.1f, 0.9f, mottle(p * 0.55f + 11.0f)));
    skin.cover(0x66503c, 0.5f * ramp(0.4f, 0.7f, mottle(p * 1.15f)));
    // The narrow bell picks out places where the mottling passes through zero, which are thin
    // winding lines, and the ramp keeps them to the sides.
    skin.cover(vormaComplexion.vein, 0.5f * bell(mottle(p * 0.4f + 20.0f), 0.04f) * ramp(3, 5.5f, std::abs(p.x)));
    // The distance ignores z, so without the last ramp the spot would show on the back of the neck
    // too.
    skin.cover(0x4c382e, ramp(0.3f, 0.1f, glm::distance(Vec2(p), {-1.7f, -12.2f})) * ramp(4, 5, p.z));
    skin.cover(0x6c3c40, 0.45f * bell(mottle(p * 1.3f + 6.0f), 0.06f) * bell(p.y + 3.2f, 1.8f));
    skin.color *= 1 + 0.08f * noise(p * 7.0f) + 0.08f * mottle(p * 1.8f + 30.0f);
}

void paintFeatures(Daub& skin, Vec3 p) {
    const Vec3 half = mirrored(p);
    const auto near = [&](Vec3 centre, Vec3 radii) { return bell(glm::length((half - centre) / radii), 1); };
    skin.cover(0xd8d0bc,
               0.6f * (near({4.8f, -2.2f, 6.4f}, {1.4f, 0.9f, 2}) + 0.5f * near({0, -1.3f, 10}, {0.7f, 0.9f, 1.2f})));
    skin.cover(0x4c4640, 0.6f * near({4.4f, -6, 4.6f}, {1.6f, 2.5f, 2.6f}));
    skin.cover(vormaComplexion.flush, 0.55f * near({0, -4.4f, 10}, {1.7f, 1, 2}));
    skin.cover(0x22181c, 1.2f * near({2.9f, -0.1f, 6.8f}, {2.3f, 1.9f, 2.5f}));
    skin.cover(0x5c2826, ramp(0.3f, 0.1f, glm::distance(half, eyeCentre) - eyeRadius) * ramp(0.1f, -0.4f, p.y));
    skin.cover(0x140a08, 1.3f * near({0.85f, -4.7f, 9}, {0.5f, 0.45f, 0.7f}));
    const float brow =
        bell(p.y - 1.3f - 0.9f * ramp(0.5f, 3.6f, half.x), 0.4f) * bell(half.x - 2.9f, 1.9f) * ramp(4, 5, p.z);
    skin.cover(0x38342f, 0.6f * brow * (0.5f + noise({(half.x - p.y) * 7, p.y * 1.5f, 0})));

    // Something dark has run from her eyes and from the corners of her mouth.
    const float runs = ramp(-0.1f, 0.7f, noise({p.x * 2.6f, p.y * 0.16f, 3})) * ramp(4, 5, p.z);
    skin.cover(0x35241f, 0.55f * runs * bell(half.x - 3, 1.1f) * ramp(-6, -1, p.y) * ramp(0, -1, p.y));
    skin.cover(0x3a1712, 0.8f * runs * ramp(3.2f, 2.2f, half.x) * ramp(-14.5f, -9, p.y) * ramp(-8, -9, p.y));
    const float fromMouth = mouth(p);
    skin.cover(0x46343a, 0.85f * ramp(0.75f, 0.15f, fromMouth));
    // The x term makes the limit follow the curve of the lips: the dark begins at z = 8.2 in the
    // middle but at 7.44 where x is 2, so it stays off their front.
    skin.cover(0x120404, ramp(0.25f, 0.1f, fromMouth) * ramp(8.2f, 7.3f, p.z + 0.19f * p.x * p.x));
}

Daub paintHead(Vec3 point) {
    const Vec3 p = evened(point);
    Daub daub{Vec3(platform::rgb(vormaComplexion.skin))};
    paintBlemishes(daub, p);
    paintFeatures(daub, p);
    const float lined = wrinkles(p), strand = 0.5f * strands(p, 2) + 0.6f * strands(p, 9);
    // Wrinkles darken whatever the features have painted, and the hair goes over both, so this
    // order matters. The depths in wrinkles() add up and can pass 1, hence the cap.
    daub.color *= glm::mix(Vec3(1), Vec3(0.62f, 0.55f, 0.53f), std::min(lined, 1.2f));

    // The strands fray the hairline, but their share fades to nothing with scalp(), so no hair is
    // painted on bare skin.
    const float hair = ramp(0.1f, 0.8f, scalp(p) + 0.6f * strand * ramp(0, 0.2f, scalp(p)));
    daub.color = glm::mix(daub.color, Vec3(0.36f, 0.355f, 0.35f) * (1 + 0.7f * strand), hair);
    daub.relief = glm::mix(-0.12f * lined + 0.012f * noise(p * 8.0f) + 0.07f * noise(p * 1.6f), 0.03f * strand, hair);
    return daub;
}

std::vector<Pull> bindHead(Vec3 p) {
    // The border between neck and head slopes: at z = -2 the blend runs from y = -14 to -8, while
    // at z = 7 it runs from about -24 to -18, so the chin goes wholly with the head.
    const float onHead = ramp(-5, 1, p.y + 9 + 1.1f * (p.z + 2));
    // This is half the height of the blend between head and jaw. At 0.25 between the lips they
    // part cleanly; over the cheeks it grows to 2.75 or more, so the skin stretches instead of
    // tearing. The three weights add up to 1.
    const float split = 0.25f + 2.5f * ramp(2.4f, 5, std::abs(p.x)) + ramp(5, 0, p.z);
    const float onJaw = ramp(split, -split, p.y - mouthLine(p.x) + 0.15f) * ramp(-3, 2, p.z);
    return {{bone::neck, 1 - onHead}, {bone::head, onHead * (1 - onJaw)}, {bone::jaw, onHead * onJaw}};
}

/// `lengths` run from her left to her right; 0 is a gap. `down` is 1 for the upper row and -1 for the lower.
Piece teeth(const Build& build, const std::array<float, 8>& lengths, float down) {
    Clay clay;
    const auto gum = [down](float x) { return mouthLine(x) - 0.1f + down * 1.05f; };
    for (int i = 0; i < 8; ++i) {
        const float x = (float(i) - 3.5f) * (down > 0 ? 0.68f : 0.58f),
                    lean = 0.16f * noise({float(i) * 3, down * 5, 0});
        // The teeth do not pass through evened(), so the 0.15 moves them after the mouth, which it
        // shifts to that side. The x squared term bends the row into an arch.
        const Vec3 root{x + 0.15f, gum(x), 7.8f - 0.25f * x * x};
        // Without this a length of 0 would still leave a stub as thick as the root.
        if (lengths[i] == 0) continue;
        for (const float edge : {-0.12f, 0.12f}) {
            const Vec3 tip{lean + edge, -down * lengths[i] + 2.5f * edge * lean * 3, 0.1f + lean};
            clay.rod({Vec4(root + Vec3(edge * 0.5f, 0, 0), 0.24f), Vec4(root + tip, 0.16f)}, 0.08f);
        }
    }
    const auto paint = [gum](Vec3 p) {
        Daub daub{Vec3(0.8f, 0.73f, 0.56f) * (1 + 0.3f * noise(p * Vec3(1.7f, 0.3f, 1)))};
        daub.cover(0x33220f,
                   ramp(0.75f, 0.1f, std::abs(p.y - gum(p.x))) + ramp(0.1f, 0.8f, mottle(p * Vec3(4, 1.2f, 4))) * 0.7f);
        daub.color *= ramp(4, 0.5f, std::abs(p.x));
        return daub;
    };
    return {.placement = headPlacement(build),
            .form = clay,
            .bounds = {{-4, -11, 5}, {4, -5, 9.5f}},
            .cell = 0.06f,
            .triangles = 150,
            .paint = paint,
            .detail = 5,
            .shine = 0.2f,
            .binding = boundTo(down > 0 ? bone::head : bone::jaw)};
}

}  // namespace

float scalp(Vec3 p) {
    // At the back the hairline lies at -7, and at the front, in the middle, at -7 + 8.2 + 6.3 +
    // 1.4 = 8.9. The point must already be evened.
    const float hairline = -7 + 8.2f * ramp(-5, 0, p.z) + 6.3f * ramp(1, 6.5f, p.z) +
                           (1.4f - 0.3f * std::min(std::abs(p.x), 5.0f)) * ramp(3, 6, p.z);
    return ramp(-1.8f, 1.8f, p.y - hairline);
}

Form vormaHeadForm() {
    Clay clay = skull();
    addNeckAndEars(clay);
    addEyes(clay);
    addNoseAndMouth(clay);
    return [clay](Vec3 point) {
        const Vec3 p = evened(point);
        // The mouth is cut after mirroring, from the unmirrored point, because the grin is
        // lopsided.
        const float flesh = common(clay(mirrored(p)), -mouth(p), 0.2f), hair = scalp(p);
        // Full hair raises the surface by 0.3 to 0.6, depending on the strand. Loose locks fall
        // over this raised form.
        return hair == 0 ? flesh : flesh - hair * (0.45f + 0.15f * strands(p, 1));
    };
}

std::vector<Piece> vormaHead(const Build& build) {
    const Piece head{.placement = headPlacement(build),
                     .form = vormaHeadForm(),
                     .bounds = {{-9, -21, -14}, {9, 12.5f, 12.5f}},
                     .cell = 0.17f,
                     .triangles = 2900,
                     .magnify = [](Vec3 p) { return p * (1 + 2 * ramp(-2, 7, p.z)); },
                     .paint = paintHead,
                     .detail = 5.5f,
                     .shine = 0.2f,
                     .binding = bindHead};
    return {head, teeth(build, {0.7f, 1.05f, 0, 1, 0.9f, 0.5f, 1.1f, 0.6f}, 1),
            teeth(build, {0.7f, 0.5f, 1, 0.65f, 0.7f, 0.9f, 0, 0.8f}, -1)};
}

}  // namespace art::figures
