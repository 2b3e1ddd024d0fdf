#include "art/mechanisms/toy_cupboard.h"

#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art::toyCupboard {
namespace {

using namespace materials;

constexpr float back = 0.06f, side = 0.08f, boardDepth = 0.05f;
/// The large wheel has 12 teeth, the small one 9.
constexpr float gearing = 12.0f / 9.0f;
/// How far the bolt climbs: out of its staple and well clear of the hatch.
constexpr float boltRise = 0.48f;
/// Its teeth are spaced as the small wheel's are round its pitch circle, so that the two mesh.
constexpr float boltLength = 0.92f, toothPitch = 2 * platform::pi * smallPitch / 9;
/// Across the bolt from the small wheel's pitch line: where its body begins, its body's width, and how far its teeth
/// reach back toward the wheel, as deep as the wheels' own.
constexpr float boltFace = 0.0464f, boltWidth = 0.12f, teethDepth = 0.09f;
constexpr float wheelThickness = 0.08f;
constexpr float swungDegrees = 100, settledDegrees = 96;

/// The outer radii of the item models.
constexpr float largeRadius = 0.36f, smallRadius = 0.28f;

void buildBody(const Shape& shape) {
    const Shape green = finished(shape, Finish::green), white = finished(shape, Finish::white);
    const Shape red = finished(shape, Finish::red), inside = white.tinted(0.6f);
    const float depth = front - back, middle = (front + back) / 2;
    for (const Shape& flank : green.sides()) {
        flank.box({width / 2 - side / 2, height / 2, middle}, {side, height, depth}, 0.015f);
        flank.box({openingWidth / 2 + 0.06f, (openingBottom + openingTop) / 2, front - boardDepth / 2},
                  {0.12f, openingTop - openingBottom, boardDepth});
        // Feet cut from the plinth, as on a real cupboard.
        flank.box({width / 2 - 0.12f, 0.04f, front - 0.06f}, {0.2f, 0.08f, 0.12f}, 0.01f);
    }
    green.box({0, (0.06f + openingBottom) / 2, middle}, {width - 0.02f, openingBottom - 0.06f, depth}, 0.015f,
              face::bottom);
    green.box({0, height - 0.05f, middle + 0.02f}, {width + 0.1f, 0.1f, depth + 0.08f}, 0.02f);
    inside.slab({0, (openingBottom + openingTop) / 2, back + 0.01f}, {width - 2 * side, leafSize.y + 0.1f, 0.02f});
    inside.slab({0, openingBottom + 0.005f, middle}, {width - 2 * side, 0.01f, depth - 0.02f});

    // The board that carries the works, with a rail along its foot.
    const float boardTop = height - 0.1f;
    white.box({0, (openingTop + boardTop) / 2, front - boardDepth / 2},
              {width - 2 * side, boardTop - openingTop, boardDepth}, 0.01f);
    red.box({0, openingTop + 0.04f, front + 0.01f}, {width - 2 * side, 0.08f, 0.04f}, 0.01f);
    red.at({0, height, front - 0.02f})
        .extrude({{-width / 2, 0},
                  {width / 2, 0},
                  {width / 2, 0.12f},
                  {0.35f, 0.2f},
                  {0, 0.42f},
                  {-0.35f, 0.2f},
                  {-width / 2, 0.12f}},
                 0.04f);
    white.at({0, height + 0.22f, front + 0.005f}).disc(0.07f, 10);
}

void buildWorks(const Shape& shape) {
    const Shape peg = shape.with(paleWood(), rgb(0xd8b078)), paint = finished(shape, Finish::red).tinted(0.7f);
    const Shape iron = shape.with(materials::iron());
    for (const auto& [axle, radius] : {std::pair(largeAxle, largeRadius), std::pair(smallAxle, smallRadius)}) {
        const Vec3 onBoard{axle.x, axle.y, front};
        peg.at(onBoard, {90, 0, 0}).cylinder(Vec3(0), 0.09f, 0.03f, 10);
        peg.rod(onBoard, onBoard + Vec3(0, 0, 0.17f), 0.03f, 8, true);
        // A child's painted ring round each axle, as big as the wheel that belongs there.
        paint.tube(arc(onBoard + Vec3(0, 0, 0.004f), Vec2(radius + 0.03f), 0, 360, 28), 0.012f, 3);
    }
    // The strap that keeps the bolt to the board, fixed on the side away from the teeth that pass under it.
    const Vec3 guide{boltRest.x + boltFace + boltWidth / 2, 1.95f, front};
    const float reach = boltRest.z - front + wheelThickness + 0.03f;
    iron.box(guide + Vec3(0, 0, reach), {boltWidth + 0.06f, 0.06f, 0.02f}, 0.005f);
    iron.box(guide + Vec3(boltWidth / 2 + 0.02f, 0, reach / 2), {0.02f, 0.06f, reach}, 0.005f);
    // The clockwork's winding square, long since without its key.
    iron.rod({-0.78f, 2.6f, front}, {-0.78f, 2.6f, front + 0.06f}, 0.035f, 4, true);
}

float easeOut(float share) {
    return 1 - (1 - share) * (1 - share);
}

}  // namespace

Prop cupboard() {
    const float depth = front - back, middle = (front + back) / 2;
    const Prop body{[](Shape& shape) {
                        buildBody(shape);
                        buildWorks(shape);
                    },
                    {width, height, front},
                    {standing({side, height, depth}, {-(width - side) / 2, 0, middle}),
                     standing({side, height, depth}, {(width - side) / 2, 0, middle}),
                     standing({width, openingBottom, depth}, {0, 0, middle}),
                     standing({width, 0.1f, depth}, {0, height - 0.1f, middle}),
                     standing({width, height - openingTop, boardDepth}, {0, openingTop, front - boardDepth / 2}),
                     standing({0.2f, openingTop, boardDepth}, {-(openingWidth + 0.2f) / 2, 0, front - boardDepth / 2}),
                     standing({0.2f, openingTop, boardDepth}, {(openingWidth + 0.2f) / 2, 0, front - boardDepth / 2})}};
    return body;
}

