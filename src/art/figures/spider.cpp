#include "art/figures/spider.h"

#include "art/figures/spider_anatomy.h"

namespace art::figures {
namespace {

using namespace platform;
using namespace spider;

/// Short stiff hair that lies along a limb running about `along`: 0 between the hairs and up to 1 on them.
float bristles(Vec3 p, Vec3 along, float density) {
    const Vec3 across = glm::normalize(glm::cross(along, Vec3(0.3f, 0.9f, 0.2f)));
    const Vec3 combed{glm::dot(p, along) * density * 0.25f, glm::dot(p, across) * density,
                      glm::dot(p, glm::cross(along, across)) * density};
    return glm::clamp(1.6f * std::abs(noise(combed)) + 0.5f * noise(combed * 2.7f + 3.0f), 0.0f, 1.0f);
}

/// The brown-black of its hair, dusted paler where the light catches the tips.
Daub hairCoat(Vec3 p, float hair) {
    Daub daub{Vec3(platform::rgb(0x221a14)) * (1 + 0.25f * mottle(p * 9.0f))};
    daub.cover(0x5e4e3c, 0.45f * ramp(0.6f, 1, hair));
    daub.cover(0x0e0a08, 0.6f * ramp(0.3f, 0, hair));
    return daub;
}

Form trunkForm() {
    Clay clay;
    // The cephalothorax, with the head raised in front and the sternum under it.
    clay.egg({0, 0.6f, 0.26f}, {0.22f, 0.13f, 0.3f}, 0.04f)
        .egg({0, 0.68f, 0.43f}, {0.13f, 0.085f, 0.14f}, 0.07f)
        .egg({0, 0.5f, 0.24f}, {0.16f, 0.07f, 0.22f}, 0.05f)
        .hollow({0, 0.74f, 0.17f}, {0.025f, 0.02f, 0.05f}, 0.02f)
        // The mound that the eyes sit in.
        .egg({0, 0.725f, 0.5f}, {0.12f, 0.04f, 0.055f}, 0.03f)
        // The pedicel, pinched thin.
        .rod({{0, 0.6f, 0.0f, 0.05f}, {0, 0.64f, -0.14f, 0.06f}}, 0.04f)
        // The abdomen, swollen and heavy at the back.
        .egg({0, 0.76f, -0.6f}, {0.34f, 0.29f, 0.47f}, 0.08f)
        .egg({0, 0.84f, -0.5f}, {0.29f, 0.22f, 0.36f}, 0.1f)
        .rod({{0.03f, 0.6f, -1.0f, 0.028f}, {0.035f, 0.57f, -1.07f, 0.016f}}, 0.03f)
        // The chelicerae bulge down under the eyes.
        .egg({0.064f, 0.53f, 0.55f}, {0.064f, 0.1f, 0.075f}, 0.04f)
        .hollow({0, 0.5f, 0.62f}, {0.012f, 0.09f, 0.03f}, 0.015f)
        // The palps, like short legs.
        .rod({{0.11f, 0.5f, 0.5f, 0.03f},
              {0.15f, 0.48f, 0.63f, 0.025f},
              {0.16f, 0.45f, 0.71f, 0.023f},
              {0.155f, 0.38f, 0.78f, 0.021f}},
             0.015f)
        .egg({0.16f, 0.45f, 0.71f}, Vec3(0.028f), 0.015f)
        .egg({0.152f, 0.37f, 0.785f}, {0.026f, 0.034f, 0.026f}, 0.012f);
    // Long stiff hairs stand out of the abdomen's back and flanks, raked toward the spinnerets.
    constexpr Vec3 swelling{0, 0.76f, -0.6f}, radii{0.34f, 0.29f, 0.47f};
    for (int i = 0; i < 160; ++i) {
        const float rise = 1 - 2 * (float(i) + 0.5f) / 160, around = 2.4f * float(i);
        const Vec3 normal{std::sqrt(1 - rise * rise) * std::cos(around), rise,
                          std::sqrt(1 - rise * rise) * std::sin(around)};
        if (normal.x < 0.05f || normal.y < -0.35f || normal.z > 0.7f) continue;
        const Vec3 root = swelling + normal * radii, out = glm::normalize(normal / radii + Vec3(0, 0, -0.9f));
        const float length = 0.09f + 0.05f * noise(root * 23.0f);
        clay.rod({Vec4(root - out * 0.015f, 0.0095f), Vec4(root + out * length, 0.001f)}, 0.008f);
    }
    return [clay](Vec3 p) {
        const float base = clay(mirrored(p));
        if (base > 0.05f) return base;
        const float onAbdomen = ramp(-0.1f, -0.25f, p.z), onJaws = ramp(0.47f, 0.53f, p.z) * ramp(0.62f, 0.56f, p.y);
        return base - (0.005f + 0.02f * onAbdomen + 0.012f * onJaws) * bristles(p, {0, -0.3f, -1}, 45);
    };
}

Daub paintTrunk(Vec3 p) {
    const float onAbdomen = ramp(-0.08f, -0.18f, p.z), top = ramp(0.6f, 0.85f, p.y);
    const float hair = bristles(p, {0, -0.3f, -1}, 60);
    Daub daub = hairCoat(p, hair);

    // On the abdomen's back a pale leaf of chevrons, each a little smaller toward the spinnerets.
    const float back = ramp(0.7f, 0.95f, p.y) * onAbdomen, behind = -0.25f - p.z;
    const float chevron =
        std::sin((behind + 1.6f * std::abs(p.x)) * 38) * ramp(0.2f, 0.05f, std::abs(p.x) + 0.1f * behind);
    daub.cover(0x8a7454, back * ramp(0.2f, 0.8f, chevron + 0.3f * mottle(p * 14.0f)));
    daub.cover(0x120c08, back * 0.8f * bell(std::abs(p.x) - 0.17f + 0.1f * behind, 0.03f));
    daub.cover(0xb8a27e, 0.7f * onAbdomen * ramp(0.7f, 0.95f, mottle(p * 31.0f)));
    // The belly is darker, with two rows of pale dots.
    daub.cover(0x0c0806, (1 - top) * 0.7f);
    daub.cover(0x8a7454,
               onAbdomen * (1 - top) * bell(std::abs(p.x) - 0.09f, 0.02f) * ramp(0.3f, 0.8f, noise(p * 40.0f)));

    // The carapace: dark lines run out from the fovea, and a pale band runs round its rim.
    const float onCarapace = (1 - onAbdomen) * ramp(0.6f, 0.68f, p.y);
    const float spoke = std::abs(std::sin(4.5f * std::atan2(p.x, p.z - 0.17f)));
    daub.cover(0x0e0a08, onCarapace * 0.8f * ramp(0.25f, 0.05f, spoke) * ramp(0.03f, 0.1f, std::abs(p.z - 0.17f)));
    daub.cover(0x7c6648, onCarapace * 0.6f * ramp(0.72f, 0.64f, p.y) * ramp(0.3f, 0.5f, p.z));
    // A pale stripe runs back from the eyes down its middle, and another along each flank.
    const float stripes = bell(p.x, 0.025f) * ramp(0.5f, 0.42f, p.z) + bell(std::abs(p.x) - 0.15f, 0.022f);
    daub.cover(0x8a7454, onCarapace * 0.65f * stripes * ramp(0.1f, 0.6f, hair + 0.2f));
    // Round the eyes it is bare and black, and wet at the fangs' roots.
    daub.cover(0x060404, 0.9f * ramp(0.1f, 0.04f, glm::distance(mirrored(p), Vec3(0.06f, 0.74f, 0.52f))));
    daub.cover(0x2a0e0a, 0.7f * ramp(0.05f, 0.02f, glm::distance(mirrored(p), Vec3(0.06f, 0.45f, 0.62f))));
    // The chelicerae are furred thick and pale at the tips of the hairs, over the fangs.
    const float onJaws = ramp(0.47f, 0.53f, p.z) * ramp(0.62f, 0.56f, p.y) * ramp(0.41f, 0.46f, p.y);
    daub.cover(0x6e5c46, onJaws * 0.6f * ramp(0.4f, 0.9f, hair));
    daub.relief = 0.006f * hair * (0.4f + onAbdomen + onJaws);
    return daub;
}

Piece trunk() {
    const auto at = modelledJoints();
    std::vector<Flesh> flesh{{body, {0, 0.58f, 0.02f}, {0, 0.6f, 0.4f}, 0.18f, 0.05f},
                             {abdomen, {0, 0.7f, -0.22f}, {0, 0.78f, -0.9f}, 0.27f, 0.06f}};
    for (const int side : {0, 1}) {
        const float x = side == 0 ? -1.0f : 1.0f;
        flesh.push_back({fangLeft + side, {0.07f * x, 0.58f, 0.5f}, {0.066f * x, 0.45f, 0.61f}, 0.05f, 0.02f});
        flesh.push_back({palpLeft + 2 * side, at[palpLeft + 2 * side], at[palpTipLeft + 2 * side], 0.03f, 0.015f});
        flesh.push_back(
            {palpTipLeft + 2 * side, at[palpTipLeft + 2 * side], {0.152f * x, 0.37f, 0.785f}, 0.03f, 0.015f});
    }
    return {.form = trunkForm(),
            .bounds = {{-0.52f, 0.2f, -1.26f}, {0.52f, 1.26f, 0.82f}},
            .cell = 0.009f,
            .triangles = 6500,
            .paint = paintTrunk,
            .shine = 0.15f,
            .binding = boundByNearness(std::move(flesh))};
}

/// The eyes in their two rows: each one's centre and radius.
constexpr std::array<Vec4, 4> eyes{{{0.037f, 0.715f, 0.548f, 0.031f},
                                    {0.094f, 0.7f, 0.52f, 0.024f},
                                    {0.044f, 0.77f, 0.505f, 0.021f},
                                    {0.11f, 0.755f, 0.455f, 0.025f}}};

Piece eyeCluster() {
    const auto form = [](Vec3 p) {
        float nearest = 1;
        for (const Vec4& eye : eyes) nearest = std::min(nearest, glm::distance(mirrored(p), Vec3(eye)) - eye.w);
        return nearest;
    };
    // Black glass: dark enough to read as holes, light enough for the lamps to glint on, with the glint of the light
    // above painted in as well.
    const auto paint = [](Vec3 p) {
        Daub daub{Vec3(0.09f, 0.085f, 0.1f)};
        for (const Vec4& eye : eyes) {
            const Vec3 out = (mirrored(p) - Vec3(eye)) / eye.w;
            if (glm::length(out) > 1.3f) continue;
            daub.cover(0x1a0c0a, 0.6f * ramp(0.6f, 1, -out.y));
            daub.cover(0xe8eef0,
                       ramp(0.9f, 0.97f, glm::dot(glm::normalize(out), glm::normalize(Vec3(0.2f, 0.7f, 0.7f)))));
        }
        return daub;
    };
    return {.form = form,
            .bounds = {{-0.15f, 0.66f, 0.4f}, {0.15f, 0.81f, 0.6f}},
            .cell = 0.004f,
            .triangles = 420,
            .paint = paint,
            .detail = 3,
            .shine = 1,
            .binding = boundTo(body)};
}

Piece fangs() {
    Clay clay;
    clay.rod({{0.066f, 0.45f, 0.61f, 0.024f},
              {0.058f, 0.38f, 0.645f, 0.016f},
              {0.035f, 0.335f, 0.63f, 0.008f},
              {0.014f, 0.33f, 0.59f, 0.002f}},
             0.01f);
    const auto paint = [](Vec3 p) {
        Daub daub{Vec3(0.05f, 0.03f, 0.025f)};
        daub.cover(0x5a1a10, ramp(0.4f, 0.34f, p.y) * 0.8f);
        return daub;
    };
    return {.form = [clay](Vec3 p) { return clay(mirrored(p)); },
            .bounds = {{-0.11f, 0.31f, 0.56f}, {0.11f, 0.49f, 0.68f}},
            .cell = 0.004f,
            .triangles = 300,
            .paint = paint,
            .detail = 3,
            .shine = 1,
            .binding =
                [](Vec3 p) {
                    return std::vector<Pull>{{p.x < 0 ? fangLeft : fangRight, 1}};
                }};
}

/// How thick each segment of a leg is where it starts and where it ends.
constexpr std::array<Vec2, clawTip> legGirth{
    {{0.056f, 0.05f}, {0.047f, 0.041f}, {0.043f, 0.04f}, {0.038f, 0.028f}, {0.026f, 0.009f}}};

Piece legPiece(int index) {
    const Leg& leg = legs()[index];
    Clay clay;
    for (int segment = 0; segment < clawTip; ++segment) {
        const Vec2 from = leg.joints[segment], to = leg.joints[segment + 1];
        const Vec2 girth = legGirth[segment];
        // The femur and tibia swell a little in the middle, as if muscled.
        const float swell = segment == femur || segment == tibia ? 1.12f : 1.0f;
        clay.rod({{from, 0, girth.x},
                  Vec4(Vec3(glm::mix(from, to, 0.45f), 0), glm::mix(girth.x, girth.y, 0.45f) * swell),
                  {to, 0, girth.y}},
                 0.012f);
        if (segment > coxa) clay.egg({from, 0}, Vec3(girth.x * 1.08f), 0.012f);
    }
    // Spines stand out from the long segments, in pairs that lean toward the foot.
    for (const auto& [segment, count, length] :
         {std::tuple{femur, 8, 0.08f}, {patella, 2, 0.05f}, {tibia, 8, 0.075f}, {tarsus, 4, 0.05f}}) {
        const Vec2 from = leg.joints[segment], to = leg.joints[segment + 1];
        const Vec2 along = glm::normalize(to - from), out{-along.y, along.x};
        for (int i = 0; i < count; ++i) {
            const float share = (float(i) + 0.7f) / float(count + 1), side = i % 2 == 0 ? 1.0f : -1.0f;
            const float girth = glm::mix(legGirth[segment].x, legGirth[segment].y, share);
            const Vec3 base{glm::mix(from, to, share), 0};
            const Vec3 direction = glm::normalize(Vec3(out * (i % 4 < 2 ? 0.75f : -0.6f) + along * 0.55f, 0.6f * side));
            clay.rod(
                {Vec4(base + direction * girth * 0.6f, 0.0085f), Vec4(base + direction * (girth + length), 0.0012f)},
                0.008f);
        }
    }
    // The hair lies along whichever segment it grows on.
    const auto hairOf = [joints = leg.joints](Vec3 p) {
        Vec2 along{1, 0};
        float nearest = 1e9f;
        for (int segment = 0; segment < clawTip; ++segment) {
            const Vec2 from = joints[segment], to = joints[segment + 1];
            const float away = glm::distance(Vec2(p), glm::mix(from, to, shareAlong(Vec2(p), from, to)));
            if (away < nearest) nearest = away, along = glm::normalize(to - from);
        }
        return bristles(p, {along, 0}, 110);
    };
    const auto form = [clay, hairOf](Vec3 p) {
        const float base = clay(p);
        return base > 0.03f ? base : base - 0.005f * hairOf(p);
    };
    const auto paint = [joints = leg.joints, hairOf](Vec3 p) {
        const float hair = hairOf(p);
        Daub daub = hairCoat(p, hair);
        // Sharp pale rings at the joints, broken by the dark hair over them.
        for (const int segment : {patella, tibia, tarsus}) {
            const float near = glm::distance(Vec2(p), joints[segment]);
            daub.cover(0x85735a, 0.8f * ramp(0.064f, 0.056f, near) * ramp(0.15f, 0.6f, hair + 0.25f));
        }
        daub.cover(0x050403, 0.8f * ramp(0.07f, 0.02f, glm::distance(Vec2(p), joints[clawTip])));
        daub.relief = 0.005f * hair;
        return daub;
    };
    std::vector<Flesh> flesh;
    for (int segment = 0; segment < clawTip; ++segment) {
        flesh.push_back({legJoint(index, Segment(segment)),
                         {leg.joints[segment], 0},
                         {leg.joints[segment + 1], 0},
                         legGirth[segment].x,
                         0.012f});
    }
    Bounds bounds;
    for (const Vec2 joint : leg.joints) bounds.add({joint, 0});
    return {.placement = leg.placement(),
            .form = form,
            .bounds = bounds.grown(0.15f),
            .cell = 0.007f,
            .triangles = 1100,
            .paint = paint,
            .shine = 0.15f,
            .binding = boundByNearness(std::move(flesh))};
}

Sculpture sculpture() {
    Sculpture made{{trunk(), eyeCluster(), fangs()}, {2048, 1024}};
    for (int leg = 0; leg < legCount; ++leg) made.pieces.push_back(legPiece(leg));
    return made;
}

}  // namespace

std::vector<Joint> spiderSkeleton() {
    return spider::skeleton();
}

MeshRecipe spiderBody() {
    return {"figure/spider", [](const Workshop& workshop) {
                const TextureRecipe paint{"figure/spider",
                                          [](const Workshop& tools) { return sculpture().texture(tools); }};
                MeshData mesh = sculpture().mesh(workshop, {.texture = paint, .glow = {0.03f, 0.03f, 0.035f}});
                mesh.skeleton = spiderSkeleton();
                return mesh;
            }};
}

}  // namespace art::figures
