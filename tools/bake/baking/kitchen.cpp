/*
 * Gathers orders for assets under "kind/name", then makes each one or takes it from the cache, and
 * writes it to the output. On arrival a recipe is wrapped in a function that returns encoded bytes
 * and the recipes of any textures. Cooking takes two rounds, since making a mesh can add texture
 * orders, which the second round paints. Each round holds pointers into the map of orders; they
 * stay valid because a map does not move its entries when others are added.
 */
#include "baking/kitchen.h"

#include <fmt/format.h>

#include <ctime>
#include <set>

#include "baking/workshop.h"
#include "platform/animation/clip_data.h"
#include "platform/assets/font_data.h"
#include "platform/assets/light_data.h"
#include "platform/assets/sound_data.h"
#include "platform/core/hash.h"
#include "platform/navigation/nav_surface.h"

namespace baking {

using namespace platform;

namespace {

/// A model or a clip is often given its measures by a file that its stamp does not cover. Making it anew is the only
/// sure way, so it is cached only if it takes longer than this.
constexpr double quickSeconds = 0.25;

std::string titleOf(std::string_view kind, std::string_view name) {
    return fmt::format("{}/{}", kind, name);
}

// Processor time of the calling thread alone, so a recipe does not seem slow because other threads
// were busy.
double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

std::vector<TextureRecipe> texturesOf(const auto& /*data*/) {
    return {};
}

std::vector<TextureRecipe> texturesOf(const MeshData& mesh) {
    std::vector<TextureRecipe> textures;
    for (const MeshPart& part : mesh.parts) {
        if (part.material.texture.make) textures.push_back(part.material.texture);
    }
    return textures;
}

}  // namespace

/// A cached dish. The recipes of a mesh's textures cannot be stored, so it says where their results are.
struct Kitchen::Leftover {
    struct Texture {
        std::string name;
        std::uint64_t key = 0;

        void transfer(auto& archive) { archive(name, key); }
    };

    std::string bytes;
    std::vector<Texture> textures;

