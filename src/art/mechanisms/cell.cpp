/*
 * Builds the cell's door, bolt, cameras and lamp, along with the texture of the lamp's dome and
 * the clip that draws a bolt. The public functions return recipes; those for meshes pass a lambda
 * to `model`, and `ironOf` gives several of them the same blackened iron. Three functions must
 * agree on the bolt: `boltRod` is drawn to run through the guides of `boltBody`, and `boltDrawn`
 * slides it by `boltThrow` under the name `boltBar`.
 */
#include "art/mechanisms/cell.h"

#include "art/materials/define.h"

namespace art::cell {

using art::Shape;

namespace {

using namespace materials;
using platform::ClipData;
using platform::ClipRecipe;
using platform::MeshRecipe;

constexpr Color blackedIron = rgb(0x5a5450), cameraGrey = rgb(0xc8c8c0), darkPlastic = rgb(0x302e2c);

Shape ironOf(const Shape& shape) {
    return shape.with(rust(), blackedIron).varied(0.15f);
}

/// A glazed dome over a reflector: grey and dull, or red with a hot core.
Material dome(bool lit) {
    return define(lit ? "alarm_dome_lit" : "alarm_dome_dark", {.size = small, .shine = 0.6f},
                  [lit](const paint::Noise& noise) {
                      Canvas dome(noise.clouds(4) * 0.15f + 0.5f,
                                  lit ? std::initializer_list<std::uint32_t>{0x8c0c06, 0xe02418, 0xff6a4a}
                                      : std::initializer_list<std::uint32_t>{0x3a3432, 0x5e5654, 0x7a7270});
                      const Pen pen(dome);
                      // The radii run from 0.08 to 0.43 in steps of 0.07, so the widest ring still
                      // fits around the centre at 0.5 without reaching 0 or 1.
                      for (int ring = 0; ring < 6; ++ring) {
                          pen.fill(outline(circle({0.5f, 0.5f}, 0.08f + 0.07f * float(ring)), 0.006f),
                                   ink(lit ? 0xff9070 : 0x8a8280, 0.5f), 0.004f);
                      }
                      pen.fill(circle({0.5f, 0.5f}, 0.12f), ink(lit ? 0xffe0c0 : 0x6a6260, lit ? 1 : 0.5f), 0.08f);
                      return dome;
                  });
}

void buildCamera(const Shape& shape, bool smashed) {
    const Shape iron = ironOf(shape), body = shape.with(plain(), cameraGrey), black = shape.with(plain(), darkPlastic);
    iron.slab({0, 0, 0.02f}, {0.2f, 0.26f, 0.04f});
    iron.bar({0, 0, 0.04f}, {0, -0.02f, 0.26f}, {0.05f, 0.05f});
    iron.rod({0, -0.04f, 0.24f}, {0, -0.1f, 0.26f}, 0.035f, 6, true);
    const Shape housing = shape.at({0, -0.12f, 0.38f}, {18, 0, 0});
    // The bracket above is common to both cameras. This branch draws its own housing and returns,
    // so the lens, the red light and the cable further down belong to the whole camera only.
    if (smashed) {
        housing.with(plain(), cameraGrey).at({0.03f, -0.02f, -0.04f}, {0, 8, 14}).box({0, 0, 0}, {0.14f, 0.12f, 0.24f});
        housing.with(plain(), darkPlastic).box({0, -0.02f, 0.14f}, {0.1f, 0.08f, 0.05f}, 0.01f);
        // The wires fan out as they fall: the outer ones start 0.03 to the side and end at 0.09,
        // while the middle one stays at x 0. They are drawn on `shape`, not `housing`, so the
        // housing's 18 degree pitch does not tilt them.
        for (float x : {-0.03f, 0.0f, 0.03f}) {
            shape.with(plain(), x < 0 ? rgb(0xc02020) : rgb(0x2040c0))
                .tube({{x, -0.12f, 0.3f}, {x * 2, -0.26f, 0.36f}, {x * 3, -0.34f, 0.3f}}, 0.006f, 4);
        }
        return;
    }
    housing.with(plain(), cameraGrey).box({0, 0, 0}, {0.16f, 0.14f, 0.36f}, 0.02f);
    housing.with(plain(), cameraGrey).slab({0, 0.085f, 0.04f}, {0.2f, 0.012f, 0.44f});
    housing.with(plain(), darkPlastic).at({0, 0, 0.18f}).rod({0, 0, 0}, {0, 0, 0.04f}, 0.05f, 10, true);
    housing.with(glass(), rgb(0x203040)).at({0, 0, 0.224f}).disc(0.04f, 10);
    // The housing's front face lies at z 0.18, so the light sits 0.001 before it to keep the two
    // surfaces from coinciding.
    housing.with(glowing(plain(), Vec3(1.4f)), rgb(0xff2010)).at({0.05f, 0.04f, 0.181f}).disc(0.008f, 6);
    black.tube({{0, -0.08f, 0.2f}, {0, -0.16f, 0.1f}, {0, -0.4f, 0.04f}, {0, -0.9f, 0.03f}}, 0.008f, 4);
}

// `animate` is a plain function pointer, so a lambda passed here cannot capture anything. The
// length is set before it runs, and the clip is only made when the recipe is called.
ClipRecipe clip(const std::string& name, float seconds, void (*animate)(ClipData&)) {
    return {"cell/" + name, [seconds, animate] {
                ClipData data;
                data.length = seconds;
                animate(data);
                return data;
            }};
}

}  // namespace

MeshRecipe cellDoor() {
    return model("cell/door", [](Shape& shape) {
        const Shape iron = ironOf(shape);
        const float width = leafSize.x, height = leafSize.y, thick = leafSize.z;
        iron.bar({0.04f, 0, 0}, {0.04f, height, 0}, {0.08f, thick});
        iron.bar({width - 0.04f, 0, 0}, {width - 0.04f, height, 0}, {0.08f, thick});
        for (float y : {0.06f, 1.3f, 2.6f, height - 0.06f}) iron.bar({0, y, 0}, {width, y, 0}, {0.1f, 0.07f});
        // With a width of 2.35 this places seven rods, from x 0.26 to 1.94; the next, at 2.22,
        // would crowd the latch post and fails the test against 2.2.
        for (float x = 0.26f; x < width - 0.15f; x += 0.28f) iron.rod({x, 0.06f, 0}, {x, height - 0.06f, 0}, 0.03f, 6);
        iron.bar({0.1f, 0.1f, 0}, {width - 0.1f, 1.26f, 0}, {0.05f, 0.04f});
        for (float y : {1.05f, 2.25f}) {
            iron.box({width - 0.14f, y, 0}, {0.22f, 0.2f, thick + 0.08f}, 0.015f);
            iron.slab({width - 0.02f, y, 0}, {0.08f, 0.16f, thick + 0.02f});
        }
        for (float y : {0.5f, height - 0.5f}) iron.rod({0, y - 0.16f, 0}, {0, y + 0.16f, 0}, 0.045f, 8, true);
    });
}

MeshRecipe boltBody() {
    return model("cell/bolt_staple", [](Shape& shape) {
        const Shape iron = ironOf(shape);
        iron.slab({0.22f, 0, 0}, {0.36f, 0.14f, 0.03f});
        for (float x : {0.08f, 0.34f}) iron.box({x, 0, 0.045f}, {0.05f, 0.11f, 0.06f}, 0.01f);
        for (float x : {0.06f, 0.38f}) iron.rod({x, 0.05f, 0.015f}, {x, 0.05f, 0.03f}, 0.012f, 6, true);
    });
}

MeshRecipe boltRod() {
    return model("cell/bolt_bar", [](Shape& shape) {
        const Shape iron = shape.with(steel(), rgb(0x8a8680)).varied(0.1f);
        // The rod lies at z 0.05, within the depth of the guides of `boltBody`. Shut, its tip
        // stands out to x -0.14; drawn by 0.24 it ends at 0.10, behind the edge of the plate at
        // 0.04 but still in the first guide.
        iron.rod({-0.14f, 0, 0.05f}, {0.36f, 0, 0.05f}, 0.022f, 8, true);
        iron.rod({0.18f, 0, 0.05f}, {0.18f, 0, 0.16f}, 0.016f, 6, true);
        iron.ellipsoid({0.18f, 0, 0.17f}, Vec3(0.03f), 8);
    });
}

MeshRecipe securityCamera() {
    return model("cell/camera", [](Shape& shape) { buildCamera(shape.scaled(1.4f), false); });
}

MeshRecipe smashedCamera() {
    return model("cell/camera_smashed", [](Shape& shape) { buildCamera(shape.scaled(1.4f), true); });
}

MeshRecipe alarmLamp() {
    return model("cell/alarm_lamp", [](Shape& shape) {
        Material glazing = dome(false);
        glazing.glow = Vec3(1);
        // Keep the dome ahead of the ironwork, since the header promises that its material is the
        // first. The pitch of 90 degrees turns the lathe's upright axis to +z, away from the wall.
        shape.with(glazing)
            .mapped()
            .at({0, 0, 0.06f}, {90, 0, 0})
            .lathe({{0.1f, 0}, {0.1f, 0.05f}, {0.085f, 0.12f}, {0.045f, 0.16f}, {0, 0.17f}}, 12);
        const Shape iron = ironOf(shape);
        // The collar closes at z 0.065, just past the foot of the dome at 0.06, so no gap shows
        // between them.
        iron.at({0, 0, 0.02f}, {90, 0, 0}).lathe({{0.13f, -0.02f}, {0.13f, 0.02f}, {0.105f, 0.045f}, {0, 0.045f}}, 12);
        iron.slab({0, 0, 0.005f}, {0.34f, 0.34f, 0.01f});
        shape.with(plain(), darkPlastic)
            .tube({{0, -0.13f, 0.02f}, {0, -0.4f, 0.02f}, {0.05f, -1.2f, 0.02f}}, 0.008f, 4);
    });
}

platform::TextureRecipe alarmDome(bool lit) {
    return dome(lit).texture;
}

ClipRecipe boltDrawn() {
    return clip("bolt_drawn", 0.9f, [](ClipData& data) {
        data.events.push_back({0.05f, std::string(boltGrates)});
        data.move(boltBar, [](float time) {
            // A shudder of at most 0.008 once scaled below, which starts from zero and has died
            // away by 0.3 seconds. The slide itself begins at 0.15, is halfway (0.12) at 0.475 and
            // complete at 0.8, so the bar rests for the last tenth of a second.
            const float jerk = 0.04f * glm::sin(time * 40) * (1 - glm::smoothstep(0.0f, 0.3f, time));
            return Vec3(boltThrow * glm::smoothstep(0.15f, 0.8f, time) + jerk * 0.2f, 0, 0);
        });
    });
}

}  // namespace art::cell
