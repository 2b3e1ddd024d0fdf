/*
 * Models a veiled figure with a sword as a set of pieces, each pairing a distance function
 * (negative inside the solid) with the paint for its surface and a binding to the bones. The piece
 * builders all take their joints or placement from one `Build`, and `sculpture` gathers them with
 * the sheet size. The two public functions return recipes, so the sculpting happens when a
 * recipe's lambda runs. Inside it the texture recipe and the mesh start from the same pieces. Head
 * pieces are worked in centimetres about the head, gown and train in units from the floor.
 */
#include "art/figures/merovel.h"

#include "art/figures/anatomy.h"

namespace art::figures {
namespace {

using namespace platform;

constexpr Complexion drowned{.skin = 0xb4c6d0, .flush = 0x66749a, .vein = 0x38486a, .nail = 0x262c40};
// Shared by the gown's form and its paint, so the sash stays on the seam where skirt meets bodice.
constexpr float waist = 1.98f;

/// Wet white cloth, streaked by river silt. `p` is in units, and `soaked` from 0 to 1.
Daub wetLinen(Vec3 p, float soaked) {
    Daub daub{Vec3(0.76f, 0.84f, 0.89f) * (1 + 0.13f * mottle(p * Vec3(30, 12, 30)) + 0.06f * noise(p * 120.0f))};
    // Twelve times finer across than down, so the silt runs in long vertical streaks. `tide`
    // wavers about `soaked`, and the narrow bell below draws a tidemark where it crosses 0.5.
    const float runs = mottle(p * Vec3(22, 1.8f, 22)), tide = soaked + 0.3f * mottle(p * Vec3(6, 3, 6));
    daub.cover(0x5c7480, 0.55f * ramp(0, 0.8f, runs + soaked * 0.6f));
    daub.cover(0x2c3c34, 0.85f * ramp(0.55f, 1.1f, tide + 0.2f * runs) + 0.3f * bell(tide - 0.5f, 0.03f));
    return daub;
}

/// Small flowers on a net, from 0 to 1.
float lace(Vec3 p) {
    // Cuts space into slanted cells and measures from each cell's middle, -0.5 to 0.5; the noise
    // bends the rows.
    const Vec2 cell = glm::fract(Vec2(p.x + p.y, p.y - p.x + p.z) * 19.0f + 0.5f * noise(p * 14.0f)) - 0.5f;
    // Traces a five-petalled outline whose radius swings between 0.18 and 0.36, so it stays inside
    // its cell.
    return bell(glm::length(cell) - 0.27f - 0.09f * std::sin(5 * std::atan2(cell.y, cell.x)), 0.09f);
}

/// The veil has dried on to her face, and been sucked into the eyes and the open mouth.
Form veiledForm() {
    // Only the +x half is modelled, as the form looks it up through `mirrored`. The hollows for
    // eye (3, 0) and mouth (0, -7.4) must stay in step with the spots `paintVeil` darkens.
    Clay clay;
    clay.egg({0, 2.8f, -0.6f}, {7.1f, 8, 9}, 1)
        .egg({0, -4, 3}, {5.4f, 7, 5}, 2)
        .egg({0, -10.8f, 6}, {2, 1.8f, 2}, 2)
        .egg({3.8f, -2.6f, 5.2f}, {1.8f, 1.3f, 1.8f}, 1.8f)
        .hollow({6.2f, -6.4f, 6}, {2, 2.8f, 2.4f}, 1.5f)
        .hollow({3, 0, 8.5f}, {2.2f, 1.6f, 1.9f}, 1.1f)
        .egg({3, -0.1f, 5.9f}, {1.5f, 1.2f, 1.2f}, 0.4f)
        .rod({{0, 0.6f, 7.6f, 0.5f}, {0, -3.4f, 9.2f, 0.7f}, {1, -3.8f, 8.2f, 0.55f}}, 1.1f)
        .rod({{0, -6.1f, 8, 0.5f}, {2.1f, -7.3f, 6.9f, 0.3f}, {0, -8.7f, 7.7f, 0.55f}}, 0.6f)
        .hollow({0, -7.4f, 8.2f}, {1.8f, 0.85f, 1.6f}, 0.4f);
    // Holds its own copy of the clay, because the form outlives this function.
    return [clay](Vec3 p) {
        // It hangs from the crown like a bell, drawn in under the chin and spreading over the shoulders.
        const float drop = std::max(4 - p.y, 0.0f), spread = ramp(-12, -33, p.y);
        // Height is almost flattened out, so the pleats run nearly straight down instead of
        // changing with `p.y`.
        const Vec3 hung{p.x, p.y * 0.02f, p.z + 2.4f + 0.4f * spread};
        // At the crown the bell is 6.8 by 6.2; at y -33, with drop 37 and spread 1, it is about 18
        // by 12.3.
        const Vec2 radii{6.8f + 0.05f * drop + 9.3f * spread, 6.2f + 0.03f * drop + 5 * spread};
        // Scaling by the smaller radius keeps the ellipse from overstating the distance. Pleats
        // deepen with the drop and vanish above y 4.
        const float side = (glm::length(Vec2(hung.x, hung.z) / radii) - 1) * radii.y - 0.022f * drop * folds(hung, 23);
        const float hem = -39 + 4 * noise({p.x * 0.45f, 0, p.z * 0.2f}) + 4 * ramp(6, 15, std::abs(p.x));
        // Peaks where the noise crosses zero, which makes thin raised creases. The `sign` term
        // splays them outward on both sides as they descend.
        const float cling =
            1 - 2 * std::abs(noise({p.x * 0.45f + 0.05f * p.y * glm::sign(p.x), p.y * 0.07f, p.z * 0.3f}));
        return merge(clay(mirrored(p)) - 0.2f * cling, common(side * 0.8f, std::max(p.y - 3, hem - p.y), 1), 1.6f);
    };
}

Daub paintVeil(Vec3 p) {
    Daub daub = wetLinen(p * centimetre * 1.6f, 0.15f + 0.4f * ramp(-15, -42, p.y));
    const Vec3 half = mirrored(p);
    // Eyes, mouth and runs are placed by x and y alone, so without `front` they would show on the
    // back of the veil too.
    const float front = ramp(3, 5, p.z), runs = 0.55f + 0.6f * noise({p.x * 2.2f, p.y * 0.12f, 0});
    const float blot = 0.3f * mottle(p * Vec3(1.2f, 0.4f, 1));
    // Distance scaled so that 1 is the rim of the eye, with the outer corner tilted down; `blot`
    // makes the rim ragged.
    const float eye = glm::length(Vec2(half.x - 3, p.y + 0.12f * (half.x - 3)) / Vec2(1.7f, 1.1f)) + blot;
    // The squared term droops the corners: at x 1.9 the mouth lies 0.36 lower than in the middle.
    const float mouth = glm::length(Vec2(p.x, p.y + 7.3f + 0.1f * p.x * p.x) / Vec2(1.9f, 0.85f)) + blot;
    daub.cover(0x46546c,
               front * 0.65f * (bell(eye, 2) + bell(mouth, 2) + bell(glm::length(Vec2(half.x - 4.4f, p.y + 6)), 2.2f)));
    daub.cover(0x18222a, front * runs *
                             (bell(half.x - 3, 1.4f) * ramp(-13, -1, p.y) * ramp(0.5f, -0.5f, p.y) +
                              bell(p.x, 1.9f) * ramp(-34, -8, p.y) * ramp(-7, -8, p.y)));
    // The black pits go on after the shadows and runs so that these cannot lighten them, and the
    // glint goes on last of the three.
    daub.cover(0x080c12, front * (ramp(1.5f, 0.4f, eye) + ramp(1.3f, 0.5f, mouth)));
    daub.cover(0xd8ecf4, 0.8f * front * bell(glm::distance(Vec2(half), {2.9f, 0.1f}), 0.17f));

    // The net and its flowers lie over it all.
    const float net = bell(std::sin((p.x + p.y) * 6) * std::sin((p.x - p.y) * 6), 0.3f);
    const float pleat = bell(noise({p.x * 0.8f + 0.08f * p.y, p.y * 0.05f, p.z * 0.3f}), 0.12f);
    // Lace fades in between y -22 and -28, which keeps the flowers off the face.
    daub.cover(0xc4d4dc, 0.12f * net + 0.25f * pleat + 0.3f * lace(p * centimetre) * ramp(-22, -28, p.y));
    daub.relief = 0.1f * pleat;
    return daub;
}

Piece veiledHead(const Build& build) {
    const auto bind = [](Vec3 p) {
        // Weight passes from chest at -23 to head at -9. Points in front count as higher, so a
        // chin at y -12, z 7 scores -7.8 and turns wholly with the head instead of stretching.
        const float onHead = ramp(-23, -9, p.y + 0.6f * std::max(p.z, 0.0f) * ramp(-17, -13, p.y));
        return std::vector<Pull>{{bone::head, onHead}, {bone::chest, 1 - onHead}};
    };
    // The bounds must hold the whole form: the hem wanders about -39, hence the floor at -46.
    // `magnify` doubles the front of the face and fades out towards the neck and the sides.
    return {.placement = headPlacement(build),
            .form = veiledForm(),
            .bounds = {{-23, -46, -22}, {23, 13, 15}},
            .cell = 0.33f,
            .triangles = 1900,
            .magnify = [](Vec3 p) { return p * (1 + ramp(2, 7, p.z) * ramp(-18, -12, p.y)); },
            .paint = paintVeil,
            .detail = 2.6f,
            .binding = bind};
}

/// A wreath of dead river weed holds the veil down.
Piece wreath(const Build& build) {
    Clay twigs;
    for (int i = 0; i < 22; ++i) {
        const auto onRing = [](float step) {
            return Vec3(6.7f * std::sin(step * pi / 11), 6.2f, 8.4f * std::cos(step * pi / 11) - 0.6f);
        };
        // Depends on the position alone, so a twig's start lands on the root of the twig before
        // it, and the ring closes after 22 steps.
        const auto stray = [](Vec3 p) { return p + 1.1f * Vec3(noise(p), noise(p + 5.0f), noise(p + 9.0f)); };
        const Vec3 root = stray(onRing(float(i)));
        twigs.rod({Vec4(stray(onRing(float(i) - 1)), 0.55f), Vec4(root, 0.7f),
                   Vec4(stray(onRing(float(i) + 1.4f) * 1.14f), 0.25f)},
                  0.2f);
        // Every third twig also trails a strand, except at the front, where it would hang across
        // the face: twig 0 sits near z 7.8 and is skipped, twig 3 near 4.9 is not.
        if (i % 3 != 0 || root.z > 6) continue;
        // Zeroing y brings the strand down to eye level, pushed outward to pass outside the ring
        // before it falls.
        const Vec3 hanging = root * Vec3(1.12f, 0, 1.06f);
        twigs.rod(
            {Vec4(root, 0.5f), Vec4(hanging, 0.45f), Vec4(stray(hanging - Vec3(0, 11 + 5 * noise(root), 0)), 0.25f)},
            0.2f);
    }
    return {.placement = headPlacement(build),
            .form = twigs,
            .bounds = {{-12, -19, -14}, {12, 11, 12}},
            .cell = 0.2f,
            .triangles = 600,
            .paint = [](Vec3 p) { return Daub{Vec3(0.2f, 0.235f, 0.21f) * (1 + 0.8f * mottle(p * 1.5f))}; },
            .binding = boundTo(bone::head)};
}

/// The veil's long tail, down her back.
Piece train(const Build& build) {
    const auto form = [](Vec3 p) {
        const float drop = 2.75f - p.y, ripple = 0.025f * drop * std::sin(p.x * 34 + 3 * noise(p * 2.0f));
        // A thin sheet either side of a surface that slants back as it falls; the squared x curls
        // its edges forward.
        const float sheet =
            std::abs(p.z + 0.09f + 0.07f * ramp(0, 0.3f, drop) + 0.17f * drop - 0.9f * p.x * p.x + ripple) * 0.7f -
            0.011f;
        // The largest value wins, which trims the sheet to its width, top and ragged hem. The
        // bounds reach above y 2.75, where `drop` is negative, so the root needs `abs` to avoid
        // NaN. At drop 1 the half width is 0.28.
        return std::max({sheet, std::abs(p.x) - 0.06f - 0.22f * std::sqrt(std::abs(drop)), -drop,
                         drop - 1.45f - 0.2f * noise({p.x * 14, 0, 0})});
    };
    // The top follows the chest; further down, nearness shares the cloth among three tress joints,
    // each standing for a short stretch below itself.
    std::vector<Flesh> flesh{{bone::chest, {0, 2.8f, -0.2f}, {0, 2.7f, -0.2f}, 0, 0.08f}};
    for (const int joint : {bone::tress1, bone::tress2, bone::tress3}) {
        flesh.push_back(
            {joint, build.at[joint] - Vec3(0, 0.08f, 0), build.at[joint] - Vec3(0, 0.37f, 0.05f), 0, 0.08f});
    }
    return {.form = form,
            .bounds = {{-0.4f, 1, -0.6f}, {0.4f, 2.8f, 0.05f}},
            .cell = 0.01f,
            .triangles = 360,
            .paint = [](Vec3 p) { return wetLinen(p, 0.4f * (2.6f - p.y)); },
            .detail = 0.7f,
            .binding = boundByNearness(flesh)};
}

Piece gown(const Build& build) {
    // The sleeve is strung between the skeleton's own joints, so it follows changes to the build.
    // The right arm alone is modelled, and `mirrored` supplies the left.
    const Vec3 shoulder = build.at[bone::armRight], elbow = build.at[bone::forearmRight],
               wrist = build.at[bone::handRight];
    Clay bodice;
    bodice.egg({0, 2.3f, 0}, {0.2f, 0.3f, 0.145f}, 0.05f)
        .egg({0, 2, 0}, {0.14f, 0.25f, 0.115f}, 0.05f)
        .egg({0.085f, 2.27f, 0.09f}, Vec3(0.085f), 0.04f)
        .rod({{0, 2.56f, -0.01f, 0.07f}, Vec4(shoulder, 0.045f)}, 0.05f)
        .rod({Vec4(shoulder - Vec3(0, 0.02f, 0), 0.055f), Vec4(elbow, 0.052f),
              Vec4(glm::mix(elbow, wrist, 0.88f), 0.046f)},
             0.02f);
    const auto form = [bodice](Vec3 p) {
        // Above the waist `drop` is 0, so the skirt keeps its waist size there. `hip` swells fast,
        // to 0.63 within 0.25 of the waist, and `pool` spreads the cloth near the floor, where the
        // skirt is about 0.5 wide to each side.
        const float drop = std::max(waist - p.y, 0.0f), hip = 1 - std::exp(-drop * 4), pool = ramp(0.35f, -0.1f, p.y);
        const Vec2 radii = Vec2(0.14f, 0.115f) + Vec2(0.12f, 0.08f) * hip + 0.07f * drop + 0.12f * pool;
        const float side =
            (glm::length(Vec2(p.x, p.z + 0.1f * pool) / radii) - 1) * radii.y - (0.005f + 0.02f * drop) * folds(p, 21);
        // The skirt runs 0.05 up past the waist, an overlap that lets it blend into the bodice
        // without a gap.
        return merge(bodice(mirrored(p)), common(side * 0.8f, std::max(0.01f - p.y, p.y - waist - 0.05f), 0.02f),
                     0.02f);
    };
    const auto paint = [](Vec3 p) {
        // Height is tested as well, since the skirt near the floor also reaches beyond 0.34.
        const bool isSleeve = p.y > 1.4f && std::abs(p.x) > 0.34f;
        Daub daub = wetLinen(p, isSleeve ? 0.3f : ramp(2.3f, -0.2f, p.y));
        // Bodice and sleeves are dulled to 0.8, and patches of lace bring the colour back up
        // towards full.
        if (isSleeve || p.y > waist) daub.color *= 0.8f + 0.2f * lace(p) * ramp(-0.6f, 0.3f, noise(p * 9.0f));
        // A sash that dips at the middle: its centre is at y 1.96 for x 0 and rises by a quarter
        // of the distance sideways.
        if (!isSleeve)
            daub.cover(0x39485a, 0.8f * ramp(0.04f, 0.03f, std::abs(p.y - waist - 0.25f * std::abs(p.x) + 0.02f)));
        daub.cover(0x1c2a1e, 0.85f * bell(mottle(p * Vec3(9, 1.3f, 9)), 0.05f) * ramp(0.1f, 0.4f, noise(p * 2.5f)));
        daub.relief = 0.004f * std::abs(noise(p * Vec3(40, 6, 40)));
        return daub;
    };
    return {.form = form,
            .bounds = {{-0.98f, -0.04f, -0.7f}, {0.98f, 2.75f, 0.55f}},
            .cell = 0.012f,
            .triangles = 2000,
            .paint = paint,
            .binding = dressBinding(build)};
}

Piece sword(const Build& build) {
    Clay hilt;
    hilt.rod({{0, 0, -7, 1.4f}, {0, 0, 7, 1.5f}}, 0.2f)
        .egg({0, 0, -8.5f}, {1.5f, 2.5f, 2.3f}, 0.3f)
        .rod({{0, -11, 10, 1.1f}, {0, -5, 7.8f, 0.8f}, {0, 5, 7.8f, 0.8f}, {0, 11, 10, 1.1f}}, 0.6f);
    const auto form = [hilt](Vec3 p) {
        // Half the blade's breadth, tapering slowly, then almost to a point by z 92. Notches bite
        // where the noise passes 0.5, and ignoring x carries them right through the blade.
        const float halfWidth =
            3 - 0.009f * p.z - 2.2f * ramp(78, 94, p.z) - 0.9f * ramp(0.5f, 0.9f, noise(p * Vec3(0, 0.3f, 0.4f)));
        // The flats slope towards the edges: half the thickness is 0.7 at the middle and 0.31 at y
        // 3.
        const float blade = std::max(std::abs(p.x) - 0.7f + 0.13f * std::abs(p.y), std::abs(p.y) - halfWidth);
        return std::min(hilt(p), std::max({blade, 8 - p.z, p.z - 92}));
    };
    const auto paint = [](Vec3 p) {
        Daub daub{Vec3(0.36f, 0.38f, 0.4f)};
        // Rust lies thickest along the middle of the blade and thins towards its edges.
        daub.cover(0x543a2c, ramp(-0.8f, 0.4f, mottle(p * Vec3(0.5f, 0.5f, 0.15f)) - 0.12f * std::abs(p.y) + 0.2f));
        daub.cover(0x2c1a12, 0.8f * ramp(0.1f, 0.7f, mottle(p * 0.7f + 4.0f)) + 0.5f * ramp(11, 7, p.z));
        return daub;
    };
    return {.placement = weaponPlacement(build),
            .form = form,
            .bounds = {{-3, -14, -12}, {3, 14, 95}},
            .cell = 0.3f,
            .triangles = 220,
            .paint = paint,
            .detail = 1.4f,
            .binding = boundTo(bone::weapon)};
}

Sculpture sculpture() {
    // Body texture and mesh both call this, so a piece added to the list reaches both.
    const Build build = merovelBuild();
    return {{gown(build), veiledHead(build), wreath(build), train(build), claw(build, drowned), fist(build, drowned),
             sword(build)},
            {1536, 1024}};
}

}  // namespace

MeshRecipe merovelBody() {
    return {"figure/merovel", [](const Workshop& workshop) {
                const TextureRecipe paint{"figure/merovel",
                                          [](const Workshop& tools) { return sculpture().texture(tools); }};
                MeshData mesh = sculpture().mesh(workshop, {.texture = paint, .glow = {0.04f, 0.06f, 0.085f}});
                // The bindings name bones by index, so the skeleton has to come from the same
                // build that shaped the pieces.
                mesh.skeleton = merovelBuild().skeleton();
                return mesh;
            }};
}

MeshRecipe merovelHead() {
    const auto alone = [] {
        const Build build = merovelBuild();
        Sculpture head{{veiledHead(build), wreath(build)}, {1024, 512}};
        // Clearing the pose leaves the head at its own origin instead of on the neck, and without
        // bindings it needs no skeleton.
        for (Piece& piece : head.pieces) {
            piece.placement.pose = {};
            piece.binding = nullptr;
        }
        return head;
    };
    // `alone` is captured by value at both levels, since the recipes run after this function has
    // returned.
    return {"figure/merovel_head", [alone](const Workshop& workshop) {
                const TextureRecipe paint{"figure/merovel_head",
                                          [alone](const Workshop& tools) { return alone().texture(tools); }};
                return alone().mesh(workshop, {.texture = paint, .glow = {0.05f, 0.075f, 0.1f}});
            }};
}

}  // namespace art::figures
