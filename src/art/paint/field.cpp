/*
 * Builds pixelwise arithmetic on one helper that overwrites the field it is handed and moves it
 * out again. The field to be changed comes by value, so a temporary lends its storage to the
 * result while a named field is copied and stays as it was. A second field is read by index
 * without a check, so it needs as many pixels as the first.
 */
#include "art/paint/field.h"

#include <algorithm>
#include <cmath>

namespace art::paint {
namespace {

/// Replaces each value with `rule(value, index)`.
Field mapped(Field&& field, auto rule) {
    for (std::size_t i = 0; i < field.count(); ++i) field[i] = rule(field[i], i);
    return std::move(field);
}

}  // namespace

Field operator+(Field a, const Field& b) {
    return mapped(std::move(a), [&](float value, auto i) { return value + b[i]; });
}

Field operator-(Field a, const Field& b) {
    return mapped(std::move(a), [&](float value, auto i) { return value - b[i]; });
}

Field operator*(Field a, const Field& b) {
    return mapped(std::move(a), [&](float value, auto i) { return value * b[i]; });
}

Field operator+(Field field, float offset) {
    return mapped(std::move(field), [=](float value, auto) { return value + offset; });
}

Field operator*(Field field, float factor) {
    return mapped(std::move(field), [=](float value, auto) { return value * factor; });
}

Field operator-(float from, Field field) {
    return mapped(std::move(field), [=](float value, auto) { return from - value; });
}

Field abs(Field field) {
    return mapped(std::move(field), [](float value, auto) { return std::abs(value); });
}

Field max(Field a, const Field& b) {
    return mapped(std::move(a), [&](float value, auto i) { return std::max(value, b[i]); });
}

Field ramp(float from, float to, Field field) {
    // The last argument is a float here, so this picks the scalar ramp and does not call itself.
    return mapped(std::move(field), [=](float value, auto) { return ramp(from, to, value); });
}

}  // namespace art::paint
