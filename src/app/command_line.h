/*
 * Holds what the user asked for and the text that explains how to ask. Parsing starts from the
 * defaults here, and an option that is not given leaves its default alone.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/math.h"

namespace app {

struct CommandLine {
    enum class Task { play, showHelp, showVersion };

    Task task = Task::play;
    // The help text repeats this default, so the two must change together.
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool diagnostics = false;
    // Empty unless `--data-dir` is given, which leaves the choice of folder to the caller.
    std::optional<std::filesystem::path> dataFolder;
};

// The parser does not consult this text; a new option has to be added in both places.
inline constexpr std::string_view help = R"(usage: vorma [OPTION]...
You wake in a locked house. You have five days.

  --size WxH       the size of the window (1280x720)
  --fullscreen     fill the screen
  --data-dir DIR   keep the settings in DIR instead of the user's data folder
  --diagnostics    show the frame rate, and write trace lines to the standard error
  --version        show the version
  --help           show this text

The menu shows links only if the data folder holds "addresses.txt", with any of these lines:
  infoPageUrl=ADDRESS    the maker's information and privacy page
  moreGamesUrl=ADDRESS   a page with the maker's other games
  url=ADDRESS            a text that is fetched at launch; with it the game needs a network.
                         "control2int" in it blocks the game with a notice, whose button
                         opens the address between "LinkBegin" and "LinkIDLast"
Only http and https addresses count.
)";

/// Throws a FatalError that says what is wrong with `arguments`.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

}  // namespace app
