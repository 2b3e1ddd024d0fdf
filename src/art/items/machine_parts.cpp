/*
 * Builds the batteries, engine parts, petrol can and remote control. Each function pairs a drawing
 * function with the size of what it draws. Parts that carry others are sunk slightly into them,
 * while labels and other flat marks float about 0.002 above their surface, so that the two do not
 * fight for the same depth. Keep both margins when moving a part.
 */
#include "art/items/finish.h"
#include "art/items/items.h"

namespace art::items {
namespace {

/// A lightning flash that faces +z.
void flash(const Shape& pen, float height) {
    // The outline is one unit high, so `height` sets the real size. The negative x scale mirrors
    // it: at 0.2 the top point, drawn at x = 0.2, ends up at x = -0.04 and y = 0.1.
    pen.scaled({-height, height, 1})
        .extrude({{0.2f, 0.5f}, {-0.28f, -0.08f}, {-0.03f, -0.08f}, {-0.2f, -0.5f}, {0.28f, 0.1f}, {0.03f, 0.1f}},
                 0.006f);
}

}  // namespace

Prop lanternBattery() {
    const auto build = [](Shape& pen) {
        const Shape cell = lying(pen, 0.11f);
        metal(cell, red).lathe({{0, -0.23f}, {0.1f, -0.23f}, {0.11f, -0.22f}, {0.11f, 0.06f}}, 10);
        metal(cell, brass).lathe({{0.11f, 0.06f}, {0.11f, 0.19f}, {0.1f, 0.2f}, {0, 0.2f}}, 10);
        metal(cell, steel).cylinder({0, 0.2f, 0}, 0.038f, 0.035f);
        // The cell's top is at 0.22. In the frame that faces up, y = 0.08 means z = -0.08, so the
        // flash covers z from -0.18 to 0.02 and stays on the red part, which ends at 0.06.
        flash(metal(faceUp(pen, 0.222f), cream).at({0, 0.08f, 0}), 0.2f);
    };
    return {build, {0.22f, 0.22f, 0.47f}};
}

Prop carBattery() {
    const auto build = [](Shape& pen) {
        metal(pen, 0xcfc8b0).box({0, 0.17f, 0}, {0.6f, 0.34f, 0.34f});
        // The lid begins at 0.32, below the top of the case at 0.34, so no gap shows. Its own top
        // at 0.4 is where the caps and terminals stand.
        metal(pen, black).box({0, 0.36f, 0}, {0.63f, 0.08f, 0.37f});
        for (int cap = 0; cap < 4; ++cap) {
            // The caps are centred on the lid at x = -0.18, -0.06, 0.06 and 0.18.
            metal(pen, 0xf2b818).cylinder({0.12f * float(cap) - 0.18f, 0.4f, -0.08f}, 0.036f, 0.025f, 6);
        }
        metal(pen, red).cylinder({-0.22f, 0.4f, 0.09f}, 0.045f, 0.08f, 6);
        metal(pen, 0x2a6fe0).cylinder({0.22f, 0.4f, 0.09f}, 0.045f, 0.08f, 6);
        for (const float yaw : {0.0f, 180.0f}) {
            // The turn comes before the offset, so the offset turns too and the second label lands
            // on the back, facing outward.
            const Shape label = pen.turned({0, yaw, 0}).at({0, 0.18f, 0.172f});
            metal(label, red).picture(Vec3(0), {0.4f, 0.2f});
            flash(metal(label, cream), 0.18f);
        }
    };
    return {build, {0.63f, 0.48f, 0.37f}};
}

Prop cylinderHead() {
    const auto build = [](Shape& pen) {
        const Shape alloy = metal(pen, 0xb4b8b8), iron = metal(pen, gunmetal);
        alloy.box({0, 0.085f, 0}, {0.44f, 0.17f, 0.86f});
        // Wider than the block by 0.03 on either side, so it shows as a copper edge below it.
        metal(pen, 0xd07840).slab({0, 0.012f, 0}, {0.5f, 0.02f, 0.88f});
        iron.rod({0.09f, 0.28f, -0.39f}, {0.09f, 0.28f, 0.39f}, 0.022f, 8, true);
        for (const float z : {-0.3f, -0.1f, 0.1f, 0.3f}) {
            // Each spring stands on the block at 0.17 and ends at 0.27, where it meets the
            // underside of the red rocker.
            metal(pen, brass)
                .at({-0.1f, 0.17f, z})
                .lathe({{0.06f, 0}, {0.035f, 0.03f}, {0.058f, 0.06f}, {0.04f, 0.1f}, {0, 0.1f}}, 12);
            metal(pen, red).bar({-0.13f, 0.29f, z}, {0.17f, 0.3f, z}, {0.045f, 0.04f});
            // The stand goes from the block's top at 0.17 to 0.27, and so ends inside the rod,
            // whose underside is at 0.258.
            iron.slab({0.09f, 0.22f, z}, {0.06f, 0.1f, 0.07f}, face::bottom | face::top);
            for (const float yaw : {-90.0f, 90.0f}) {
                // Here the offset of 0.222 is applied after the turn, which puts the ports on the
                // two long sides at x = 0.222 and -0.222 while z still spaces them along the
                // block.
                matt(pen, 0x101010).at({0, 0.095f, z}, {0, yaw, 0}).picture({0, 0, 0.222f}, {0.11f, 0.06f});
            }
        }
    };
    return {build, {0.5f, 0.34f, 0.86f}};
}

Prop sparkPlug() {
    const auto build = [](Shape& pen) {
        const Shape plug = lying(pen, 0.065f);
        // Six sides give the widest part the look of a hexagonal nut.
        metal(plug, steel)
            .lathe({{0, -0.22f}, {0.036f, -0.22f}, {0.04f, -0.09f}, {0.066f, -0.09f}, {0.066f, -0.02f}, {0, -0.02f}},
                   6);
        metal(plug, 0xffffff)
            .lathe({{0.047f, -0.02f},
                    {0.045f, 0.08f},
                    {0.03f, 0.1f},
                    {0.042f, 0.12f},
                    {0.03f, 0.14f},
                    {0.04f, 0.16f},
                    {0.026f, 0.19f},
                    {0, 0.19f}});
        // The ring is about 0.003 wider than the white body at this height, otherwise it would be
        // hidden inside it.
        metal(plug, 0x30a050).lathe({{0.049f, 0.02f}, {0.048f, 0.05f}});
        metal(plug, brass).cylinder({0, 0.19f, 0}, 0.018f, 0.06f, 6);
        // The wire starts at the rim of the thread and bends across its end, a little past the
        // axis.
        metal(plug, gunmetal).tube({{0.028f, -0.22f, 0}, {0.028f, -0.255f, 0}, {-0.005f, -0.255f, 0}}, 0.008f, 3);
    };
    return {build, {0.13f, 0.13f, 0.52f}};
}

Prop petrolCan() {
    const auto build = [](Shape& pen) {
        const Shape tin = metal(pen, red);
        tin.box({0, 0.33f, 0}, {0.6f, 0.66f, 0.28f}, 0.06f);
        for (const float lean : {-40.0f, 40.0f}) {
            // Each rib passes right through the can. At 0.3 deep against 0.28 it stands out by
            // 0.01 in front and behind, so two boxes draw the cross on both faces.
            tin.tinted(0.7f).at({0, 0.32f, 0}, {0, 0, lean}).box(Vec3(0), {0.05f, 0.58f, 0.3f}, 0.012f);
        }
        // Both ends of the handle lie at 0.63, inside the can, whose top is at 0.66; the spout is
        // sunk in the same way.
        tin.tube({{-0.24f, 0.63f, 0}, {-0.21f, 0.77f, 0}, {0.04f, 0.77f, 0}, {0.08f, 0.63f, 0}}, 0.026f);
        metal(pen, 0xf2b818)
            .at({0.2f, 0.62f, 0}, {0, 0, -28})
            .lathe({{0.065f, 0}, {0.065f, 0.08f}, {0.035f, 0.09f}, {0.026f, 0.2f}, {0, 0.2f}});
    };
    return {build, {0.62f, 0.8f, 0.3f}};
}

Prop remoteControl() {
    const auto build = [](Shape& pen) {
        metal(pen, 0xb8b09c).box({0, 0.04f, -0.12f}, {0.22f, 0.08f, 0.38f}, 0.025f);
        // The plate's top is at 0.084, and the buttons rise above it to 0.096 and 0.115.
        metal(pen, black).slab({0, 0.08f, -0.12f}, {0.16f, 0.008f, 0.31f}, face::bottom);
        metal(pen, red).at({0, 0, -0.045f}).lathe({{0.055f, 0.08f}, {0.05f, 0.105f}, {0, 0.115f}});
        for (const Shape& corner : metal(pen, cream).at({0, 0.088f, -0.19f}).corners(0.04f, 0.04f)) {
            corner.slab(Vec3(0), {0.045f, 0.016f, 0.045f}, face::bottom);
        }
        // The aerial begins at z = 0.06, just inside the case, which ends at 0.07.
        metal(pen, steel).rod({0.07f, 0.04f, 0.06f}, {0.07f, 0.04f, 0.3f}, 0.01f, 4);
        metal(pen, steel).ellipsoid({0.07f, 0.04f, 0.3f}, Vec3(0.018f), 5);
    };
    return {build, {0.22f, 0.11f, 0.62f}};
}

}  // namespace art::items
