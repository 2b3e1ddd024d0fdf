#include "art/figures/crow.h"

#include "art/sculpt/sculpture.h"

namespace art::figures {
namespace {

using namespace platform;
using namespace sculpt;
using namespace crowBone;

/// Where each joint lies as the bird was modelled, standing with its wings folded. The right side mirrors the left.
std::array<Vec3, count> modelled() {
    std::array<Vec3, count> at{};
    at[body] = {0, 0.42f, 0};
    at[neck] = {0, 0.55f, 0.17f};
    at[head] = {0, 0.67f, 0.27f};
    at[jaw] = {0, 0.645f, 0.34f};
    at[tail] = {0, 0.36f, -0.2f};
    at[wingLeft] = {-0.12f, 0.52f, 0.1f};
    at[wingTipLeft] = {-0.12f, 0.46f, -0.16f};
    at[legLeft] = {-0.06f, 0.3f, 0.03f};
    at[footLeft] = {-0.065f, 0.04f, 0.04f};
    for (int left = wingLeft; left < wingRight; ++left) at[left + side] = at[left] * Vec3(-1, 1, 1);
    return at;
}

/// The bird was modelled level; it perches upright, its breast raised to about 45 degrees and sunk onto its legs, so
/// that the belly feathers hide all but the short shanks. Everything above the feet is placed so.
const Placement& perched() {
    static const Placement placement = [] {
        const Quat raised = glm::angleAxis(glm::radians(-crowPerchedDegrees), Vec3(1, 0, 0));
        const Vec3 pivot{0, 0.4f, 0}, sunk{0, -0.07f, 0.02f};
        return Placement{{pivot - raised * pivot + sunk, raised}};
    }();
    return placement;
}

/// The joints as the figure stands: all but the feet go with the perched body.
std::array<Vec3, count> joints() {
    auto at = modelled();
    for (int joint = 0; joint < count; ++joint) {
        if (joint != footLeft && joint != footRight) at[joint] = perched().toFigure(at[joint]);
    }
    return at;
}

constexpr std::array<int, count> parents{-1,   body,    neck, head,      body, body,    wingLeft,
                                         body, legLeft, body, wingRight, body, legRight};

/// The folded wing, in the frame of the right one: from the shoulder back and down to its tip over the tail.
constexpr Vec3 shoulder{0.12f, 0.52f, 0.1f}, wingEnd{0.085f, 0.38f, -0.42f};

/// Feathers that have seen better days: broken tips, gaps, a shaft sticking out.
float ragged(Vec3 p) {
    return 0.012f * mottle(p * 38.0f) + 0.006f * noise(p * 110.0f);
}

/// Head, neck, the heavy chest and the tail, in one surface.
Form trunkForm() {
    Clay clay;
    clay.rod({{0, 0.37f, -0.2f, 0.075f}, {0, 0.4f, -0.06f, 0.13f}, {0, 0.45f, 0.07f, 0.14f}, {0, 0.5f, 0.14f, 0.1f}},
             0.05f)
        .egg({0, 0.41f, 0.02f}, {0.14f, 0.13f, 0.2f}, 0.05f)
        .rod({{0, 0.5f, 0.15f, 0.09f}, {0, 0.6f, 0.22f, 0.066f}}, 0.04f)
        // The shaggy throat of a raven.
        .egg({0, 0.575f, 0.25f}, {0.052f, 0.06f, 0.05f}, 0.03f)
        .egg({0, 0.675f, 0.27f}, {0.068f, 0.066f, 0.085f}, 0.03f)
        .egg({0, 0.69f, 0.3f}, {0.05f, 0.05f, 0.06f}, 0.02f)
        // Feathered thighs, drawn in above the bare legs.
        .egg({0.06f, 0.3f, 0.03f}, {0.045f, 0.07f, 0.05f}, 0.03f);
    const auto tailFan = [](Vec3 p) {
        // A fan of long feathers, flat and wedge-ended, below the folded wings.
        const float along = -0.16f - p.z, spread = 0.045f + 0.14f * std::max(along, 0.0f);
        const float plane = p.y - (0.36f - 0.25f * std::max(along, 0.0f));
        const float tipLength = 0.3f + 0.03f * std::cos(p.x * 40) - 0.02f * std::abs(p.x) * 8;
        return std::max({std::abs(plane) - 0.012f, std::abs(p.x) - spread, -along, along - tipLength});
    };
    return [clay, tailFan](Vec3 p) {
        const Vec3 half = mirrored(p);
        // The shaggy hackles of the throat hang in points below the beak.
        const float throat = bell(glm::length(Vec2(p.x * 1.3f, p.y - 0.565f)), 0.065f) * ramp(0.19f, 0.28f, p.z);
        const float points = std::max(std::sin(p.x * 120 + 4 * noise(p * 30.0f)), 0.0f) * ramp(0.64f, 0.54f, p.y);
        const float hackles = throat * 0.028f * points;
        return merge(clay(half), tailFan(p), 0.02f) + ragged(p) * ramp(0.58f, 0.5f, p.y) - hackles;
    };
}

/// Pale, flecked grey iris and a black pupil; `p` in the figure's units.
Daub paintEye(Vec3 p) {
    const Vec3 centre{0.058f, 0.685f, 0.305f}, out = glm::normalize(Vec3(1, 0.1f, 0.5f));
    const Vec3 half = mirrored(p);
    const float fromCentre = glm::length((half - centre) - glm::dot(half - centre, out) * out);
    Daub daub{Vec3(0.78f, 0.76f, 0.66f) * (1 + 0.1f * noise(p * 900.0f))};
    daub.cover(0x8a8068, ramp(0.007f, 0.011f, fromCentre));
    daub.cover(0x060606, ramp(0.0055f, 0.0045f, fromCentre) + ramp(0.012f, 0.014f, fromCentre));
    return daub;
}

/// Glossy black, with a blue and violet sheen where the light catches the feathers, and dust in the worn ones.
Daub paintFeathers(Vec3 p) {
    const float rows = std::sin(p.z * 160 + 10 * noise(p * 9.0f)) * std::sin(p.x * 120 + p.y * 60);
    Daub daub{Vec3(0.05f, 0.05f, 0.06f) * (1 + 0.35f * mottle(p * 30.0f))};
    daub.cover(0x1c2642, 0.75f * ramp(0.2f, 0.9f, rows));
    daub.cover(0x2a1a34, 0.35f * ramp(0.3f, 1, noise(p * 14.0f)));
    daub.cover(0x4a4438, 0.5f * ramp(0.45f, 0.9f, mottle(p * 22.0f + 3.0f)));  // worn and dusty
    daub.cover(0x8a8478, 0.25f * ramp(0.75f, 1, noise(p * 60.0f)));            // droppings and lime
    daub.relief = 0.004f * bell(rows, 0.4f);
    return daub;
}

Piece trunk() {
    const auto at = modelled();
    std::vector<Flesh> flesh{
        {body, {0, 0.4f, -0.06f}, {0, 0.46f, 0.1f}, 0.13f, 0.06f},
        {neck, at[neck], {0, 0.6f, 0.22f}, 0.06f, 0.04f},
        {head, at[head] - Vec3(0, 0, 0.03f), at[head] + Vec3(0, 0.02f, 0.05f), 0.07f, 0.03f},
        {tail, at[tail], {0, 0.3f, -0.45f}, 0.05f, 0.05f},
        {legLeft, at[legLeft], at[legLeft] - Vec3(0, 0.04f, 0), 0.03f, 0.03f},
        {legRight, at[legRight], at[legRight] - Vec3(0, 0.04f, 0), 0.03f, 0.03f},
    };
    return {.placement = perched(),
            .form = trunkForm(),
            .bounds = {{-0.2f, 0.18f, -0.52f}, {0.2f, 0.78f, 0.4f}},
            .cell = 0.007f,
            .triangles = 2600,
            .paint = paintFeathers,
            .detail = 3,
            .shine = 0.35f,
            .binding = boundByNearness(flesh)};
}

/// The folded wing: a blade of feathers that lies along the flank and ends in split primaries over the tail.
Piece wings() {
    const Vec3 along = glm::normalize(wingEnd - shoulder);
    const Vec3 across = glm::normalize(Vec3(0, -1, 0) - glm::dot(Vec3(0, -1, 0), along) * along);
    const Vec3 through = glm::cross(along, across);
    const float length = glm::length(wingEnd - shoulder);
    const auto form = [=](Vec3 p) {
        const Vec3 local = mirrored(p) - shoulder;
        const float u = glm::dot(local, along), v = glm::dot(local, across), w = glm::dot(local, through);
        const float share = glm::clamp(u / length, 0.0f, 1.0f);
        // Broad at the elbow, a narrow tip; its outer edge is cut into fingers.
        float chord = 0.05f + 0.16f * bell(share - 0.35f, 0.32f) + 0.04f * (1 - share);
        chord -= 0.02f * ramp(0.55f, 0.8f, share) * std::max(std::sin(u * 95), 0.0f);
        const float bulge = 0.014f * (1 - share) + 0.006f;
        const float curve = w + 0.1f * v * v - 0.02f * bell(v, 0.04f);  // it hugs the body
        return std::max({std::abs(curve) - bulge * ramp(chord + 0.02f, 0, v), v - chord + ragged(p), -v - 0.012f, -u,
                         u - length}) +
               0.2f * ragged(p * 2.0f);
    };
    // Rows of coverts overlap down the wing, each scalloped feather edged in sheen, above the long flight feathers.
    const auto paint = [=](Vec3 p) {
        const Vec3 local = mirrored(p) - shoulder;
        const float u = glm::dot(local, along), v = glm::dot(local, across);
        Daub daub = paintFeathers(p);
        const float coverts = ramp(0.11f, 0.07f, v);
        const float scallop = glm::fract(v * 55 + 0.35f * std::abs(std::sin(u * 70)));
        daub.cover(0x2a3660, 0.55f * coverts * ramp(0.6f, 0.95f, scallop));
        const float vanes = glm::fract(u * 38 + v * 6);
        daub.cover(0x1e2640, 0.4f * (1 - coverts) * ramp(0.7f, 0.95f, vanes));
        daub.relief += 0.003f * (coverts * scallop + (1 - coverts) * bell(vanes - 0.5f, 0.2f));
        return daub;
    };
    const auto bind = [=](Vec3 p) {
        const float u = glm::dot(mirrored(p) - shoulder, along) / length;
        const int offset = p.x < 0 ? 0 : side;
        const float tip = ramp(0.35f, 0.6f, u);
        return std::vector<Pull>{{wingLeft + offset, 1 - tip}, {wingTipLeft + offset, tip}};
    };
    return {.placement = perched(),
            .form = form,
            .bounds = {{-0.24f, 0.2f, -0.5f}, {0.24f, 0.62f, 0.2f}},
            .cell = 0.006f,
            .triangles = 1800,
            .paint = paint,
            .detail = 2.5f,
            .shine = 0.35f,
            .binding = bind};
}

/// The heavy, hooked beak with its bristles over the nostrils. Its lower half goes with the jaw.
Piece beak() {
    const auto form = [](Vec3 p) {
        const Vec3 q{p.x, p.y, p.z};
        const float reach = glm::clamp((q.z - 0.32f) / 0.2f, 0.0f, 1.0f);
        // A deep bill whose ridge arches down the whole way and curls over at the tip.
        const float hook = 0.024f * reach * reach * reach;
        const float ridge = 0.67f - 0.014f * reach * reach - hook, depth = 0.046f * (1 - 0.84f * reach) + 0.004f;
        const float width = 0.026f * (1 - 0.75f * reach) + 0.003f;
        const float y = (q.y - ridge) / depth, x = q.x / width;
        return std::max(
            std::max(std::sqrt(x * x + y * y) - 1, std::abs(q.y - ridge) / depth - 1) * std::min(depth, width),
            std::max(0.31f - q.z, q.z - 0.5f));
    };
    const auto paint = [](Vec3 p) {
        Daub daub{Vec3(0.045f, 0.043f, 0.045f) * (1 + 0.25f * noise(p * 200.0f))};
        daub.cover(0x3a3632, 0.5f * ramp(0.48f, 0.52f, p.z));  // worn at the tip
        daub.cover(0x1a1a1c, ramp(0.34f, 0.32f, p.z) * ramp(0.64f, 0.67f, p.y));
        daub.relief = 0.0015f * std::sin(p.z * 500);
        return daub;
    };
    const auto at = modelled();
    const auto bind = [at](Vec3 p) {
        const float lower = ramp(at[jaw].y + 0.004f, at[jaw].y - 0.004f, p.y + 0.05f * std::max(p.z - 0.34f, 0.0f));
        return std::vector<Pull>{{head, 1 - lower}, {jaw, lower}};
    };
    return {.placement = perched(),
            .form = form,
            .bounds = {{-0.04f, 0.6f, 0.3f}, {0.04f, 0.71f, 0.53f}},
            .cell = 0.003f,
            .triangles = 500,
            .paint = paint,
            .detail = 3,
            .shine = 0.5f,
            .binding = bind};
}

/// Glassy balls, half sunk in the sides of the head.
Piece eyes() {
    const auto form = [](Vec3 p) { return glm::distance(mirrored(p), Vec3(0.052f, 0.683f, 0.302f)) - 0.0135f; };
    return {.placement = perched(),
            .form = form,
            .bounds = {{-0.075f, 0.66f, 0.28f}, {0.075f, 0.705f, 0.325f}},
            .cell = 0.0025f,
            .triangles = 160,
            .paint = paintEye,
            .detail = 6,
            .shine = 1,
            .binding = boundTo(head)};
}

/// Scaly black shanks and four toes with hooked claws.
Piece legs() {
    Clay clay;
    const Vec3 hip = joints()[legLeft] * Vec3(-1, 1, 1), ankle = joints()[footLeft] * Vec3(-1, 1, 1);
    // Up inside the belly feathers, so only the scaly shank below them shows.
    clay.rod({Vec4(hip + Vec3(0, 0.02f, 0), 0.024f), Vec4(glm::mix(hip, ankle, 0.55f), 0.016f), Vec4(ankle, 0.013f)},
             0.01f);
    for (const Vec3 toe : {Vec3(0.035f, -0.035f, 0.11f), Vec3(0, -0.04f, 0.13f), Vec3(-0.035f, -0.035f, 0.1f),
                           Vec3(0, -0.035f, -0.08f)}) {
        const Vec3 end = ankle + toe, claw = end + Vec3(0, -0.005f, 0.02f * glm::sign(toe.z));
        clay.rod({Vec4(ankle, 0.011f), Vec4(end, 0.0075f), Vec4(claw, 0.002f)}, 0.006f);
    }
    const auto bind = [](Vec3 p) {
        const int offset = p.x < 0 ? 0 : side;
        const float onFoot = ramp(0.08f, 0.04f, p.y);
        return std::vector<Pull>{{legLeft + offset, 1 - onFoot}, {footLeft + offset, onFoot}};
    };
    const auto paint = [](Vec3 p) {
        Daub daub{Vec3(0.07f, 0.065f, 0.065f) * (1 + 0.3f * mottle(p * 150.0f))};
        daub.relief = 0.002f * bell(std::sin(p.y * 700), 0.3f);
        return daub;
    };
    return {.form = [clay](Vec3 p) { return clay(mirrored(p)); },
            .bounds = {{-0.13f, -0.005f, -0.07f}, {0.13f, 0.3f, 0.2f}},
            .cell = 0.003f,
            .triangles = 700,
            .paint = paint,
            .detail = 2,
            .shine = 0.2f,
            .binding = bind};
}

Sculpture sculpture() {
    return {{trunk(), wings(), beak(), eyes(), legs()}, {1024, 1024}};
}

}  // namespace

std::vector<Joint> crowSkeleton() {
    const auto at = joints();
    std::vector<Joint> skeleton;
    for (int joint = 0; joint < count; ++joint) {
        const int parent = parents[joint];
        skeleton.push_back({std::string(names[joint]), parent, {at[joint] - (parent < 0 ? Vec3(0) : at[parent])}});
    }
    return skeleton;
}

MeshRecipe crowBody() {
    return {
        "figure/crow", [](const Workshop& workshop) {
            const TextureRecipe paint{"figure/crow", [](const Workshop& tools) { return sculpture().texture(tools); }};
            MeshData mesh = sculpture().mesh(workshop, {.texture = paint, .glow = {0.012f, 0.012f, 0.016f}});
            mesh.skeleton = crowSkeleton();
            return mesh;
        }};
}

}  // namespace art::figures
