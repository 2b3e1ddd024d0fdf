#pragma once

#include <filesystem>
#include <string>

namespace tour {

struct Outcome {
    int pictures = 0;
    bool faultless = true;  ///< no script faulted
};

/// Writes a PNG of every Viewpoint, in every scene, whose name contains `only`. When that is not empty, whatever has
/// not been baked is left out of the pictures, so that one room can be looked at before the rest.
Outcome takePictures(const std::filesystem::path& folder, const std::string& only);

}  // namespace tour
