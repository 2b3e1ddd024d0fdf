/*
 * Makes the hair in two ways: the braid is a solid Piece of three woven rods, while loose hair is
 * written straight into a mesh as flat ribbons. braidLine() sets the braid's form, its bone
 * weights and the roots of its wisps, so a change there moves all three. addLooseHair() lets locks
 * slide down vormaHeadForm() with fall(), turns them into figure coordinates and passes them to
 * addRibbon(), whose ribbons share one painted texture. Fixed seeds make the same hair grow each
 * time.
 */
#include "art/figures/vorma_hair.h"

#include "art/figures/vorma_head.h"
#include "platform/core/random.h"

namespace art::figures {
namespace {

using namespace platform;

constexpr int lockKinds = 4;  ///< side by side in the texture, from full to a few hairs
constexpr float braidEnd = 1.72f;

/// The middle of the braid at a share of its length.
Vec3 braidLine(const Build& build, float share) {
    const std::array<Vec3, 6> points{headPlacement(build).toFigure({-3, -1, -6}),
                                     Vec3(-0.135f, 2.75f, 0.19f),
                                     build.at[bone::tress1],
                                     build.at[bone::tress2],
                                     build.at[bone::tress3],
                                     Vec3(-0.16f, braidEnd, 0.31f)};
    // The six points lie at equal steps of share, so tress1, tress2 and tress3 sit at 0.4, 0.6 and
    // 0.8. A share of 0.5 gives 2.5, halfway from tress1 to tress2. The clamp keeps the second
    // index in range: 0.999 gives 4.995, hence points 4 and 5.
    const float along = glm::clamp(share, 0.0f, 0.999f) * float(points.size() - 1);
    return glm::mix(points[std::size_t(along)], points[std::size_t(along) + 1], glm::fract(along));
}

Binding braidBinding(const Build& build) {
    // Each tress bone's span begins just below its own joint, as 0.44 does below tress1 at 0.4.
    // These shares must be changed along with the points in braidLine().
    const auto span = [&](int joint, float from, float to) {
        return Flesh{joint, braidLine(build, from), braidLine(build, to), 0.05f, 0.04f};
    };
    return boundByNearness({span(bone::head, 0, 0.12f), span(bone::chest, 0.3f, 0.38f),
                            span(bone::tress1, 0.44f, 0.57f), span(bone::tress2, 0.63f, 0.77f),
                            span(bone::tress3, 0.83f, 1)});
}

TextureData paintLocks() {
    constexpr int width = 96, height = 256;
    // Empty pixels are grey at zero alpha, so a filtered hair edge blends towards grey and not
    // black.
    TextureData texture(width * lockKinds, height, {100, 99, 98, 0});
    Random random(7);
    for (int kind = 0; kind < lockKinds; ++kind) {
        for (int hair = 0; hair < 70 >> kind; ++hair) {
            const float root = random.between(-1.0f, 1.0f), length = random.between(0.5f, 1.0f),
                        grey = glm::mix(0.17f, 0.68f, std::pow(random.unit(), 1.5f));
            for (int y = 0; y < height; ++y) {
                // The slow wave repeats for every seventh hair, which gathers the hairs into
                // clumps; the quick one differs from hair to hair.
                const float v = float(y) / height, stray = 0.6f * noise({v * 6, float(hair % 7) * 3, float(kind)}) +
                                                           0.4f * noise({v * 11, float(hair) * 3, 0});
                // While the noise stays within -1 and 1, the centre keeps between 0.03 and 0.97 of
                // the tile, about pixels 3 to 93. The three columns painted below then never reach
                // a neighbouring kind.
                const float x =
                    width * (float(kind) + 0.5f + 0.26f * root * (1 - 0.6f * v) + 0.21f * stray * (0.6f + 0.4f * v));
                for (int column = int(x) - 1; column <= int(x) + 1; ++column) {
                    const float cover =
                        bell(float(column) + 0.5f - x, 0.9f) * ramp(0, 0.08f, v) * ramp(length, length - 0.2f, v);
                    Rgba8& pixel = texture.at(column, y);
                    pixel = toBytes(glm::mix(fromBytes(pixel), Color(grey, grey, grey * 0.98f, 1), cover));
                }
            }
        }
    }
    return texture;
}

struct Lock {
    std::vector<Vec3> path;
    Vec3 axis;  ///< the ribbon faces away from the upright line through this point
    float width;
    int kind;
};

// The path must be in figure coordinates and have two points or more, because its last index
// divides the texture coordinate. Vertices and skin weights are pushed in step, one for one.
void addRibbon(MeshData& mesh, const Lock& lock, const Binding& binding) {
    const Material hair{.texture = {"figure/vorma_locks", paintLocks},
                        .glow = vormaGlow,
                        .blending = Blending::alpha,
                        .twoSided = true};
    std::vector<std::uint32_t>& indices = mesh.partFor(hair).indices;
    const std::size_t last = lock.path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 point = lock.path[i], along = lock.path[std::min(i + 1, last)] - lock.path[i - (i > 0)];
        // Below the axis point the ribbon faces out horizontally; above it, straight away from the
        // point itself, so that it lies flat over the crown.
        const Vec3 away = glm::normalize(point - Vec3(lock.axis.x, std::min(point.y, lock.axis.y), lock.axis.z));
        const Vec3 across = glm::normalize(glm::cross(along, away)) * lock.width;
        const auto first = std::uint32_t(mesh.vertices.size());
        for (const float u : {0.0f, 1.0f}) {
            const Vec2 uv{(float(lock.kind) + u) / lockKinds, 0.99f * float(i) / float(last)};
            mesh.vertices.push_back({.position = point + across * (u - 0.5f), .normal = away, .uv = uv});
            // Weights are taken at the middle of the ribbon, so both edges move alike and its
            // width holds.
            mesh.skin.push_back(toWeights(binding(point)));
        }
        if (i < last) indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
}

/// Lets a lock fall from the parting, sliding over the head until it hangs free. All is in the head's coordinates.
std::vector<Vec3> fall(const Form& head, Vec3 point, Vec3 comb, float lift, float length) {
    constexpr int steps = 48;
    constexpr std::array kept{0, 3, 6, 9, 13, 18, 25, 35, steps};  // closest where the head is roundest
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        // The gap is the wanted height above the head less the real one. A positive gap pushes the
        // point out. A negative one pulls it back only above -3, and below that the lock hangs
        // free.
        const float share = float(step) / steps, gap = lift * (0.5f + ramp(0, 0.3f, share)) - head(point);
        if (gap > 0 || point.y > -3) point += outward(head, point, 0.8f) * gap;
        if (step == kept[path.size()]) path.push_back(point);
        const Vec3 stray = 0.45f * share * Vec3(noise(point * 0.15f), 0, noise(point * 0.15f + 7.0f) - 1 + comb.z);
        // The comb's pull fades to nothing as the point sinks from 9 to 0, leaving the downward
        // pull and the stray. A length of 48 advances 1 a step.
        point += glm::normalize(comb * ramp(0, 9, point.y) + stray + Vec3(0, -0.7f, 0)) * length / float(steps);
    }
    return path;
}

}  // namespace