    void transfer(auto& archive) { archive(bytes, textures); }
};

void Kitchen::order(std::string_view kind, const void* recipe) {
    constexpr bool always = true, ifSlow = false;
    const bool known = orderAs<TextureData>(kind, recipe, always) ||  //
                       orderAs<SoundData>(kind, recipe, always) ||    //
                       orderAs<FontData>(kind, recipe, always) ||     //
                       orderAs<MeshData>(kind, recipe, ifSlow) ||     //
                       orderAs<ClipData>(kind, recipe, ifSlow) ||     //
                       orderAs<NavMeshData>(kind, recipe, ifSlow) ||  //
                       orderAs<ProbeGrid>(kind, recipe, ifSlow);
    if (!known) throw FatalError(fmt::format("the bake knows no assets of the kind '{}'", kind));
}

template <class Data>
bool Kitchen::orderAs(std::string_view kind, const void* untyped, bool alwaysCached) {
    if (kind != Data::kind) return false;
    const auto& recipe = *static_cast<const Recipe<Data>*>(untyped);
    // The kind is known, so this is no error, but no order is left for cookNow to find.
    if (!recipe.make) return true;
    const auto make = [make = recipe.make](const Workshop& workshop) {
        const Data data = make(workshop);
        return Dish{encodeAsset(data), texturesOf(data)};
    };
    const std::scoped_lock lock(mutex_);
    const std::string title = titleOf(kind, recipe.name);
    // A name ordered again keeps its first entry and gains a method, which cook may compare with
    // the first.
    Order& order = orders_.try_emplace(title, Order{Data::kind, recipe.name, {}, alwaysCached}).first->second;
    order.methods.push_back({recipe.sourceFile, make});
    return true;
}

void Kitchen::orderTexturesOf(const MeshData& mesh) {
    for (const TextureRecipe& texture : texturesOf(mesh)) order(TextureData::kind, &texture);
}

bool Kitchen::isOrdered(std::string_view kind, std::string_view name) {
    const std::scoped_lock lock(mutex_);
    return orders_.contains(titleOf(kind, name));
}

// Uses the first method only, and leaves writing the asset's own bytes to cook. Throws
// std::out_of_range if the asset was not ordered.
std::string Kitchen::cookNow(std::string_view kind, std::string_view name) {
    const Order& order = orders_.at(titleOf(kind, name));
    bool wasQuick = false;
    return serve(order, order.methods[0], wasQuick);
}

void Kitchen::cookAll() {
    cookRound("Making models, clips and sounds", [](const Order& order) { return order.kind != TextureData::kind; });
    cookRound("Painting textures", [](const Order& order) { return order.kind == TextureData::kind; });
    // A title comes twice when methods from two files were both missing from the cache.
    std::ranges::sort(cooked_);
    cooked_.erase(std::unique(cooked_.begin(), cooked_.end()), cooked_.end());
}

void Kitchen::cookRound(std::string_view stage, const std::function<bool(const Order&)>& belongs) {
    std::vector<std::string> titles;
    std::vector<const Order*> round;
    for (const auto& [title, order] : orders_) {
        if (!belongs(order)) continue;
        titles.push_back(title);
        round.push_back(&order);
    }
    bakery_.progress.run(stage, titles, [&](std::size_t index) { cook(*round[index]); });
}

void Kitchen::cook(const Order& order) {
    bool isQuick = false;
    const Method& first = order.methods[0];
    const std::string bytes = serve(order, first, isQuick);
    bakery_.output.write(order.kind, order.name, bytes);

    std::set<std::string_view> triedFiles{first.sourceFile};
    for (const Method& other : std::span(order.methods).subspan(1)) {
        // The insertion stands first so that the file is noted even after a quick method. A second
        // method from the same file has the same cache key, so a slow one would only be compared
        // with its own kept bytes. A quick one was not kept and is really made again.
        const bool worthComparing = triedFiles.insert(other.sourceFile).second || isQuick;
        if (worthComparing && serve(order, other, isQuick) != bytes) {
            throw FatalError(fmt::format("two different things have this name, in {} and in {}", first.sourceFile,
                                         other.sourceFile));
        }
    }
}

std::string Kitchen::serve(const Order& order, const Method& method, bool& wasQuick) {
    const CacheKey key = keyFor(order.kind, order.name, method.sourceFile);
    // A cached mesh is of use only if its textures can be had too. A hit leaves `wasQuick` as it
    // was.
    if (auto leftover = bakery_.cache.find<Leftover>(key); leftover && serveTextures(*leftover)) {
        return std::move(leftover->bytes);
    }

    const double start = threadSeconds();
    Dish dish = method.make(FullWorkshop());
    // A clip made in 0.1 s is quick and is not kept, one that takes 0.4 s is. A sound is kept
    // either way.
    wasQuick = !order.alwaysCached && threadSeconds() - start < quickSeconds;

    Leftover leftover{std::move(dish.bytes)};
    for (const TextureRecipe& texture : dish.textures) {
        // The parameter hides the method, hence `this->`. The method locks the mutex itself, so
        // the lock below must not be taken before this loop.
        this->order(TextureData::kind, &texture);
        leftover.textures.push_back(
            {texture.name, keyFor(TextureData::kind, texture.name, texture.sourceFile).value_or(0)});
    }
    if (wasQuick) return std::move(leftover.bytes);
    bakery_.cache.keep(key, leftover);
    const std::scoped_lock lock(mutex_);
    cooked_.push_back(titleOf(order.kind, order.name));
    return std::move(leftover.bytes);
}

// A texture already ordered is left to the painting round; any other goes from the cache straight
// to the output. If one is in neither place the mesh must be made anew, since only that yields the
// texture's recipe.
bool Kitchen::serveTextures(const Leftover& leftover) {
    return std::ranges::all_of(leftover.textures, [this](const Leftover::Texture& texture) {
        if (isOrdered(TextureData::kind, texture.name)) return true;
        const auto found = bakery_.cache.find<Leftover>(texture.key);
        if (found) bakery_.output.write(TextureData::kind, texture.name, found->bytes);
        return found.has_value();
    });
}

// Covers the stamps of the recipe's file and of the workshop's, so a change in either gives a new
// key. Without both stamps there is no key.
CacheKey Kitchen::keyFor(std::string_view kind, std::string_view name, std::string_view sourceFile) const {
    const CacheKey code = bakery_.stamps.of(sourceFile), tools = bakery_.stamps.of(FullWorkshop::source);
    if (!code || !tools) return std::nullopt;
    return digest(fmt::format("{}/{} {} {}", kind, name, *code, *tools));
}

}  // namespace baking
