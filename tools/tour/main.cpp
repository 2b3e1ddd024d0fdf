/*
 * Reads the command line and runs the sounds, the pictures or both, turning their outcome into an
 * exit code: 0 for success, 1 for failure and 2 for wrong usage.
 */
#include <fmt/format.h>

#include <vector>

#include "tour/pictures.h"
#include "tour/sounds.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool filtered = arguments.size() == 3 && arguments[1] == "--only";
    // The count is tested first, so `arguments[0]` is read only when it exists. A leading dash is
    // refused, so `--help` prints the usage instead of naming a folder.
    if ((arguments.size() != 1 && !filtered) || arguments[0].starts_with('-')) {
        fmt::print(
            stderr,
            "usage: tour DIR [--only TEXT]\n"
            "Writes a PNG of every viewpoint, and every sound as a WAV and a spectrogram. With --only, just the\n"
            "viewpoints whose names contain TEXT; with --only sounds, just the sounds.\n");
        return 2;
    }
    try {
        const std::string only = filtered ? arguments[2] : "";
        if (only.empty() || only == "sounds") tour::writeSounds(arguments[0]);
        if (only == "sounds") return 0;
        const tour::Outcome outcome = tour::takePictures(arguments[0], only);
        if (outcome.pictures == 0) fmt::print(stderr, "tour: no viewpoint was found\n");
        // Fails when nothing matched or a script faulted, even though pictures may have been
        // written.
        return outcome.pictures > 0 && outcome.faultless ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tour: {}\n", error.what());
        return 1;
    }
}