Piece vormaBraid(const Build& build) {
    std::array<Clay, 3> plaits;
    for (int plait = 0; plait < 3; ++plait) {
        Clay::Path path;
        for (float share = 0; share <= 1; share += 0.02f) {
            const float phase = 2 * pi * (5.5f * share + float(plait) / 3), slack = 1.02f - 0.4f * share;
            // Swinging forward and back twice for each swing sideways draws a figure of eight,
            // which carries the three plaits, a third of a turn apart, over and under one another.
            const Vec3 weave{0.036f * std::sin(phase), 0, 0.017f * std::sin(2 * phase)};
            path.emplace_back(braidLine(build, share) + weave * slack, 0.028f * slack);
        }
        plaits[plait].rod(path, 0.001f);
    }
    const auto paint = [plaits](Vec3 p) {
        const Clay& plait = *std::ranges::min_element(plaits, {}, [p](const Clay& clay) { return clay(p); });
        const Vec3 around = outward(plait, p, 0.004f);
        const float strand =
            0.5f * noise(around * 4.0f + p * 3.0f) + 0.5f * noise({p.x * 220 + around.y * 4, p.y * 14, p.z * 120});
        return Daub{Vec3(0.47f, 0.465f, 0.455f) * (1 + 0.75f * strand)};
    };
    return {.form =
                [plaits](Vec3 p) {
                    return std::min({plaits[0](p), plaits[1](p), plaits[2](p)});
                },
            .bounds = {{-0.3f, braidEnd - 0.06f, 0.02f}, {0.06f, 3.05f, 0.4f}},
            .cell = 0.008f,
            .triangles = 640,
            .paint = paint,
            .detail = 2.6f,
            .binding = braidBinding(build)};
}

