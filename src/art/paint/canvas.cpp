/*
 * Paints pixel by pixel in two ways: the Canvas methods walk the whole picture by index, while a
 * Pen visits only the pixels near a shape and turns its distance into coverage. Covering and
 * drawing both end in one blend for straight alpha, so they mix freely. The painting methods
 * change the canvas in place and return it, so a chain takes effect in the order written. Masks,
 * fields and layers are read by the canvas's own index without a check and must have its size. A
 * pen, and any pen made from it, points at its canvas, which must outlive them.
 */
#include "art/paint/canvas.h"

#include <algorithm>
#include <cmath>

namespace art::paint {
namespace {

// Dividing by the joint opacity keeps the colour free of what lies under transparent pixels:
// half-opaque red on a clear pixel stays pure red at 0.5, and on an opaque one it mixes half and
// half at opacity 1.
void layOver(Color& under, Color over, float coverage) {
    const float added = over.a * glm::clamp(coverage, 0.0f, 1.0f);
    // Also keeps two clear colours from dividing 0 by 0 below.
    if (added <= 0) return;
    const float opacity = added + under.a * (1 - added);
    under = {glm::mix(Vec3(under), Vec3(over), added / opacity), opacity};
}

}  // namespace

Color gradient(std::initializer_list<std::uint32_t> stops, float t) {
    // Stopping short of 1 keeps the second stop in the list: with three stops, t = 1 gives 1.9998
    // and blends stops 1 and 2. At least two stops are needed.
    const float place = glm::clamp(t, 0.0f, 0.9999f) * float(stops.size() - 1);
    const auto* stop = stops.begin() + int(place);
    return glm::mix(ink(stop[0]), ink(stop[1]), glm::fract(place));
}

Canvas::Canvas(const Field& values, std::initializer_list<std::uint32_t> stops) : Grid(values.size(), Color(0)) {
    for (std::size_t i = 0; i < count(); ++i) (*this)[i] = gradient(stops, values[i]);
}

Canvas& Canvas::cover(Color color, const Field& mask) {
    for (std::size_t i = 0; i < count(); ++i) layOver((*this)[i], color, mask[i]);
    return *this;
}

Canvas& Canvas::cover(const Canvas& layer, const Field& mask) {
    for (std::size_t i = 0; i < count(); ++i) layOver((*this)[i], layer[i], mask[i]);
    return *this;
}

Canvas& Canvas::dye(Color color, const Field& mask) {
    for (std::size_t i = 0; i < count(); ++i) {
        (*this)[i] *= Color(glm::mix(Vec3(1), Vec3(color), color.a * glm::clamp(mask[i], 0.0f, 1.0f)), 1);
    }
    return *this;
}

Canvas& Canvas::vary(const Field& field, float amount) {
    // The floor at 0 keeps a strongly negative field from turning colours negative: -3 at an
    // amount of 0.5 would give -0.5.
    for (std::size_t i = 0; i < count(); ++i)
        (*this)[i] = brightened((*this)[i], std::max(1 + field[i] * amount, 0.0f));
    return *this;
}

Canvas& Canvas::emboss(const Field& height, float light, float hollows) {
    const Field surroundings = height.blurred(3);
    for (int y = 0; y < size().y; ++y) {
        for (int x = 0; x < size().x; ++x) {
            // Neighbours wrap round the edges, so the relief tiles too. The differences span two
            // pixels, hence the 4, two squared, under the root below; ground that falls toward the
            // top left comes out positive and is lit.
            const Vec2 slope(height.at(x + 1, y) - height.at(x - 1, y), height.at(x, y + 1) - height.at(x, y - 1));
            const float facing = glm::dot(slope, {0.45f, 0.9f}) / std::sqrt(4 + glm::dot(slope, slope));
            const float sunk = std::max(surroundings.at(x, y) - height.at(x, y), 0.0f);
            at(x, y) = brightened(at(x, y), (1 + facing * light) / (1 + sunk * hollows));
        }
    }
    return *this;
}

Canvas& Canvas::cut(const Field& mask) {
    for (std::size_t i = 0; i < count(); ++i) (*this)[i].a *= glm::clamp(mask[i], 0.0f, 1.0f);
    return *this;
}

Field Canvas::opacity() const {
    return {size(), [this](Vec2 uv) { return (*this)(uv).a; }};
}

Field Canvas::brightness() const {
    return {size(), [this](Vec2 uv) { return glm::dot(Vec3((*this)(uv)), {0.3f, 0.55f, 0.15f}); }};
}

platform::TextureData Canvas::texture() const {
    platform::TextureData data(size().x, size().y);
    for (std::size_t i = 0; i < count(); ++i) data.pixels[i] = platform::toBytes((*this)[i]);
    data.repeats = tiles;
    return data;
}

Canvas sheet(Size size, Color ground) {
    Canvas canvas(size, ground);
    canvas.tiles = false;
    return canvas;
}

Pen Pen::at(Vec2 origin, float scale, float degrees) const {
    Pen pen = *this;
    // The new origin is measured in this pen's units, so it goes through the old axes before they
    // are turned and scaled. On a canvas 256 wide, at({0.5, 0.25}, 0.1) starts at pixel (128, 64)
    // with a unit of 25.6 pixels.
    pen.origin_ += axes_ * origin;
    pen.axes_ = axes_ * glm::mat2(heading(degrees), heading(degrees + 90)) * scale;
    return pen;
}

Pen Pen::mirrored() const {
    Pen pen = *this;
    pen.axes_[0] = -axes_[0];
    return pen;
}

void Pen::fill(const Shape& shape, Color color, float blur) const {
    shade(
        shape, [color](Vec2) { return color; }, blur);
}

void Pen::shade(const Shape& shape, const std::function<Color(Vec2)>& colorAt, float blur) const {
    // The fade is in the pen's units, so 0.8 of a pixel is divided by the pixels in a unit.
    // Coverage is one half right on the outline.
    const float fade = blur + 0.8f / glm::length(axes_[0]);
    const Vec2 middle = origin_ + axes_ * (shape.min + shape.max) / 2.0f;
    // Absolute axes give the upright box that holds the shape's box however it is turned.
    const Vec2 reach = glm::mat2(glm::abs(axes_[0]), glm::abs(axes_[1])) * ((shape.max - shape.min) / 2.0f + fade);
    Size first(glm::floor(middle - reach)), last(middle + reach);
    // On a repeating canvas the range may run past the edges, and the wrapping access brings it
    // back in.
    if (!canvas_->tiles) {
        first = glm::max(first, 0);
        last = glm::min(last, canvas_->size() - 1);
    }
    const glm::mat2 fromPixels = glm::inverse(axes_);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 point = fromPixels * (Vec2(x, y) + 0.5f - origin_);
            const float coverage = ramp(fade, -fade, shape.distance(point));
            if (coverage > 0) layOver(canvas_->at(x, y), colorAt(point), coverage);
        }
    }
}

Field stencil(Size size, const std::function<void(const Pen&)>& draw) {
    Canvas canvas(size, Color(0));
    draw(Pen(canvas));
    return canvas.opacity();
}

}  // namespace art::paint
