#pragma once

#include <concepts>
#include <vector>

#include "platform/core/math.h"

/// The kit that textures are painted with: fields and noise, shapes, a canvas, and the marks of age.
namespace art::paint {

using platform::Color;
using platform::Vec2;
using platform::Vec3;

/// Columns and rows of pixels.
using Size = glm::ivec2;

/// Eases from 0 at `from` to 1 at `to`; either may be the greater.
inline float ramp(float from, float to, float value) {
    const float t = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// `index` brought into 0 to `count` - 1.
inline int wrap(int index, int count) {
    return index >= 0 && index < count ? index : (index % count + count) % count;
}

/// A value for each pixel of a picture whose opposite edges meet.
template <class Value>
class Grid {
public:
    Grid(Size size, Value fill) : size_(size), values_(std::size_t(size.x) * size.y, fill) {}
    /// Asks `valueAt` for the middle of each pixel, given as uv.
    Grid(Size size, std::invocable<Vec2> auto valueAt) : Grid(size, Value(0)) {
        edit([&](Value& value, Vec2 uv) { value = valueAt(uv); });
    }

    Size size() const { return size_; }
    std::size_t count() const { return values_.size(); }
    Value& operator[](std::size_t index) { return values_[index]; }
    const Value& operator[](std::size_t index) const { return values_[index]; }
    Value& at(int x, int y) { return values_[indexOf(x, y)]; }
    const Value& at(int x, int y) const { return values_[indexOf(x, y)]; }

    /// The value at `uv`, blended from the nearest pixels.
    Value operator()(Vec2 uv) const {
        const Vec2 place = uv * Vec2(size_) - 0.5f, corner = glm::floor(place), t = place - corner;
        const int x = wrap(int(corner.x), size_.x), y = wrap(int(corner.y), size_.y);
        return glm::mix(glm::mix(at(x, y), at(x + 1, y), t.x), glm::mix(at(x, y + 1), at(x + 1, y + 1), t.x), t.y);
    }

    /// Calls `change(value, uv)` for each pixel.
    void edit(auto change) {
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) change(at(x, y), (Vec2(x, y) + 0.5f) / Vec2(size_));
        }
    }

    /// With u and v exchanged.
    Grid transposed() const {
        return {Size(size_.y, size_.x), [this](Vec2 uv) { return (*this)({uv.y, uv.x}); }};
    }
    /// Each pixel taken from `du` and `dv` times `pixels` away.
    Grid warped(const Grid<float>& du, const Grid<float>& dv, float pixels) const {
        return {size_, [&](Vec2 uv) { return (*this)(uv + Vec2(du(uv), dv(uv)) * pixels / Vec2(size_)); }};
    }
    Grid blurred(int radius) const { return boxed(radius).boxed(radius); }

private:
    std::size_t indexOf(int x, int y) const { return std::size_t(wrap(y, size_.y)) * size_.x + wrap(x, size_.x); }

    /// Averages along the rows and turns the result on its side.
    Grid averagedAndTurned(int radius) const {
        Grid result(Size(size_.y, size_.x), Value(0));
        for (int y = 0; y < size_.y; ++y) {
            Value sum(0);
            for (int x = -radius; x <= radius; ++x) sum += at(x, y);
            for (int x = 0; x < size_.x; ++x) {
                result.at(y, x) = sum / float(2 * radius + 1);
                sum += at(x + radius + 1, y) - at(x - radius, y);
            }
        }
        return result;
    }
    Grid boxed(int radius) const { return averagedAndTurned(radius).averagedAndTurned(radius); }

    Size size_;
    std::vector<Value> values_;
};

/// Heights, masks and noise. Arithmetic works pixel by pixel, on fields of one size.
using Field = Grid<float>;

Field operator+(Field a, const Field& b);
Field operator-(Field a, const Field& b);
Field operator*(Field a, const Field& b);
Field operator+(Field field, float offset);
Field operator*(Field field, float factor);
Field operator-(float from, Field field);
Field abs(Field field);
Field max(Field a, const Field& b);
Field ramp(float from, float to, Field field);

}  // namespace art::paint
