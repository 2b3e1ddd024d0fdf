#pragma once

#include "platform/assets/sound_data.h"
#include "platform/assets/texture_data.h"

namespace art {

/// A picture of a sound's first channel. Time runs to the right and pitch upward, by octaves from 40 Hz to 16 kHz;
/// black is 90 dB below full scale. The waveform's outline fills the lowest sixth.
platform::TextureData spectrogram(const platform::SoundData& sound, int width, int height);

}  // namespace art
