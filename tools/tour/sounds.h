#pragma once

#include <filesystem>

namespace tour {

/// Writes every sound as `sounds/SUBJECT/NAME.wav`, and for each subject a sheet of spectrograms, `sounds-SUBJECT.png`,
/// labelled with each sound's name, length and headroom.
void writeSounds(const std::filesystem::path& folder);

}  // namespace tour
