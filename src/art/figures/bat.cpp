#include "art/figures/bat.h"

#include "art/figures/anatomy.h"
#include "platform/core/random.h"

namespace art::figures {
namespace {

using namespace platform;

/// Modelled in centimetres of a bat that is a little larger than the largest of the house's.
constexpr float batScale = 0.022f;

enum Joints : int { body, armLeft, handLeft, armRight, handRight };

// One wing, the right one, in centimetres in the plane y = 0.
constexpr Vec2 shoulder{1.8f, 1.2f}, wrist{9.5f, 2.4f};
constexpr Vec2 fingertips[] = {{18, -1.5f}, {15, -6.8f}, {10.5f, -8.6f}, {6, -7.6f}};
constexpr Vec2 heel{2.2f, -4.2f};

/// Signed distance to a closed outline in the plane: negative inside.
float outlineDistance(Vec2 point, std::span<const Vec2> outline) {
    float nearest = 1e9f, sign = 1;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[j], b = outline[i], edge = b - a, to = point - a;
        const Vec2 foot = a + edge * glm::clamp(glm::dot(to, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, foot));
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * edge.x) sign = -sign;
    }
    return sign * nearest;
}

/// How far the wing's point `flat` lies from the nearest of its bones, the arm and the four long fingers.
float fromBones(Vec2 flat) {
    const auto toSegment = [flat](Vec2 a, Vec2 b) {
        return glm::distance(flat,
                             a + (b - a) * glm::clamp(glm::dot(flat - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f));
    };
    float nearest = toSegment(shoulder, wrist);
    for (const Vec2 tip : fingertips) nearest = std::min(nearest, toSegment(wrist, tip));
    return nearest;
}

/// The arch of the wing over its span, in the sheet's height.
float archAt(float x) {
    return 0.05f * x + 0.35f * std::sin(std::clamp(x / 18, 0.0f, 1.0f) * pi);
}

/// The skin between the fingers, a thin sheet scalloped between their tips, and the bones that hold it out.
float wing(Vec3 p) {
    const Vec2 flat{p.x, p.z};
    const Vec2 outline[] = {{0.8f, 1.6f},  shoulder,      wrist, fingertips[0], fingertips[1],
                            fingertips[2], fingertips[3], heel,  {0.8f, -3.6f}};
    float skin = outlineDistance(flat, outline);
    // Each stretch of trailing edge between two tips sags deep inward as a scallop, so the fingers stand out.
    for (std::size_t i = 0; i + 1 < std::size(fingertips); ++i) {
        const Vec2 a = fingertips[i], b = fingertips[i + 1], middle = (a + b) * 0.5f;
        const Vec2 outward = glm::normalize(Vec2(a.y - b.y, b.x - a.x));
        const float radius = glm::distance(a, b) * 0.6f;
        skin = std::max(skin, radius - glm::distance(flat, middle + outward * radius * 0.68f));
    }
    // The skin sags a little between the bones, and thins toward its edge.
    const float arch = archAt(p.x) - 0.12f * ramp(0, 2.5f, fromBones(flat));
    const float sheet = std::max(skin, std::abs(p.y - arch) - 0.11f);

    Clay bones;
    bones.rod({{shoulder.x, 0.3f, shoulder.y, 0.6f}, {wrist.x, archAt(wrist.x), wrist.y, 0.34f}}, 0.3f);
    for (const Vec2 tip : fingertips) {
        const Vec2 knuckle = glm::mix(wrist, tip, 0.45f);
        bones.rod({{wrist.x, archAt(wrist.x), wrist.y, 0.26f},
                   {knuckle.x, archAt(knuckle.x) + 0.08f, knuckle.y, 0.2f},
                   {tip.x, archAt(tip.x), tip.y, 0.09f}},
                  0.1f);
    }
    // The thumb's hook at the wrist.
    bones.rod({{wrist.x, archAt(wrist.x) + 0.2f, wrist.y, 0.3f},
               {wrist.x - 0.3f, archAt(wrist.x) + 0.4f, wrist.y + 1.3f, 0.12f}},
              0.2f);
    return merge(sheet, bones(p), 0.12f);
}

float torso(Vec3 p) {
    Clay clay;
    clay.egg({0, 0.2f, 0}, {2.1f, 1.9f, 3.6f}, 1)
        .egg({0, 0.8f, 4.2f}, {1.6f, 1.5f, 1.6f}, 0.8f)
        .egg({0, 0.4f, 5.7f}, {0.75f, 0.65f, 0.9f}, 0.5f)
        .egg({1.1f, 3, 4.3f}, {0.75f, 1.8f, 0.3f}, 0.5f)
        .hollow({1.1f, 3.1f, 4.65f}, {0.45f, 1.3f, 0.3f}, 0.2f)
        .rod({{0.8f, -0.6f, -3.2f, 0.35f}, {1.6f, -0.9f, -4.6f, 0.2f}}, 0.4f)
        .egg({0.55f, 1.15f, 5.35f}, {0.22f, 0.2f, 0.2f}, 0.1f);
    return clay(mirrored(p));
}

float batForm(Vec3 p) {
    return merge(torso(p), wing(mirrored(p)), 0.9f);
}

Daub paintBat(Vec3 p) {
    const float onWing = ramp(2.2f, 3.6f, std::abs(p.x));
    // Fur, darker on the back; skin between the fingers, thin and netted with veins, and the bones paler through it.
    Daub daub{glm::mix(Vec3(0.2f, 0.15f, 0.11f), Vec3(0.3f, 0.22f, 0.15f), ramp(0.8f, -0.8f, p.y))};
    daub.color *= 1 + 0.35f * mottle(p * 2.5f) * (1 - onWing);
    const float veins = bell(noise(p * Vec3(0.9f, 0, 2.2f)), 0.05f);
    Vec3 skin = Vec3(0.17f, 0.11f, 0.1f) * (1 + 0.25f * mottle(p * 0.8f)) + Vec3(0.07f, 0.02f, 0.02f) * veins;
    const Vec2 flat{std::abs(p.x), p.z};
    skin = glm::mix(skin, Vec3(0.34f, 0.25f, 0.2f), ramp(0.45f, 0.15f, fromBones(flat)));
    daub.color = glm::mix(daub.color, skin, onWing);
    const float eye = glm::distance(mirrored(p), Vec3(0.55f, 1.15f, 5.35f));
    daub.cover(0x050403, ramp(0.35f, 0.2f, eye));
    daub.cover(0x3a2a2a, 0.6f * ramp(6.2f, 6.6f, p.z));
    daub.relief = 0.05f * (1 - onWing) * noise(p * 6.0f);
    return daub;
}

Binding bindBat() {
    return [](Vec3 p) {
        const bool right = p.x > 0;
        const float out = std::abs(p.x), onBody = ramp(3.2f, 1.4f, out), onHand = ramp(8, 11, out);
        return std::vector<Pull>{{body, onBody},
                                 {right ? armRight : armLeft, std::max(1 - onBody - onHand, 0.0f)},
                                 {right ? handRight : handLeft, onHand}};
    };
}

Sculpture sculpture() {
    return {{Piece{.placement = {{}, batScale},
                   .form = batForm,
                   .bounds = {{-19, -2.4f, -9.4f}, {19, 5.2f, 7.4f}},
                   .cell = 0.09f,
                   .triangles = 2400,
                   .paint = paintBat,
                   .detail = 3,
                   .binding = bindBat()}},
            {512, 512}};
}

Vec3 atScale(Vec2 plan) {
    return Vec3(plan.x, 0, plan.y) * batScale;
}

/// The wings' beat, from 0 to 1 over one stroke: down fast, up slow.
float strokeAt(float share) {
    return share < 0.4f ? std::cos(pi * share / 0.4f) : -std::cos(pi * (share - 0.4f) / 0.6f);
}

}  // namespace

