#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Application;

/// Makes an application's sounds heard: placed round the listener, fainter with distance, dulled by what lies between.
/// It only reads the simulation. With no sound device it gives one warning and stays silent.
class AudioDevice {
public:
    enum class Output { speakers, memory };
    static constexpr int sampleRate = 44100;

    explicit AudioDevice(Application& app, Output output = Output::speakers);
    ~AudioDevice();

    /// Once a frame.
    void update();
    /// For Output::memory: the next `seconds` of the mix, x left and y right.
    std::vector<Vec2> record(float seconds);

private:
    class Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace platform
