/*
 * Builds the den as a prop that stays put, the hatch as a model of its own, and the clip that
 * drops the hatch. They are kept apart so that the hatch can move while the posts and the beam
 * stand still. The header's measures tie them together: den() sets its posts round the raised
 * hatch, leaf() is drawn upward from its lower edge, and drops() ends at height zero, with that
 * edge on the floor.
 */
#include "art/mechanisms/spider_nest.h"

#include "art/furniture/clutter.h"
#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art::spiderNest {

using namespace materials;

namespace {

constexpr float front = denSize.z / 2;
// The raised hatch reaches up to 1.62 + 1.72 = 3.34, so posts of 3.36 leave it 0.02 of play under
// the beam.
constexpr float postHeight = leafRaised + leafSize.y + 0.02f;

/// Rough boards nailed across, each a little out of true.
void boards(const Shape& wood, Vec3 from, Vec3 size, int count, bool upright) {
    // `from` is the lower left corner in x and y, but the middle of the thickness in z. Three
    // upright boards across a width of 4 get a step of 1.33 and are cut to 1.30, which leaves a
    // gap of 0.03. `count` is a divisor and must be above zero.
    const float step = (upright ? size.x : size.y) / float(count);
    for (int board = 0; board < count; ++board) {
        const float sag = wood.random().spread(0.03f);
        const float along = step * (float(board) + 0.5f);
        const Vec3 centre = upright ? from + Vec3(along, size.y / 2 + sag, 0) : from + Vec3(0, along + sag, 0);
        const Vec3 piece = upright ? Vec3(step - 0.03f, size.y, size.z) : Vec3(size.x, step - 0.03f, size.z);
        wood.askew(wood.random().spread(1.5f)).box(centre, piece, 0.015f);
    }
}

}  // namespace

Prop den() {
    const auto build = [](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered).varied(0.35f);
        // The sides and the roof, sloping down toward the wall.
        constexpr int sideBoards = 6;
        constexpr float step = denSize.z / sideBoards;
        for (const float side : {-1.0f, 1.0f}) {
            for (int board = 0; board < sideBoards; ++board) {
                const float z = -front + step * (float(board) + 0.5f);
                // Each box is centred at half its own height, so boards of uneven length still
                // stand on the floor.
                const float height = denSize.y * (0.92f + wood.random().spread(0.05f));
                wood.box({side * (denSize.x / 2 - 0.05f), height / 2, z}, {0.07f, height, step - 0.03f}, 0.015f);
            }
        }
        wood.at({0, denSize.y, 0}, {-6, 0, 0}).box({0, 0, 0}, {denSize.x + 0.2f, 0.09f, denSize.z + 0.1f}, 0.02f);
        boards(wood, {-denSize.x / 2, mouth.y, front - 0.04f}, {denSize.x, denSize.y - mouth.y, 0.06f}, 3, true);
        // The posts that the hatch slides in, and the beam that holds it up.
        const Shape posts = wood.tinted(0.8f);
        // The posts' inner faces, at 1.84 - 0.07 = 1.77, clear the hatch's edges at 1.75 by 0.02
        // on each side.
        for (const float side : {-1.0f, 1.0f}) {
            posts.box({side * (leafSize.x / 2 + 0.09f), postHeight / 2, front + 0.12f}, {0.14f, postHeight, 0.16f});
        }
        posts.box({0, postHeight + 0.06f, front + 0.12f}, {leafSize.x + 0.5f, 0.12f, 0.18f});
        const Shape cast = shape.with(iron()).varied();
        for (const float side : {-1.0f, 1.0f}) {
            cast.rod({side * 0.9f, postHeight, front + 0.2f}, {side * 0.9f, leafRaised + leafSize.y, front + 0.2f},
                     0.025f, 5, true);
        }
        // Straw dragged in, and the leavings of what it has eaten.
        const Shape litter = shape.with(straw()).varied(0.3f);
        for (int tuft = 0; tuft < 14; ++tuft) {
            const Vec3 at{litter.random().spread(1.6f), 0.04f, litter.random().spread(1.2f)};
            litter.askew(litter.random().spread(180)).box(at, {0.7f, 0.05f, 0.25f}, 0.02f);
        }
        const Shape bones = shape.with(bone()).varied(0.2f);
        for (int piece = 0; piece < 5; ++piece) {
            const Vec3 at{bones.random().spread(1.4f), 0.05f, bones.random().spread(1.0f) + 0.2f};
            bones.askew(bones.random().spread(180)).rod(at - Vec3(0.18f, 0, 0), at + Vec3(0.18f, 0, 0), 0.03f, 5, true);
        }
    };
    const Vec3 inner{denSize.x / 2 - 0.12f, 0, 0};
    // Two side walls and a block from the mouth's top to just over the roof are solid. The front
    // below 1.6 stays open, and the posts, the beam and the litter add no solids.
    return {build,
            denSize,
            {Bounds{{-denSize.x / 2, 0, -front}, {-inner.x, denSize.y, front}},
             Bounds{{inner.x, 0, -front}, {denSize.x / 2, denSize.y, front}},
             Bounds{{-denSize.x / 2, mouth.y, -front}, {denSize.x / 2, denSize.y + 0.1f, front}}}};
}

platform::MeshRecipe leaf() {
    return model("spider_nest/leaf", [](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered).varied(0.3f);
        boards(wood, {-leafSize.x / 2, 0, 0}, leafSize, 6, true);
        const Shape straps = shape.with(rust()).varied();
        for (const float y : {0.25f, leafSize.y - 0.25f}) {
            straps.box({0, y, leafSize.z / 2 + 0.012f}, {leafSize.x - 0.1f, 0.14f, 0.025f}, 0.008f);
        }
        // Rings daubed on in whitewash and red lead, by someone who meant to shoot at it.
        const Shape paint = shape.with(chippedPaint());
        const Color rings[] = {rgb(0xd8d2c0), rgb(0x8c2a1c), rgb(0xd8d2c0), rgb(0x8c2a1c)};
        for (int ring = 0; ring < 4; ++ring) {
            // Full discs laid over one another, the largest first: radii of 0.42, 0.32, 0.22 and
            // 0.12. Each lies 0.004 before the last, so the smaller one shows and the two don't
            // flicker in one plane.
            const float radius = targetRadius * (1 - 0.24f * float(ring));
            paint.tinted(rings[ring]).at(targetCentre + Vec3(0, 0, 0.004f * float(ring))).disc(radius, 20);
        }
    });
}

Prop dish() {
    return plate().scaled(1.7f).passable();
}

platform::ClipRecipe drops() {
    return {"spider_nest/drops", [] {
                platform::ClipData clip{.length = 0.6f};
                return clip.move("", [](float time) {
                    // Squaring the share makes the fall speed up evenly: 1.62 at the start, 1.215
                    // at 0.14 s, zero at 0.28 s. The bounce is half a sine wave over the remaining
                    // 0.32 s, 0.12 high at 0.44 s and back to zero at 0.6 s, so these times must
                    // add up to the clip's length.
                    const float fall = std::min(time / 0.28f, 1.0f);
                    const float bounce = time > 0.28f ? 0.12f * std::sin((time - 0.28f) / 0.32f * platform::pi) : 0;
                    return Vec3(0, leafRaised * (1 - fall * fall) + bounce, 0);
                });
            }};
}

}  // namespace art::spiderNest
