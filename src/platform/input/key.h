#pragma once

#include <array>
#include <string_view>

namespace platform {

/// The keys that can stand in for a finger. Letters mean the place that they have on a QWERTY keyboard.
enum class Key { w, a, s, d, e, f, c, q, escape, leftMouse };

inline constexpr auto keyNames =
    std::to_array<std::string_view>({"W", "A", "S", "D", "E", "F", "C", "Q", "Esc", "Click"});

constexpr std::string_view nameOf(Key key) {
    return keyNames[std::size_t(key)];
}

}  // namespace platform
