#pragma once

#include <string_view>

#include "platform/host/settings_store.h"

namespace common {

/// The stored settings. All read 0 until they are first written.
namespace keys {
inline constexpr std::string_view difficulty = "DiffData";
inline constexpr std::string_view extremeFog = "fogOnExtreme";
inline constexpr std::string_view darkerFog = "fogOnOff";
inline constexpr std::string_view extraLocks = "twoLocksOnOff";
inline constexpr std::string_view nightmare = "NightMareOnOff";
inline constexpr std::string_view musicOff = "musikOnOff";
inline constexpr std::string_view graphics = "graphSettings";
inline constexpr std::string_view sensitivity = "slideData";
inline constexpr std::string_view consentAnswered = "GDPRoption";
inline constexpr std::string_view itemLayout = "randomNR";
inline constexpr std::string_view nextGameOverScene = "DiffGOsceneData";
inline constexpr std::string_view teddyInCradle = "teddyInPlace";
}  // namespace keys

/// The values are those that are stored.
enum class Difficulty { normal = 0, easy = 1, hard = 2, extreme = 3, practice = 4 };

/// A hand-edited or damaged file can hold any number. One that is none of the five reads as if nothing were stored, so
/// that every part of the house agrees on what is being played, and the front door keeps its locks.
inline Difficulty difficultyOf(const platform::SettingsStore& settings) {
    const int stored = settings.get(keys::difficulty);
    return stored >= int(Difficulty::normal) && stored <= int(Difficulty::practice) ? Difficulty(stored)
                                                                                    : Difficulty::normal;
}

inline bool isNightmare(const platform::SettingsStore& settings) {
    return settings.get(keys::nightmare) == 1;
}

}  // namespace common