void addLooseHair(MeshData& mesh, const Build& build) {
    const Placement place = headPlacement(build);
    const Form head = vormaHeadForm();
    const Binding onHead = [&](Vec3 p) {
        const float hanging = 0.35f * ramp(-6, -22, place.toPiece(p).y);
        return std::vector<Pull>{{bone::head, 1 - hanging}, {bone::neck, hanging}};
    };
    Random random(3);
    constexpr int locksASide = 16;
    for (int i = 0; i < 2 * locksASide; ++i) {
        const float side = i % 2 ? 1 : -1, front = float(i / 2) / (locksASide - 1);
        // The root lies 0.4 across the parting from the side its lock falls to, so the two sides
        // overlap. The power crowds the roots towards the front: they are about 1.7 apart at the
        // back and 0.5 at the brow.
        const Vec3 root{-0.4f * side, 10, glm::mix(-5.0f, 6.5f, std::pow(front, 0.7f))};
        const Vec3 comb{side * (0.05f + 1.9f * front), 0,
                        random.between(-0.7f, -0.1f) + 0.6f * front - 0.8f * ramp(0.3f, 0, front)};
        const bool overFace = i == 2 * locksASide - 2;
        Lock lock{fall(head, root, overFace ? Vec3(-0.75f, 0, 0.35f) : comb,
                       i % 5 == 0 ? 0.9f : random.between(0.25f, 0.7f), random.between(38.0f, 56.0f)),
                  place.pose.position + Vec3(0, 0, -0.05f), random.between(0.07f, 0.11f),
                  overFace || i % 5 == 0 ? 3 : i / 2 % 2};
        for (Vec3& point : lock.path) point = place.toFigure(point);
        addRibbon(mesh, lock, onHead);
    }

    // Wisps escape all down the braid, and its end has come undone altogether.
    for (int i = 0; i < 12; ++i) {
        // From the ninth wisp on, 0.94 and more is cut to 0.93, so the last four spring from the
        // braid's end and take the fullest kind.
        const float from = std::min(0.3f + 0.08f * float(i), 0.93f);
        const Vec3 root = braidLine(build, from), flare{random.between(-0.1f, 0.1f), 0, random.between(0.04f, 0.1f)};
        Lock lock{{}, root + Vec3(random.between(-0.3f, 0.3f), 0, -0.3f), 0.1f, from > 0.9f ? 0 : 2};
        for (const float t : {0.0f, 0.3f, 0.65f, 1.0f})
            lock.path.push_back(root + flare * std::sqrt(t) - Vec3(0, 0.45f * t, 0));
        addRibbon(mesh, lock, braidBinding(build));
    }
}

}  // namespace art::figures
