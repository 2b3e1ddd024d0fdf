/*
 * Assembles windows from layers at different depths: glass or a picture of the night, a sash in
 * front of it, and crooked planks outermost. The recessed kinds place their layers by `depth`,
 * while the blind one stacks them within a hand's breadth of the wall's face.
 */
#include "art/architecture/windows.h"

#include "art/architecture/trim.h"
#include "art/materials/materials.h"

namespace art {
namespace {

void buildSash(const Shape& shape, Vec2 size) {
    const Shape wood = shape.with(materials::chippedPaint(), rgb(0xa8a79c));
    for (const Shape& side : wood.sides(size.x / 2)) {
        side.slab({-0.07f, size.y / 2, 0}, {0.14f, size.y, 0.12f}, face::all & ~(face::front | face::left));
    }
    wood.slab({0, size.y / 2, 0}, {0.16f, size.y, 0.12f}, face::top | face::bottom | face::back);
    // Rounds down, so a height of 2 gives two panes, with bars at 0.05, 1 and 1.95; the maximum
    // keeps the division below from meeting zero.
    const int panes = std::max(1, int(size.y / 0.85f));
    for (int bar = 0; bar <= panes; ++bar) {
        const float y = glm::mix(0.05f, size.y - 0.05f, float(bar) / float(panes));
        // The bars' fronts lie 0.03 behind those of the uprights, so the faces don't coincide
        // where they cross.
        wood.slab({0, y, -0.01f}, {size.x, 0.08f, 0.08f}, face::left | face::right | face::back);
    }
}

void buildPlanks(const Shape& shape, Vec2 size) {
    const int count = std::max(1, int(size.y / 0.68f));
    const Shape wood = shape.with(materials::greyWood()).varied(0.35f);
    platform::Random& random = shape.random();
    for (int i = 0; i < count; ++i) {
        // One plank to each equal band of the height. Alternate depths keep the faces of tilted
        // neighbours out of one plane.
        const Vec3 middle{random.between(-0.1f, 0.1f), size.y * (float(i) + 0.5f) / float(count), i % 2 ? 0.2f : 0.17f};
        const Shape plank = wood.at(middle, {0, 0, random.between(-7.0f, 7.0f)});
        // At least 0.6 wider than the opening and shifted by 0.1 at most, so either end still
        // covers 0.2 of wall.
        plank.slab(Vec3(0), {size.x + random.between(0.6f, 1.0f), random.between(0.3f, 0.44f), 0.07f});
        for (const Shape& end : plank.with(materials::greyWood(), rgb(0x302018)).sides(size.x / 2 + 0.14f)) {
            end.slab({0, random.between(-0.08f, 0.08f), 0.045f}, {0.05f, 0.05f, 0.02f}, face::all & ~face::front);
        }
    }
}

}  // namespace

void buildBoardedWindow(const Shape& shape, Vec2 size, float depth) {
    // Its back stays 0.04 in front of the plane that buildMoonlitGlass uses for the same depth.
    buildSash(shape.at({0, 0, 0.1f - depth}), size);
    buildPlanks(shape, size);
}

void buildMoonlitGlass(const Shape& shape, Vec2 size, float depth) {
    const Material night = materials::glowing(materials::tinted(materials::limewash(), rgb(0x5f7cab)), Vec3(0.9f));
    shape.with(night).picture({0, size.y / 2, -depth}, size);
}

void buildBlindWindow(const Shape& shape, Vec2 size) {
    shape.with(materials::mirror(), rgb(0x2a3340)).picture({0, size.y / 2, 0.02f}, size);
    buildWindowCasing(shape.with(materials::chippedPaint(), rgb(0xc8c5b8)), size);
    // Brings the bars out in front of the mirror at 0.02, and keeps them behind the planks, which
    // begin at 0.135.
    buildSash(shape.at({0, 0, 0.04f}), size);
    buildPlanks(shape, size);
}

}  // namespace art
