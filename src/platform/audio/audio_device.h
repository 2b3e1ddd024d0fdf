#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Application;

/// Makes an application's sounds heard: placed round the listener, fainter with distance, dulled by what lies between.
/// It only reads the simulation. With no sound device it gives one warning and stays silent. It holds the samples of
/// the clips it has played up to `keptBytes`, past which it gives back those heard longest ago.
class AudioDevice {
public:
    enum class Output { speakers, memory };
    static constexpr int sampleRate = 44100;
    /// Some two thirds of all the game's sounds, at least as much as every sound took at half the rate.
    static constexpr std::size_t everydayBytes = std::size_t(80) << 20;

    explicit AudioDevice(Application& app, Output output = Output::speakers, std::size_t keptBytes = everydayBytes);
    ~AudioDevice();

    /// Once a frame.
    void update();
    /// The samples it holds, in bytes.
    std::size_t heldBytes() const;
    /// For Output::memory: the next `seconds` of the mix, x left and y right.
    std::vector<Vec2> record(float seconds);

private:
    class Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace platform
