/*
 * Builds the models and motions of two wall fixtures, a switch box with its lever, lamp and
 * conduit and a beam that swings on a bolt, along with the glow laid over a heater. The pieces are
 * separate and meet only through shared numbers: box, lamp and conduit use `boxSize` and `lens`,
 * while beam, irons and swing use the `bar` constants of the header. The clips turn a piece about
 * its own origin, so each moving piece is modelled around its pivot.
 */
#include "art/mechanisms/sauna.h"

#include "art/furniture/joinery.h"
#include "art/materials/materials.h"

namespace art::sauna {
namespace {

using namespace materials;
using platform::ClipData;
using platform::ClipRecipe;
using platform::fromEuler;
using platform::pi;

constexpr Vec3 boxSize{0.56f, 0.78f, 0.26f};
constexpr Vec3 lens{0.14f, 0.24f, boxSize.z + 0.03f};  ///< on the face of the lid
constexpr float armLength = 0.42f;
constexpr Color switchGrey = rgb(0x6c766c), lensRed = rgb(0xd03820);

/// Turned up by `degrees` about the bolt, toward +y from +x.
platform::Quat swungUp(float degrees) {
    return fromEuler({0, 0, degrees});
}

}  // namespace

platform::MeshRecipe switchBox() {
    return model("sauna/switch_box", [](Shape& shape) {
        const Shape casing = shape.with(steel(), switchGrey), metal = shape.with(iron());
        casing.box({0, 0, boxSize.z / 2}, boxSize, 0.04f, face::back);
        casing.box({0, 0, boxSize.z + 0.012f}, {boxSize.x - 0.08f, boxSize.y - 0.08f, 0.025f}, 0.01f, face::back);
        for (const Shape& side : shape.with(steel()).corners(boxSize.x / 2 - 0.07f, boxSize.y / 2 - 0.07f)) {
            side.turned({-90, 0, 0}).rod({0, boxSize.z + 0.02f, 0}, {0, boxSize.z + 0.04f, 0}, 0.018f, 6, true);
        }
        metal.rod(leverAxle - Vec3(0.02f, 0, 0), leverAxle + Vec3(0.06f, 0, 0), 0.06f, 10, true);
        metal.at({0, -boxSize.y / 2 - 0.04f, boxSize.z / 2}).lathe({{0.05f, 0}, {0.05f, 0.05f}, {0, 0.05f}}, 8);
        metal.at(lens).tube(arc(Vec3(0), Vec2(0.06f), 0, 360, 10), 0.014f, 4);
        // The unlit lens lies 0.004 in front of `lens`. `pilotLamp` puts its disc at 0.007, so the
        // lit one covers this one without the two faces fighting for the same depth.
        shape.with(plain(), lensRed).tinted(0.3f).at(lens + Vec3(0, 0, 0.004f)).disc(0.052f, 10);
        shape.with(brass()).at({-0.03f, -0.12f, boxSize.z + 0.026f}).slab(Vec3(0), {0.26f, 0.09f, 0.006f});
        shape.with(paper(), rgb(0x302820)).at({-0.03f, -0.12f, boxSize.z + 0.03f}).picture(Vec3(0), {0.2f, 0.05f});
    });
}

platform::MeshRecipe switchLever() {
    return model("sauna/switch_lever", [](Shape& shape) {
        const Shape iron = shape.with(steel()).tinted(0.7f);
        iron.rod({-0.03f, 0, 0}, {0.03f, 0, 0}, 0.035f, 8, true);
        iron.bar({-0.03f, 0, 0}, {-0.03f, 0, armLength}, {0.06f, 0.035f});
        // The quarter turn lays the lathe's axis along +z. The grip starts 0.02 before the arm's
        // end and so swallows it, reaching from z 0.40 to 0.61.
        shape.with(plain(), rgb(0x2a1a16))
            .at({-0.03f, 0, armLength - 0.02f}, {90, 0, 0})
            .lathe({{0, 0}, {0.035f, 0}, {0.03f, 0.08f}, {0.05f, 0.14f}, {0.04f, 0.19f}, {0, 0.21f}}, 10);
    });
}

platform::MeshRecipe pilotLamp() {
    return model("sauna/pilot_lamp", [](Shape& shape) {
        shape.with(glowing(plain(), {9, 2.2f, 0.5f}), lensRed).at(lens + Vec3(0, 0, 0.007f)).disc(0.05f, 10);
    });
}

// `rise` is measured from the box's middle, not from its top. The pipe begins 0.02 inside the box
// and ends at z -0.05, behind the wall's face, so that neither end shows.
Prop switchConduit(float rise) {
    return {[=](Shape& shape) {
        const Shape pipe = shape.with(steel(), switchGrey).tinted(0.8f);
        const float top = boxSize.y / 2;
        pipe.tube({{0, top - 0.02f, 0.09f}, {0, rise, 0.09f}, {0, rise + 0.09f, 0.07f}, {0, rise + 0.12f, -0.05f}},
                  0.035f, 6);
        for (const float y : {top + 0.5f, (top + rise) / 2, rise - 0.3f}) {
            shape.with(iron()).at({0, y, 0}).slab({0, 0, 0.06f}, {0.12f, 0.04f, 0.12f}, face::back);
        }
    }};
}

ClipRecipe switchThrown(bool on) {
    return {on ? "sauna/switch_on" : "sauna/switch_off", [on] {
                ClipData clip{.length = 0.35f};
                const float from = on ? leverOff : leverOn, to = on ? leverOn : leverOff;
                return clip.turn(leverName, [&](float time) {
                    const float thrown = glm::smoothstep(0.0f, 0.24f, time);
                    // For the last 0.11 s half a sine wave carries the lever past its stop and
                    // back. At the peak the share is 1.06, which `glm::mix` extrapolates: thrown
                    // from -50 to 50, the lever touches 56 and settles at 50.
                    const float snap = std::sin(glm::clamp((time - 0.24f) / 0.11f, 0.0f, 1.0f) * pi) * 0.06f;
                    return fromEuler({glm::mix(from, to, thrown + snap), 0, 0});
                });
            }};
}

platform::MeshRecipe bar() {
    return model("sauna/bar", [](Shape& shape) {
        const Shape oak = finished(shape, Finish::oak).tinted(0.8f), strap = shape.with(iron());
        const float middle = barOffWall + barSection.z / 2;
        // The tail reaches back past the pivot: the beam runs from x -0.25 to 3.4, hence a length
        // of 3.65 and a middle at 1.575.
        oak.box({(barLength - barTail) / 2, 0, middle}, {barLength + barTail, barSection.y, barSection.z}, 0.035f);
        for (const float x : {0.3f, barLength - 0.45f}) {
            strap.slab({x, 0, middle}, {0.09f, barSection.y + 0.02f, barSection.z + 0.02f});
            for (const float y : {-0.07f, 0.07f})
                strap.rod({x, y, middle + barSection.z / 2}, {x, y, middle + barSection.z / 2 + 0.02f}, 0.016f, 5,
                          true);
        }
        strap.rod({0, 0, middle}, {0, 0, middle + barSection.z / 2 + 0.05f}, 0.055f, 8, true);
        strap.rod({0, 0, middle + barSection.z / 2 + 0.05f}, {0, 0, middle + barSection.z / 2 + 0.07f}, 0.08f, 6, true);
    });
}

Prop barIrons(float span) {
    return {[=](Shape& shape) {
        const Shape iron = shape.with(rust()).varied(0.3f);
        // `under` comes to -0.17, and the ledge built on it has its top at -0.165. The lowered
        // beam's underside is at -0.14, which leaves 0.025 of play.
        const float front = barOffWall + barSection.z + 0.04f, under = -barSection.y / 2 - 0.03f;
        iron.slab({0, 0, 0.015f}, {0.32f, 0.34f, 0.03f});
        iron.rod({0, 0, 0}, {0, 0, barOffWall}, 0.07f, 8);
        for (const Shape& corner : iron.corners(0.11f, 0.11f))
            corner.turned({-90, 0, 0}).rod({0, 0.03f, 0}, {0, 0.05f, 0}, 0.02f, 5, true);

        const Shape hook = iron.at({span, 0, 0});
        hook.slab({0, -0.05f, 0.015f}, {0.24f, 0.5f, 0.03f});
        hook.slab({0, under - 0.02f, front / 2}, {0.2f, 0.05f, front});
        hook.slab({0, under + 0.16f, front - 0.02f}, {0.2f, 0.36f, 0.05f});

        // The raised bar leans back against a peg.
        const Vec3 peg{-0.31f, 2.58f, 0};
        // The peg's place follows from `barRaised`: at 93 degrees the beam's upper edge passes
        // about 0.005 from the peg's side. Change the angle, the beam's height or the peg alone,
        // and they part or cut into each other.
        iron.slab(peg + Vec3(0, 0, 0.015f), {0.16f, 0.16f, 0.03f});
        iron.rod(peg, peg + Vec3(0, 0, front + 0.02f), 0.03f, 6, true);
    }};
}

ClipRecipe barSwung(bool down) {
    return {down ? "sauna/bar_down" : "sauna/bar_up", [down] {
                ClipData clip{.length = down ? 0.85f : 0.95f};
                return clip.turn("", [&](float time) {
                    const float share = time / clip.length;
                    if (!down) return swungUp(barRaised * glm::smoothstep(0.0f, 1.0f, share));
                    // Tipped over, it falls of its own weight into the catch, and jumps once.
                    const float fall = glm::clamp(share / 0.7f, 0.0f, 1.0f);
                    // The jump starts where the fall has just reached 1, so the angle does not
                    // leap. It lifts the beam 4 degrees and is back at 0 when the clip ends.
                    const float jump = share > 0.7f ? std::sin((share - 0.7f) / 0.3f * pi) * 4 : 0;
                    return swungUp(barRaised * (1 - fall * fall) + jump);
                });
            }};
}

platform::MeshRecipe heaterAglow() {
    return model("sauna/heater_aglow", [](Shape& shape) {
        shape.with(glowing(rust(), {5, 1.6f, 0.35f}))
            .lathe({{0.82f, 1.62f}, {0.66f, 1.8f}, {0.36f, 1.95f}, {0, 2.0f}}, 14);
        // Bars 0.07 wide at steps of 0.12 leave gaps of 0.05 between them, so the glow reads as a
        // grate.
        const Shape embers = shape.with(glowing(rust(), {16, 7, 2.2f}));
        for (const float x : {-0.24f, -0.12f, 0.0f, 0.12f, 0.24f})
            embers.slab({x, 0.72f, 0.852f}, {0.07f, 0.42f, 0.01f});
    });
}

}  // namespace art::sauna
