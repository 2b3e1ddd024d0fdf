#pragma once

#include <concepts>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace platform {

class Workshop;

/// How one asset is made, under a name that is unique among its kind ("wood/oak_boards"). Handing a recipe around is
/// cheap and makes nothing: the bake runs it, and the game only looks its name up. A recipe with parameters spells
/// them into its name. `make` may run on any thread and gives the same result every time.
template <class Data>
struct Recipe {
    std::string name;
    std::function<Data(const Workshop&)> make;  ///< empty for what the bake works out by itself, such as light maps
    std::string_view sourceFile;                ///< tells the bake when to make it again

    Recipe() = default;
    explicit Recipe(std::string bakedName) : name(std::move(bakedName)) {}

    /// `how` takes nothing, or the workshop if it needs the bake's heavy tools.
    template <class How>
    Recipe(std::string assetName, How how, std::source_location where = std::source_location::current())
        : name(std::move(assetName)), sourceFile(where.file_name()) {
        if constexpr (std::invocable<How>) {
            make = [how = std::move(how)](const Workshop&) -> Data { return how(); };
        } else {
            make = std::move(how);
        }
    }

    explicit operator bool() const { return !name.empty(); }
    void transfer(auto& archive) { archive(name); }
};

}  // namespace platform
