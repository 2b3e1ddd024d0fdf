#pragma once

#include <initializer_list>

#include "art/paint/field.h"
#include "art/paint/shape.h"
#include "platform/assets/texture_data.h"

namespace art::paint {

/// A colour written as 0xRRGGBB, with an opacity.
constexpr Color ink(std::uint32_t hex, float opacity = 1) {
    const Color color = platform::rgb(hex);
    return {color.x, color.y, color.z, opacity};
}
inline Color brightened(Color color, float factor) {
    return {Vec3(color) * factor, color.a};
}
/// The colour at `t`, from 0 to 1, of a run through evenly spaced `stops`.
Color gradient(std::initializer_list<std::uint32_t> stops, float t);

/// A picture being painted, in screen colours with straight alpha. Masks go from 0 to 1 and have its size.
class Canvas : public Grid<Color> {
public:
    using Grid::Grid;
    Canvas(Grid<Color> pixels) : Grid(std::move(pixels)) {}
    /// `values`, from 0 to 1, looked up in a gradient.
    Canvas(const Field& values, std::initializer_list<std::uint32_t> stops);

    /// Whether it is meant to repeat; then what is drawn over one edge comes in at the other.
    bool tiles = true;

    /// Lays on paint that hides what is under it.
    Canvas& cover(Color color, const Field& mask);
    Canvas& cover(const Canvas& layer, const Field& mask);
    /// Soaks in a dye that darkens what is under it.
    Canvas& dye(Color color, const Field& mask);
    /// Multiplies the brightness by 1 + `field` × `amount`.
    Canvas& vary(const Field& field, float amount);
    /// Lights `height`, in pixels, from the top left and darkens its hollows.
    Canvas& emboss(const Field& height, float light, float hollows);
    /// Multiplies the opacity by `mask`.
    Canvas& cut(const Field& mask);

    Field opacity() const;
    Field brightness() const;
    platform::TextureData texture() const;
};

/// A picture that does not repeat.
Canvas sheet(Size size, Color ground);

/// Draws shapes with smooth edges. The canvas is one unit wide, with y pointing down in the same units.
class Pen {
public:
    explicit Pen(Canvas& canvas) : canvas_(&canvas), axes_(float(canvas.size().x)) {}

    /// A pen whose origin is at `origin` of this one, scaled and turned.
    Pen at(Vec2 origin, float scale = 1, float degrees = 0) const;
    Pen mirrored() const;
    /// `blur` is how far the edge fades to either side.
    void fill(const Shape& shape, Color color, float blur = 0) const;
    /// Fills with the colour that `colorAt` gives for each point.
    void shade(const Shape& shape, const std::function<Color(Vec2)>& colorAt, float blur = 0) const;

private:
    Canvas* canvas_;
    glm::mat2 axes_;
    Vec2 origin_{0};
};

/// The mask of whatever `draw` draws.
Field stencil(Size size, const std::function<void(const Pen&)>& draw);

}  // namespace art::paint
