/*
 * Builds pitched roofs by turning the pen into the plane of a slope, where local z runs down it
 * and y stands off it; the coping is a profile swept along a path.
 */
#include "art/architecture/roofs.h"

#include "art/materials/materials.h"

namespace art {

void buildHutRoof(const Shape& gables, Vec2 size) {
    constexpr float pitch = 25, overhang = 0.6f;
    const float half = size.x / 2, rise = half * std::tan(glm::radians(pitch));
    const float slope = std::hypot(half, rise) + overhang, length = size.y + 2 * overhang;
    // One pass makes the gable at one end and the slope on one side; the half turn gives the
    // opposite pair.
    for (float yaw : {0.0f, 180.0f}) {
        const Shape end = gables.turned({0, yaw, 0});
        end.polygon({{-half, 0, size.y / 2}, {half, 0, size.y / 2}, {0, rise, size.y / 2}});

        const Shape side = end.at({0, rise, 0}, {pitch, 90, 0});
        side.with(materials::shingles()).slab({0, 0.08f, slope / 2}, {length, 0.16f, slope}, face::back);
        for (const Shape& verge : side.with(materials::chippedPaint(), rgb(0xc8c5b8)).sides(length / 2)) {
            // The verges of both slopes run 0.05 past the ridge and cross there. Offsets 0.02
            // apart keep their faces out of one plane, where they would flicker.
            verge.slab({yaw == 0 ? 0.04f : 0.06f, 0.02f, slope / 2}, {0.1f, 0.42f, slope + 0.1f});
        }
    }
}

void buildEaves(const Shape& shape, float length) {
    constexpr float pitch = 22, overhang = 1.5f;
    const Shape slope = shape.turned({pitch, 0, 0});
    slope.with(materials::greyWood()).slab({0, 0.1f, 0}, {length, 0.2f, 2 * overhang});
    // A length of 6 puts rafters at -2.5, -0.5 and 1.5.
    for (float x = 0.5f - length / 2; x < length / 2; x += 2) {
        slope.with(materials::greyWood()).slab({x, -0.15f, overhang / 2 - 0.15f}, {0.22f, 0.3f, overhang}, face::top);
    }
    const Vec3 end{length / 2, -0.05f, overhang + 0.12f};
    slope.with(materials::rust()).rod(end * Vec3(-1, 1, 1), end, 0.16f);
}

void buildCoping(const Shape& shape, const Path& path) {
    shape.with(materials::flagstone()).aligned().moulding({{0, 0}, {0.2f, 0}, {0.2f, 0.22f}, {-0.5f, 0.45f}}, path);
}

}  // namespace art
