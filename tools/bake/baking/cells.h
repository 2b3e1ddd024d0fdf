#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "baking/bakery.h"
#include "baking/kitchen.h"
#include "baking/light/lit_cell.h"
#include "platform/render/cell.h"
#include "platform/scene/scene.h"

namespace baking {

/// The cells of every scene, on their way from pieces to lit meshes.
class Cells {
public:
    /// Only cells whose names contain `only` are lit. The others keep their output, or get a sketch if they have none.
    Cells(Bakery& bakery, const Quality& quality, std::string only)
        : bakery_(bakery), quality_(quality), only_(std::move(only)) {}

    /// The scene must stay open until the cells are lit.
    void add(const platform::Scene& scene);
    /// Makes the pieces, and orders their textures.
    void model(Kitchen& kitchen);
    /// The textures must be in the output by now.
    void light();

    /// The cells that were not in the cache.
    std::vector<std::string> lit() const;

private:
    struct Opening {
        std::size_t to;
        Bounds bounds;
    };
    struct Entry {
        const platform::Cell* cell;
        std::vector<Opening> openings;
        std::optional<CellModel> model;
        bool needsSketch = false, wasLit = false;
    };

    std::vector<std::string> names() const;
    std::size_t indexOf(const platform::Cell& cell) const;
    bool isChosen(const Entry& entry) const { return entry.cell->name.find(only_) != std::string::npos; }
    bool hasOutput(const platform::Cell& cell) const;
    Vec3 albedoOf(const platform::TextureRecipe& texture);
    Surroundings surroundingsOf(std::size_t index);
    LitCell lightOrRecall(std::size_t index);

    Bakery& bakery_;
    Quality quality_;
    std::string only_;
    std::vector<Entry> entries_;
    std::mutex albedoMutex_;
    std::map<std::string, Vec3> albedos_;
};

}  // namespace baking
