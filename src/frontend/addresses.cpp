/*
 * Fills the link fields from a text file of bounded size, by matching each line's name against a
 * table.
 */
#include "frontend/addresses.h"

#include <sstream>

#include "frontend/trimmed.h"
#include "platform/core/files.h"
#include "platform/host/host.h"

namespace frontend {
namespace {

constexpr std::pair<std::string_view, std::string Addresses::*> entries[] = {
    {"infoPageUrl", &Addresses::infoPageUrl}, {"moreGamesUrl", &Addresses::moreGamesUrl}, {"url", &Addresses::url}};

}  // namespace

Addresses readAddresses(const std::filesystem::path& dataFolder) {
    Addresses addresses;
    // The extra byte tells an overlong file from one that just fits; a failed read counts as
    // empty.
    std::string bytes = platform::readFile(dataFolder / "addresses.txt", longestAddressFile + 1).value_or("");
    // Cuts after the last newline within the limit. Without one, npos + 1 wraps to 0 and nothing
    // is kept.
    if (bytes.size() > longestAddressFile) bytes.resize(bytes.rfind('\n', longestAddressFile - 1) + 1);
    std::istringstream lines(bytes);
    for (std::string text; std::getline(lines, text);) {
        const std::string_view line = text;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view address = trimmed(line.substr(equals + 1));
        for (const auto& [name, field] : entries) {
            // When a name is repeated, its last valid address wins.
            if (name == trimmed(line.substr(0, equals)) && platform::isWebAddress(address)) addresses.*field = address;
        }
    }
    return addresses;
}

}  // namespace frontend
