/*
 * Models the rat in code: its skeleton, and a skinned, painted mesh made of four pieces. Shapes,
 * paint, flesh and joints are all written in the same centimetre space, so a part that moves in
 * one must be moved in the others too. `sculpture()` gathers the pieces, and `ratBody()` draws
 * both texture and mesh from it before adding the skeleton. Units are reached by the factor `cm`,
 * applied to the pieces by their placement and to the joints in `ratSkeleton()`.
 */
#include "art/figures/rat.h"

#include "art/figures/anatomy.h"

namespace art::figures {
namespace {

using namespace platform;
using namespace ratBone;

/// The rat is modelled in centimetres of a rat rather larger than life.
constexpr float cm = ratLength / 27.5f;

// Indexed by `ratBone::Index`, with -1 for the root. A new joint needs its entry at the same place
// here and in `names`; an entry missing from the end would be 0, which silently means `body`.
constexpr std::array<int, count> parents{-1,        body,       chest,     head,     head,  chest,         shoulderLeft,
                                         elbowLeft, body,       thighLeft, hockLeft, chest, shoulderRight, elbowRight,
                                         body,      thighRight, hockRight, body,     tail1, tail2};

/// Where each joint lies, in centimetres. The legs are a little bent, which tells each knee its hinge.
std::array<Vec3, count> joints() {
    std::array<Vec3, count> at{};
    at[body] = {0, 5.5f, -6};
    at[chest] = {0, 5.2f, 4};
    at[head] = {0, 5.4f, 9};
    at[whiskersLeft] = {-0.9f, 4.3f, 14.3f};
    at[shoulderLeft] = {-2.1f, 4.2f, 5.5f};
    at[elbowLeft] = {-2.3f, 2.2f, 4.8f};
    at[forepawLeft] = {-2.3f, 0.5f, 6.8f};
    at[thighLeft] = {-2.9f, 5, -7.5f};
    at[hockLeft] = {-3.1f, 3, -5.5f};
    at[hindpawLeft] = {-3, 0.6f, -9.5f};
    // Copies the six leg joints, 5 to 10, to 11 to 16 with x negated, so the left is at negative
    // x. The whiskers' joints are neighbours in the enum, not `side` apart, and need a line of
    // their own: 3 + 6 would overwrite `hockLeft`.
    for (int left = shoulderLeft; left < shoulderRight; ++left) at[left + side] = at[left] * Vec3(-1, 1, 1);
    at[whiskersRight] = at[whiskersLeft] * Vec3(-1, 1, 1);
    at[tail1] = {0, 4.4f, -13.5f};
    at[tail2] = {0, 2.4f, -22};
    at[tail3] = {0, 0.9f, -31};
    return at;
}

// Every piece must use this placement, or it would not match the skeleton, which is scaled by the
// same `cm`.
Placement inCentimetres() {
    return {{}, cm};
}

/// Coarse brown fur, darker and streaked along the back, greyer on the belly.
Daub fur(Vec3 p) {
    // The small factor on z draws the noise out along the body, so that it reads as lying hair.
    const float streaks = mottle(p * Vec3(2.6f, 2.6f, 0.45f)), strands = noise(p * Vec3(9, 9, 1.6f));
    Daub daub{Vec3(platform::rgb(0x5c4a38)) * (1 + 0.22f * streaks + 0.1f * strands)};
    daub.cover(0x2e241a, 0.75f * ramp(5.5f, 10.5f, p.y + 0.6f * streaks) * ramp(14, 10, p.z));
    // Taking off 0.4 of |x| lets the grey climb higher on the flanks: it is full up to 1.4 in the
    // middle, but up to 2.6 at x = 3.
    daub.cover(0x8c8274, 0.8f * ramp(3.6f, 1.4f, p.y - 0.4f * std::abs(p.x)) * ramp(-12, -6, p.z));
    daub.cover(0x22180f, 0.35f * bell(strands - 0.6f, 0.25f));
    daub.relief = 0.06f * strands + 0.03f * streaks;
    return daub;
}

/// Where the fur gives out: the ears, the nose and the paws are bare and pink.
Daub paintBody(Vec3 p) {
    // Each cover goes over those before it, so the order counts: the pale inner ear after the ear,
    // the nose after the darkened muzzle, the toes and claws after the pink of the paws.
    Daub daub = fur(p);
    const Vec3 half = mirrored(p);
    // Distance in units of an ellipsoid round the ear, 1 being its surface. Its centre follows the
    // ear's egg in `bodyForm`.
    const float ear = glm::length((half - Vec3(1.9f, 7.7f, 8.7f)) / Vec3(1.6f, 1.7f, 0.9f));
    daub.cover(0x9a6e66, ramp(1.05f, 0.8f, ear));
    daub.cover(0xc08c84, ramp(0.75f, 0.4f, ear) * ramp(8.4f, 8.9f, p.z));
    daub.cover(0x6a4a40, 0.6f * ramp(13.8f, 14.6f, p.z));
    daub.cover(0xb07a78, ramp(14.9f, 15.3f, p.z));
    // A dark rim 0.8 cm from the centre of the eye, which must stay the centre used in
    // `eyesPiece`.
    daub.cover(0x241a14, 0.6f * bell(glm::distance(half, Vec3(1.95f, 5.75f, 10.9f)) - 0.8f, 0.35f));
    daub.cover(0x3a2622, 0.8f * bell(glm::distance(Vec2(half.x * 0.6f, p.y), Vec2(0.2f, 3.85f)), 0.25f) *
                             ramp(12.5f, 13.5f, p.z));
    daub.cover(0xb89084, ramp(1.3f, 0.8f, p.y));
    // Four toes on each paw, with a dark claw at the tip of each.
    const float toes = bell(std::sin(half.x * 9), 0.35f) * ramp(1, 0.5f, p.y);
    // The sine passes through zero every pi / 9 = 0.35 cm, so a forepaw 1.5 cm wide gets about
    // four marks. The two spans of z keep them to the front of the forepaws and of the hind paws.
    daub.cover(0x6a4c44,
               0.5f * toes *
                   (ramp(6.6f, 7.4f, p.z) * ramp(8.3f, 7.9f, p.z) + ramp(-6.4f, -5.6f, p.z) * ramp(-4.8f, -5.2f, p.z)));
    daub.cover(0x2a1e18,
               ramp(0.45f, 0.2f, p.y) * (ramp(7.3f, 7.7f, p.z) + ramp(-5.6f, -5.2f, p.z) * ramp(-4, -5, p.z)));
    return daub;
}

// The legs' rods bend where the joints lie: the foreleg's middle point is `elbowLeft` with x
// turned positive. Shifting a joint without its clay would make the limb fold in the wrong place.
Form bodyForm() {
    Clay clay;
    clay.egg({0, 5.9f, -6.5f}, {4.9f, 5.3f, 7.2f}, 2)
        .egg({0, 4.9f, 1.5f}, {3.6f, 3.9f, 6}, 3)
        .egg({0, 5.2f, 8.6f}, {2.8f, 2.9f, 3.4f}, 1.5f)
        .rod({{0, 5.1f, 10, 2.4f}, {0, 4.6f, 12.8f, 1.7f}, {0, 4.25f, 14.5f, 1.05f}}, 1.2f)
        .egg({0, 4.3f, 15}, {0.75f, 0.6f, 0.55f}, 0.3f)
        // The left half, which the mirror doubles: an ear, a foreleg and a hind leg.
        .egg({1.55f, 4.5f, 10.6f}, {1.3f, 1.2f, 1.9f}, 1)
        .groove({{0.9f, 3.75f, 12.9f, 0.2f}, {0.35f, 3.8f, 14.5f, 0.18f}, {0, 3.95f, 14.85f, 0.16f}}, 0.15f)
        .egg({1.9f, 7.6f, 8.6f}, {1.5f, 1.6f, 0.45f}, 0.5f)
        .hollow({1.9f, 7.75f, 8.95f}, {1.05f, 1.2f, 0.3f}, 0.2f)
        .rod({{2.1f, 4, 5.2f, 1.3f}, {2.3f, 2.2f, 4.8f, 0.75f}, {2.3f, 0.6f, 6.5f, 0.5f}}, 0.8f)
        .egg({2.3f, 0.38f, 7.1f}, {0.75f, 0.36f, 1}, 0.3f)
        .egg({3, 4.2f, -7}, {2, 2.8f, 3.4f}, 1.5f)
        .rod({{3, 3.2f, -5.6f, 1.1f}, {3.1f, 1.4f, -8.8f, 0.55f}, {3, 0.55f, -9.5f, 0.45f}}, 0.8f)
        .rod({{3, 0.45f, -9.6f, 0.5f}, {3, 0.36f, -5.8f, 0.42f}}, 0.4f)
        .egg({3, 0.32f, -5.4f}, {0.8f, 0.3f, 0.6f}, 0.3f);
    // Only the clay is mirrored. The noise takes the true point, so the coat's unevenness differs
    // from side to side. The clay is captured by value because the function outlives this call.
    return [clay](Vec3 p) { return clay(mirrored(p)) - 0.05f * noise(p * Vec3(5, 5, 1)); };
}

/// The flesh that each joint moves, in centimetres, on the left side; the right is mirrored.
std::vector<Flesh> flesh() {
    std::vector<Flesh> parts{{body, {0, 5.5f, -12}, {0, 5.5f, -3}, 3.5f, 1.5f},
                             {chest, {0, 5, 0}, {0, 5, 6}, 3, 1.5f},
                             {head, {0, 5.2f, 8.5f}, {0, 4.3f, 16}, 1.5f, 0.8f}};
    const std::vector<Flesh> leftLeg{{shoulderLeft, {-2.1f, 4, 5.2f}, {-2.3f, 2.2f, 4.8f}, 0.6f, 0.5f},
                                     {elbowLeft, {-2.3f, 2.2f, 4.8f}, {-2.3f, 0.8f, 6.3f}, 0.4f, 0.4f},
                                     {forepawLeft, {-2.3f, 0.4f, 6.6f}, {-2.3f, 0.35f, 7.8f}, 0.4f, 0.3f},
                                     {thighLeft, {-3, 4.2f, -7}, {-3.1f, 3, -5.5f}, 1.2f, 0.8f},
                                     {hockLeft, {-3.1f, 3, -5.5f}, {-3.05f, 0.8f, -9.2f}, 0.5f, 0.4f},
                                     {hindpawLeft, {-3, 0.45f, -9.6f}, {-3, 0.35f, -5.4f}, 0.4f, 0.3f}};
    // Adding `side` is right only for joints from `shoulderLeft` to `hindpawLeft`; the parts on
    // the midline stay in the list above, once each.
    for (const Flesh& part : leftLeg) {
        parts.push_back(part);
        parts.push_back(
            {part.joint + side, part.from * Vec3(-1, 1, 1), part.to * Vec3(-1, 1, 1), part.radius, part.softness});
    }
    return parts;
}

// The bounds leave a margin round the clay, whose haunches reach up to 5.9 + 5.3 = 11.2 and back
// to -13.7. Clay that grows needs a larger box.
Piece bodyPiece() {
    return {.placement = inCentimetres(),
            .form = bodyForm(),
            .bounds = {{-6.2f, -0.2f, -14.5f}, {6.2f, 12, 16.5f}},
            .cell = 0.2f,
            .triangles = 2600,
            .magnify = [](Vec3 p) { return p * (1 + 0.4f * ramp(8, 12, p.z)); },
            .paint = paintBody,
            .detail = 1.6f,
            .binding = boundByNearness(flesh())};
}

/// Bare, ringed with scales, and as long as the rat. It lies out behind on the floor at rest.
Piece tailPiece() {
    // Starts at z = -12, inside the rump that ends near -13.7, so that no gap shows where the two
    // pieces meet.
    Clay clay;
    clay.rod({{0, 4.4f, -12, 1.25f},
              {0, 3.4f, -17, 1},
              {0, 2.4f, -22, 0.8f},
              {0, 1.5f, -27, 0.6f},
              {0, 0.9f, -31, 0.45f},
              {0, 0.55f, -36, 0.3f},
              {0, 0.45f, -40.5f, 0.13f}},
             0.3f);
    const auto paint = [](Vec3 p) {
        // The rings recur every pi / 5.2 = 0.6 cm, bent a little by noise, and serve both the
        // colour and the relief, which keeps the two in step.
        const float rings = std::abs(std::sin(p.z * 5.2f + 0.6f * noise(p * 3.0f)));
        Daub daub{Vec3(platform::rgb(0x9a8078)) * (0.92f + 0.1f * rings + 0.08f * noise(p * 2.0f))};
        daub.cover(0x5e4a42, 0.7f * ramp(0.1f, 0.6f, p.y - 0.8f + 0.04f * p.z) * ramp(-36, -20, p.z));
        daub.cover(0x4a3628, 0.8f * ramp(-14, -12, p.z));
        daub.relief = 0.05f * rings;
        return daub;
    };
    // The buried root belongs to `body`, so it stays in the rump while the rest of the tail
    // swings.
    std::vector<Flesh> flesh{{body, {0, 5, -11}, {0, 5, -12}, 0.8f, 0.8f},
                             {tail1, {0, 4.4f, -13.5f}, {0, 2.4f, -22}, 0.6f, 1.2f},
                             {tail2, {0, 2.4f, -22}, {0, 0.9f, -31}, 0.4f, 1.2f},
                             {tail3, {0, 0.9f, -31}, {0, 0.45f, -41}, 0.3f, 1.2f}};
    return {.placement = inCentimetres(),
            .form = clay,
            .bounds = {{-1.6f, -0.1f, -41}, {1.6f, 6, -11}},
            .cell = 0.1f,
            .triangles = 520,
            .paint = paint,
            .detail = 0.8f,
            .shine = 0.3f,
            .binding = boundByNearness(std::move(flesh))};
}

/// Black beads that catch the light.
Piece eyesPiece() {
    // A piece of its own, so that it can shine far more than the fur, and bound wholly to the
    // head, so that the eyes never stretch.
    Clay clay;
    clay.egg({1.95f, 5.75f, 10.9f}, {0.62f, 0.72f, 0.75f}, 0.1f);
    const auto paint = [](Vec3 p) {
        Daub daub{Vec3(0.02f, 0.015f, 0.015f)};
        daub.cover(0x4a2a26, 0.5f * ramp(-0.2f, -0.6f, p.y - 5.75f));
        return daub;
    };
    return {.placement = inCentimetres(),
            .form = [clay](Vec3 p) { return clay(mirrored(p)); },
            .bounds = {{-2.9f, 4.8f, 9.9f}, {2.9f, 6.7f, 11.9f}},
            .cell = 0.08f,
            .triangles = 120,
            .paint = paint,
            .detail = 0.5f,
            .shine = 0.9f,
            .binding = boundTo(head)};
}

/// Stiff and pale, fanned out from the muzzle; thicker than life, so that they show.
Piece whiskersPiece() {
    Clay clay;
    for (int i = 0; i < 5; ++i) {
        // The fan is even about the middle whisker: at i = 2 the turn is 0 and the reach 4.8 cm,
        // at either end -0.7 or 0.7 and 4.1.
        const float turn = 0.35f * float(i) - 0.7f, reach = 4.8f - 0.35f * std::abs(float(i) - 2);
        const Vec3 root{1.05f, 4.1f + 0.22f * float(i), 13.7f - 0.15f * float(i)};
        const Vec3 tip = root + reach * Vec3(std::cos(0.5f * turn), 0.25f * turn, 0.2f - 0.55f * std::sin(turn + 0.4f));
        // The fourth number is the radius, tapering from 0.1 to 0.04, and the raised midpoint
        // gives each whisker its arch.
        clay.rod({Vec4(root, 0.1f), Vec4(glm::mix(root, tip, 0.5f) + Vec3(0, 0.25f, 0), 0.07f), Vec4(tip, 0.04f)},
                 0.04f);
    }
    const auto paint = [](Vec3 p) {
        return Daub{Vec3(0.42f, 0.4f, 0.37f) * (1 - 0.6f * ramp(1.8f, 1.1f, std::abs(p.x)))};
    };
    // A hard choice by side, without blending. It splits no whisker, as the roots start 1.05 cm
    // from the middle.
    const auto bind = [](Vec3 p) { return std::vector<Pull>{{p.x < 0 ? whiskersLeft : whiskersRight, 1}}; };
    // The cell is far finer than the body's 0.2, since a whisker is at most 0.2 cm thick.
    return {.placement = inCentimetres(),
            .form = [clay](Vec3 p) { return clay(mirrored(p)); },
            .bounds = {{-6.5f, 2.6f, 10}, {6.5f, 6.8f, 15.5f}},
            .cell = 0.045f,
            .triangles = 360,
            .paint = paint,
            .detail = 0.3f,
            .binding = bind};
}

Sculpture sculpture() {
    return {{bodyPiece(), tailPiece(), eyesPiece(), whiskersPiece()}, {512, 512}};
}

}  // namespace

std::vector<Joint> ratSkeleton() {
    const std::array<Vec3, count> at = joints();
    std::vector<Joint> skeleton;
    for (int joint = 0; joint < count; ++joint) {
        const int parent = parents[joint];
        // `joints()` gives places in the whole rat, but a joint's rest is relative to its parent:
        // the head is (0, 5.4, 9) - (0, 5.2, 4) = (0, 0.2, 5) cm from the chest. The root has no
        // parent and keeps its own place.
        const Vec3 offset = at[joint] - (parent < 0 ? Vec3(0) : at[parent]);
        skeleton.push_back({std::string(names[joint]), parent, {offset * cm}});
    }
    return skeleton;
}

MeshRecipe ratBody() {
    return {
        "figure/rat", [](const Workshop& workshop) {
            // Texture and mesh each call `sculpture()` afresh. It depends on nothing but
            // constants, so both describe the same pieces.
            const TextureRecipe paint{"figure/rat", [](const Workshop& tools) { return sculpture().texture(tools); }};
            MeshData mesh = sculpture().mesh(workshop, {.texture = paint, .glow = Vec3(0.02f)});
            // The bindings name joints by index, so this skeleton must keep the order of
            // `ratBone::Index`.
            mesh.skeleton = ratSkeleton();
            return mesh;
        }};
}

}  // namespace art::figures
