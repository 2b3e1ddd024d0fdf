#pragma once

#include <functional>
#include <source_location>
#include <string>

#include "art/synth/room.h"
#include "platform/assets/sound_data.h"

/// Turns a performance into a recipe: gives it a room, levels and limits it, and closes its ends or its loop. The dice
/// are seeded by the name, so one performance under several names gives several takes.
namespace art::synth {

/// How loud the loudest fifth of a second is, in decibels below full scale, not counting the deep bass that a small
/// speaker cannot play. A sound too spiky to get there without harm is left quieter.
enum class Loudness { faint = -31, soft = -26, plain = -21, loud = -16, violent = -11 };

struct Stereo {
    Wave left, right;

    /// `pan` runs from -1, left, to 1, right.
    void add(float at, float gain, float pan, const Wave& wave);
};

/// How much longer than its loop a `bed` has to be.
inline constexpr float bedOverlap = 1.5f;

/// A steady sound, `bedOverlap` longer than its loop, made ready to run on into its own start.
inline Wave bed(Wave wave) {
    return faded(std::move(wave), bedOverlap, bedOverlap);
}

using Performance = std::function<Wave(Random&)>;
using StereoPerformance = std::function<Stereo(Random&)>;

/// One channel, played once.
platform::SoundRecipe effect(std::string name, Loudness loudness, const Room& room, Performance perform,
                             std::source_location where = std::source_location::current());

/// One channel, `seconds` long. What sounds past the end is heard at the start, so there is no seam.
/// "_loop" is added to the name.
platform::SoundRecipe effectLoop(std::string name, Loudness loudness, const Room& room, float seconds,
                                 Performance perform, std::source_location where = std::source_location::current());

/// As `effect`, in two channels.
platform::SoundRecipe piece(std::string name, Loudness loudness, const Room& room, StereoPerformance perform,
                            std::source_location where = std::source_location::current());

/// As `effectLoop`, in two channels.
platform::SoundRecipe pieceLoop(std::string name, Loudness loudness, const Room& room, float seconds,
                                StereoPerformance perform,
                                std::source_location where = std::source_location::current());

/// `count` takes of one effect, named "name_1" and onward.
std::vector<platform::SoundRecipe> takes(int count, const std::string& name, Loudness loudness, const Room& room,
                                         const Performance& perform,
                                         std::source_location where = std::source_location::current());

}  // namespace art::synth
