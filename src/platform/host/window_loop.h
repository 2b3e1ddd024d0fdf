#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class Application;
class Display;

/// Runs `app` in real time on `display`, with sound and input, until it quits or its window is closed.
void runInWindow(Application& app, Display& display);

/// Where the system keeps this user's data for a program of that name, made if need be; nothing when it has no such
/// place.
std::optional<std::filesystem::path> userDataFolder(const std::string& programName);

}  // namespace platform