platform::MeshRecipe leaf() {
    return model("toy_cupboard/leaf", [](Shape& shape) {
        const Shape red = finished(shape, Finish::red), white = finished(shape, Finish::white);
        const Vec3 middle{leafSize.x / 2, leafSize.y / 2, 0};
        red.box(middle - Vec3(0, 0, leafSize.z / 2 - 0.02f), leafSize - Vec3(0.02f, 0.02f, 0), 0.02f);
        // A sun with a face, painted by someone in a hurry.
        const Shape sun = shape.with(plain(), rgb(0xe8b840)).at(middle + Vec3(0.05f, 0.05f, 0.022f));
        sun.disc(0.24f, 16);
        for (int ray = 0; ray < 12; ++ray) {
            const float turn = 30.0f * float(ray) + shape.random().spread(6);
            const float reach = shape.random().between(0.36f, 0.44f);
            sun.turned({0, 0, turn}).polygon({{-0.05f, 0.26f, 0}, {0.05f, 0.26f, 0}, {0, reach, 0}});
        }
        const Shape face = shape.with(plain(), rgb(0x402018)).at(middle + Vec3(0.05f, 0.05f, 0.026f));
        for (const float x : {-0.08f, 0.08f}) face.at({x, 0.06f, 0}).disc(0.025f, 6);
        face.tube(arc({0, 0.02f, 0}, Vec2(0.12f), 210, 330, 6), 0.012f, 3);
        for (const Vec3 star : {Vec3(0.25f, 1.05f, 0.022f), Vec3(1.3f, 0.3f, 0.022f), Vec3(0.3f, 0.25f, 0.022f)}) {
            const Shape point = white.at(star);
            for (int tip = 0; tip < 5; ++tip) {
                point.turned({0, 0, 72.0f * float(tip)}).polygon({{-0.03f, 0, 0}, {0.03f, 0, 0}, {0, 0.09f, 0}});
            }
        }
        knob(white.at({leafSize.x - 0.14f, leafSize.y / 2, 0.02f}), 0.06f);
        for (const float y : {0.25f, leafSize.y - 0.25f}) {
            red.tinted(0.8f).box({leafSize.x / 2, y, -leafSize.z + 0.005f}, {leafSize.x - 0.2f, 0.16f, 0.03f}, 0.01f);
        }

        const Shape iron = shape.with(materials::iron());
        for (const float y : {0.18f, leafSize.y - 0.18f})
            iron.rod({0, y - 0.12f, 0.03f}, {0, y + 0.12f, 0.03f}, 0.03f, 6, true);
        // The staple that the bolt comes down through.
        const float boltX = boltRest.x + boltFace + boltWidth / 2 - hinge.x;
        const float y = leafSize.y - 0.14f, z0 = 0.02f, z1 = boltRest.z - front + wheelThickness + 0.05f;
        iron.tube({{boltX - 0.09f, y, z0}, {boltX - 0.09f, y, z1}, {boltX + 0.09f, y, z1}, {boltX + 0.09f, y, z0}},
                  0.02f, 4);
    });
}

platform::MeshRecipe bolt() {
    return model("toy_cupboard/bolt", [](Shape& shape) {
        const Shape ochre = finished(shape, Finish::ochre);
        const float z = wheelThickness / 2;
        ochre.box({boltFace + boltWidth / 2, boltLength / 2, z}, {boltWidth, boltLength, wheelThickness}, 0.015f);
        // At rest a tooth of the small wheel points at the bolt level with its axle, so a gap lies there.
        const float firstGap = smallAxle.y - boltRest.y;
        for (float tooth = firstGap - toothPitch * 4.5f; tooth < boltLength - 0.04f; tooth += toothPitch) {
            if (tooth < 0.05f) continue;
            ochre.at({0, tooth, z})
                .extrude({{boltFace, -0.04f},
                          {boltFace, 0.04f},
                          {boltFace - teethDepth, 0.02f},
                          {boltFace - teethDepth, -0.02f}},
                         0.075f);
        }
    });
}

platform::Quat onAxle(float degrees) {
    return platform::fromEuler({90, 0, 0}) * platform::fromEuler({0, degrees, 0});
}

platform::ClipRecipe opens() {
    return {
        "toy_cupboard/opens", [] {
            platform::ClipData clip{.length = 2.6f};
            clip.events.push_back({0, std::string(clockworkStarts)});
            const auto wound = [](float time) { return glm::smoothstep(0.15f, 1.4f, time); };
            // The bolt climbs by the small wheel's pitch radius for each radian that it turns.
            const float largeDegrees = glm::degrees(boltRise / smallPitch / gearing);
            clip.turn(largeWheelName, [&](float time) { return onAxle(-largeDegrees * wound(time)); });
            clip.turn(smallWheelName,
                      [&](float time) { return onAxle(smallWheelPhase + largeDegrees * gearing * wound(time)); });
            clip.move(boltName, [&](float time) { return boltRest + Vec3(0, boltRise * wound(time), 0); });
            return clip.turn(leafName, [](float time) {
                // Sprung: it leaps out once the bolt is clear, knocks against its stop and settles back.
                const float flung = easeOut(glm::smoothstep(1.4f, 2.1f, time));
                const float back = glm::smoothstep(2.1f, 2.5f, time);
                return platform::fromEuler({0, -(swungDegrees * flung - (swungDegrees - settledDegrees) * back), 0});
            });
        }};
}

}  // namespace art::toyCupboard
