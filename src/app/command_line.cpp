/*
 * Turns the program's arguments into a `CommandLine` in one pass from left to right. An option
 * with a value pulls in the next argument itself, and the first argument that makes no sense ends
 * the parse with a FatalError. Later options override earlier ones, so of "--help --version" the
 * version wins.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/core/errors.h"

namespace app {

namespace {

using platform::FatalError;

std::optional<int> parseSide(std::string_view digits) {
    constexpr int smallest = 200, largest = 8192;
    int side = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    // `from_chars` stops at the first character that is no digit: "800px" gives 800, but `end`
    // falls short of the text. Empty text and overflow set `error` instead.
    const bool whole = error == std::errc{} && end == digits.data() + digits.size();
    return whole && side >= smallest && side <= largest ? std::optional(side) : std::nullopt;
}

glm::ivec2 parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross != std::string_view::npos) {
        // Splits at the first 'x' only, so "800x600x2" leaves "600x2" as the height, which
        // `parseSide` refuses.
        const auto width = parseSide(text.substr(0, cross)), height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw FatalError(fmt::format("--size takes WxH, each from 200 to 8192, not '{}'", text));
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const auto value = [&] {
            // Advances the loop's own `i`, so the value is not read again as an option. Whatever
            // comes next is taken, even "--help".
            if (++i == arguments.size() || arguments[i].empty())
                throw FatalError(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        if (option == "--help") {
            line.task = CommandLine::Task::showHelp;
        } else if (option == "--version") {
            line.task = CommandLine::Task::showVersion;
        } else if (option == "--size") {
            line.size = parseSize(value());
        } else if (option == "--fullscreen") {
            line.fullscreen = true;
        } else if (option == "--diagnostics") {
            line.diagnostics = true;
        } else if (option == "--data-dir") {
            line.dataFolder = value();
        } else {
            throw FatalError(fmt::format("unknown option '{}' (--help lists them)", option));
        }
    }
    return line;
}

}  // namespace app
