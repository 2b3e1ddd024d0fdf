#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "baking/bakery.h"
#include "platform/assets/mesh_data.h"

namespace baking {

/// Collects recipes, and runs those whose results are not in the cache.
class Kitchen {
public:
    explicit Kitchen(Bakery& bakery) : bakery_(bakery) {}

    /// Takes what an Assets::Witness is shown. Any thread may call it.
    void order(std::string_view kind, const void* recipe);
    void orderTexturesOf(const platform::MeshData& mesh);
    /// One ordered asset ahead of the rest, for a scene that reads it while being built.
    std::string cookNow(std::string_view kind, std::string_view name);
    /// Writes everything that was ordered, and the textures that the meshes among it name.
    void cookAll();

    /// What was missing from the cache and is now in it, as "kind/name".
    const std::vector<std::string>& cooked() const { return cooked_; }

private:
    struct Dish {
        std::string bytes;
        std::vector<platform::TextureRecipe> textures;
    };
    struct Method {
        std::string_view sourceFile;
        std::function<Dish(const platform::Workshop&)> make;
    };
    struct Order {
        std::string_view kind;
        std::string name;
        std::vector<Method> methods;  ///< one for each time that it was ordered; they must agree
        bool alwaysCached = false;
    };
    struct Leftover;

    template <class Data>
    bool orderAs(std::string_view kind, const void* recipe, bool alwaysCached);
    void cookRound(std::string_view stage, const std::function<bool(const Order&)>& belongs);
    void cook(const Order& order);
    std::string serve(const Order& order, const Method& method, bool& wasQuick);
    bool serveTextures(const Leftover& leftover);
    bool isOrdered(std::string_view kind, std::string_view name);
    CacheKey keyFor(std::string_view kind, std::string_view name, std::string_view sourceFile) const;

    Bakery& bakery_;
    std::mutex mutex_;
    std::map<std::string, Order> orders_;
    std::vector<std::string> cooked_;
};

}  // namespace baking
