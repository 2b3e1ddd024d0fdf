#pragma once

#include <filesystem>
#include <string>

namespace frontend {

/// Where the front end's links lead. The application shares one, filled before the first scene is opened. Whatever
/// has no address is left out of the scenes.
struct Addresses {
    std::string infoPageUrl;   ///< the maker's information and privacy page
    std::string moreGamesUrl;  ///< a store page with the maker's other games
    std::string url;           ///< the text that DURL reads
};

/// Room for the three longest addresses that can be opened, and for notes between them.
inline constexpr std::size_t longestAddressFile = 1 << 20;

/// From the `name=address` lines of "addresses.txt" in the data folder. Any other line is skipped, and so is an
/// address that is not http or https or too long to open. Nothing beyond the first `longestAddressFile` bytes is read,
/// nor the line that runs past them.
Addresses readAddresses(const std::filesystem::path& dataFolder);

}  // namespace frontend
