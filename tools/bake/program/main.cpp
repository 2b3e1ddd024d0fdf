/*
 * The command line of the bake. Arguments are laid over a set of defaults, the bake runs on the
 * game that defineGame describes, and the report decides what is printed and which exit code is
 * returned. Bad arguments and failures travel as exceptions to main, which prints them in one
 * place.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <span>
#include <thread>

#include "art/sounds/sounds.h"
#include "baking/bake.h"
#include "platform/assets/assets.h"
#include "platform/core/files.h"
#include "scenes/figures/figure_studio.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;
using platform::FatalError;

constexpr std::string_view usage = R"(Usage: bake [--draft] [--only TEXT] [--jobs N] [--out DIR]
Makes the textures, models, sounds and light of the game, redoing only what has changed.

  --draft      rough light, several times as fast
  --only TEXT  light only the rooms whose names contain TEXT
  --jobs N     use N threads (default: one for each core)
  --out DIR    where to write (default: where the game looks)

Results are remembered in $VORMA_BAKE_CACHE, or else in bake-cache in the build folder.
)";

// Folders are found from where the program lies and not from the current directory. The program's
// own modification time stands for the time of the build. The number of cores may be reported as 0
// when unknown, so at least one job is asked for. The terminal is null when the output goes to a
// file or a pipe, which keeps control codes out of it.
baking::BakeOptions defaultOptions() {
    const fs::path out = platform::bakedFolderBesideProgram();
    const fs::path build = out.parent_path();
    return {.outFolder = out,
            .cacheFolder = baking::usualCacheFolder(build),
            .buildFolder = build,
            .builtAt = fs::last_write_time(platform::programPath()),
            .jobs = int(std::max(std::thread::hardware_concurrency(), 1u)),
            .terminal = isatty(STDOUT_FILENO) ? stdout : nullptr};
}

int parseJobs(std::string_view text) {
    int jobs = 0;
    const char* end = std::from_chars(text.begin(), text.end(), jobs).ptr;
    // Text left over, as in "8x", is refused. Empty text and numbers too large for an int leave
    // jobs at 0, so the second test catches them.
    if (end != text.end() || jobs < 1) throw FatalError(fmt::format("'{}' is not a number of jobs", text));
    return jobs;
}

/// Nothing when help is asked for.
std::optional<baking::BakeOptions> parse(std::span<char*> arguments) {
    baking::BakeOptions options = defaultOptions();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves i on to the value, so that the loop does not take it for an option. The value is
        // not inspected: "--only --draft" looks for rooms named "--draft".
        const auto value = [&] {
            if (++i == arguments.size()) throw FatalError(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        // Takes effect as soon as it is reached, so later words are not checked, but a wrong word
        // before it still throws.
        if (option == "--help") return std::nullopt;
        if (option == "--draft") {
            options.draft = true;
        } else if (option == "--only") {
            options.only = value();
        } else if (option == "--jobs") {
            options.jobs = parseJobs(value());
        } else if (option == "--out") {
            // Moves only the results. The cache and build folders stay those of the defaults.
            options.outFolder = value();
        } else {
            throw FatalError(fmt::format("unknown option '{}'; try --help", option));
        }
    }
    return options;
}

// Handed to the bake as a callback, which is how the scenes, the figure studio and the sounds
// become known to it.
void defineGame(platform::Application& app) {
    scenes::defineScenes(app);
    scenes::defineFigureStudio(app);
    for (const platform::SoundRecipe& sound : art::sounds::all()) app.assets().load(sound);
}

int run(const baking::BakeOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    // The clock is steady, so a change of the system time does not distort the duration.
    const baking::BakeReport report = baking::bake(defineGame, options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    for (const std::string& problem : report.problems) fmt::print(stderr, "bake: {}\n", problem);
    // Any problem makes the run fail, even if other assets were made, and the closing summary is
    // then left out.
    if (!report.problems.empty()) return EXIT_FAILURE;
    fmt::print("Baked in {:.1f} s. Assets made: {}. Rooms lit: {}.\n", took.count(), report.cooked.size(),
               report.lit.size());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The first argument is the program's name and is skipped. An empty result means that help
        // was asked for, which prints the usage to standard output and counts as success.
        if (const auto options = parse(std::span(argv, std::size_t(argc)).subspan(1))) return run(*options);
        fmt::print("{}", usage);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
