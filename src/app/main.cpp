/*
 * Reads the arguments, then prints a text or runs the game in a window. Standard exceptions from
 * either step end up in `main` as one line on the standard error and exit code 1.
 */
#include <fmt/format.h>

#include <random>
#include <vector>

#include "app/command_line.h"
#include "frontend/addresses.h"
#include "platform/core/files.h"
#include "platform/host/window_loop.h"
#include "platform/render/display.h"
#include "scenes/front/splash_scene.h"
#include "scenes/scenes.h"

namespace {

using namespace platform;

void play(const app::CommandLine& line) {
    // Declared before `game` and so destroyed after it, which lets the game shut down while the
    // display still exists.
    Display display({.title = "Vorma", .size = line.size, .fullscreen = line.fullscreen});
    // Can still be empty after the fallback, so it is tested before each use below.
    const auto dataFolder = line.dataFolder ? line.dataFolder : userDataFolder("vorma");
    Application game({.seed = std::random_device{}(),
                      .bakedFolder = bakedFolderBesideProgram(),
                      .dataFolder = dataFolder,
                      .echo = line.diagnostics ? Log::Echo::everything : Log::Echo::problems});
    if (!dataFolder) game.log().warn("there is no data folder; the settings will last only until the game ends");
    if (dataFolder) game.shared<frontend::Addresses>() = frontend::readAddresses(*dataFolder);
    scenes::defineScenes(game);
    // Relies on `defineScenes` having run: the first name is the opening scene, and `front()` of
    // an empty list is undefined.
    game.openScene(game.sceneNames().front());
    if (line.diagnostics) scenes::front::showDiagnostics(game);
    runInWindow(game, display);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until the parse returns. The result holds no views into it,
        // since the folder is stored as a path.
        const app::CommandLine line = app::parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
        switch (line.task) {
            case app::CommandLine::Task::showHelp: fmt::print("{}", app::help); break;
            case app::CommandLine::Task::showVersion: fmt::print("Vorma {}\n", VORMA_VERSION); break;
            case app::CommandLine::Task::play: play(line); break;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorma: {}\n", error.what());
        return 1;
    }
}