std::vector<Joint> batSkeleton() {
    const Vec3 arm = atScale(shoulder), hand = atScale(wrist) - atScale(shoulder);
    const Vec3 mirror{-1, 1, 1};
    return {{"BatChest", -1, {}},
            {"BatArmL", body, {arm * mirror}},
            {"BatHandL", armLeft, {hand * mirror}},
            {"BatArmR", body, {arm}},
            {"BatHandR", armRight, {hand}}};
}

MeshRecipe batBody() {
    return {
        "figure/bat", [](const Workshop& workshop) {
            const TextureRecipe paint{"figure/bat", [](const Workshop& tools) { return sculpture().texture(tools); }};
            MeshData mesh = sculpture().mesh(workshop, {.texture = paint, .twoSided = true});
            mesh.skeleton = batSkeleton();
            return mesh;
        }};
}

ClipRecipe batFlap() {
    return {
        "figure/bat/flap", [] {
            constexpr float stroke = 0.2f;
            ClipData clip{.length = stroke, .loops = true};
            const auto beat = [](float time) { return strokeAt(time / stroke); };
            // The hand lags the arm a little, so the tip whips through each turn.
            const auto handBeat = [&](float time) { return strokeAt(std::fmod(time / stroke + 0.9f, 1.0f)); };
            clip.turn("BatArmR", [&](float t) { return fromEuler({0, 8 * beat(t), 50 * beat(t) + 5}); });
            clip.turn("BatArmL", [&](float t) { return fromEuler({0, -8 * beat(t), -50 * beat(t) - 5}); });
            clip.turn("BatHandR", [&](float t) { return fromEuler({0, 10 + 12 * handBeat(t), 30 * handBeat(t)}); });
            clip.turn("BatHandL", [&](float t) { return fromEuler({0, -10 - 12 * handBeat(t), -30 * handBeat(t)}); });
            clip.move("BatChest", [&](float t) { return Vec3(0, -0.03f * beat(t), 0); });
            return clip;
        }};
}

