/*
 * Makes the fixed and the sliding half of a sash window from one shared sash, placed at two
 * heights and two depths. Both recipes take the size of the whole opening, and have to be given
 * the same one to fit each other.
 */
#include "art/architecture/sash_window.h"

#include "art/materials/materials.h"

namespace art {
namespace {

constexpr float liningWidth = 0.08f;

Shape painted(const Shape& shape) {
    return shape.with(materials::chippedPaint(), rgb(0xc4c1b2));
}

/// Three panes side by side, standing on the origin.
void buildSash(const Shape& shape, Vec2 opening) {
    // An opening of 1.6 by 3 gives a sash of 1.44 by 1.5: the linings take the width, and two
    // sashes share the height.
    const Vec2 size{opening.x - 2 * liningWidth, opening.y / 2};
    const Shape wood = painted(shape);
    for (const Shape& side : wood.sides()) {
        side.box({size.x / 2 - 0.06f, size.y / 2, 0}, {0.12f, size.y, 0.1f});
        side.slab({size.x / 6, size.y / 2, 0}, {0.045f, size.y - 0.2f, 0.06f}, face::top | face::bottom);
    }
    wood.box({0, 0.08f, 0}, {size.x - 0.24f, 0.16f, 0.09f});
    wood.box({0, size.y - 0.05f, 0}, {size.x - 0.24f, 0.1f, 0.09f});
    // A picture shows from one side only, so a second one faces the other way. The edges of the
    // glass are hidden in the frame.
    for (const float yaw : {0, 180}) {
        shape.with(materials::glass()).turned({0, yaw, 0}).picture({0, size.y / 2, 0.005f}, size - 0.16f);
    }
}

}  // namespace

platform::MeshRecipe sashWindowFrame(Vec2 size) {
    return model("window/frame", [size](Shape& shape) {
        for (const Shape& side : painted(shape).sides((size.x - liningWidth) / 2)) {
            side.slab({0, size.y / 2, 0}, {liningWidth, size.y, 0.36f}, face::top | face::bottom | face::right);
        }
        // At z -0.06 here and 0.06 for the lower sash, with frames 0.1 deep, the two pass each
        // other 0.02 apart.
        buildSash(shape.at({0, size.y / 2, -0.06f}), size);
    });
}

platform::MeshRecipe lowerSash(Vec2 size) {
    return model("window/lower_sash", [size](Shape& shape) {
        buildSash(shape.at({0, 0, 0.06f}), size);
        for (const Shape& lift : shape.with(materials::iron()).sides(size.x / 4)) {
            lift.tube({{-0.1f, 0.08f, 0.1f}, {-0.07f, 0.09f, 0.19f}, {0.07f, 0.09f, 0.19f}, {0.1f, 0.08f, 0.1f}},
                      0.016f);
        }
    });
}

}  // namespace art
