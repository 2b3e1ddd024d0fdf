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
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::optional<std::filesystem::path> dataFolder;
};

inline constexpr std::string_view help = R"(usage: vorma [OPTION]...
You wake in a locked house. You have five days.

  --size WxH       the size of the window (1280x720)
  --fullscreen     fill the screen
  --data-dir DIR   keep the settings in DIR instead of the user's data folder
  --version        show the version
  --help           show this text
)";

/// Throws a FatalError that says what is wrong with `arguments`.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

}  // namespace app