std::string batName(int index) {
    return "Bat" + std::to_string(index + 1);
}

ClipRecipe batsBurst() {
    return {"figure/bat/burst", [] {
                constexpr float length = 2;
                ClipData clip{.length = length};
                Random dice(7);
                for (int index = 0; index < flockSize; ++index) {
                    // Clustered in the roost, each drops off a moment after the one before it, swoops down by less
                    // than a man's height and flies out level along +z, fanning out, with a weave of its own.
                    const Vec3 roost{dice.spread(0.5f), dice.spread(0.15f), dice.spread(0.35f)};
                    const float leaves = dice.between(0, 0.3f), speed = dice.between(8, 11);
                    const float swoop = dice.between(1.1f, 2);
                    const Vec3 heading = glm::normalize(Vec3(dice.spread(0.3f), 0, 1));
                    const float weaveHz = dice.between(1.2f, 2.4f), weave = dice.between(0.25f, 0.6f),
                                phase = dice.between(0, 2 * pi);
                    const auto at = [=](float time) {
                        const float flown = std::max(time - leaves, 0.0f);
                        const float out = speed * (flown - (1 - std::exp(-6 * flown)) / 6);  // gathers speed
                        const Vec3 side = glm::normalize(glm::cross(axis::up, heading));
                        const float sway =
                            weave * std::sin(phase + 2 * pi * weaveHz * flown) * std::min(flown * 3, 1.0f);
                        const float drop = swoop * (1 - std::exp(-out / 3)) + 0.5f * std::min(flown, 0.3f);
                        return roost + heading * out + side * sway + Vec3(0, 0.3f * sway * std::cos(phase) - drop, 0);
                    };
                    clip.pose(batName(index), [=](float time) {
                        const Vec3 here = at(time), ahead = at(time + 0.05f) - here;
                        const Vec3 facing = glm::dot(ahead, ahead) > 1e-6f ? ahead : heading;
                        const float bank = -40 * std::cos(phase + 2 * pi * weaveHz * std::max(time - leaves, 0.0f));
                        return Pose{here, lookRotation(facing) * fromEuler({0, 0, bank})};
                    });
                }
                return clip;
            }};
}

}  // namespace art::figures
