/*
 * Turns the cells of all scenes into lit meshes, light maps and probes. `add` must have seen every
 * scene before `model` builds the geometry, and the textures ordered there must be cooked before
 * `light` runs, which takes their mean colours from the output. Cells are known by their index in
 * `entries_` throughout, and openings refer to neighbours by it.
 */
#include "baking/cells.h"

#include <set>

#include "platform/core/hash.h"

namespace baking {

using namespace platform;

namespace {

// Scenery goes into both `drawn` and `fixed`, pieces that only cast shadows go into `movable`
// alone, and any other role is just drawn. The pose is applied here, so the pieces of a model
// share one space.
CellModel modelOf(const Cell& cell) {
    CellModel model;
    for (const Cell::Piece& piece : cell.pieces) {
        const MeshData mesh = piece.make();
        const Mat4 matrix = piece.pose.matrix();
        if (piece.role != Cell::Role::shadowOnly) model.drawn.append(mesh, matrix);
        if (piece.role == Cell::Role::scenery) model.fixed.append(mesh, matrix);
        if (piece.role == Cell::Role::shadowOnly) model.movable.append(mesh, matrix);
    }
    return model;
}

// Averages linear light rather than stored bytes: a black and a white pixel give 0.5. A texture
// without pixels gives black instead of a division by zero.
Vec3 meanColor(const TextureData& texture) {
    glm::dvec3 sum(0);
    for (const Rgba8& pixel : texture.pixels) sum += toLinear(fromBytes(pixel));
    return sum / double(std::max<std::size_t>(texture.pixels.size(), 1));
}

float strengthOf(const Sky& sky) {
    return largest(sky.color + sky.moonColor);
}

}  // namespace

void Cells::add(const Scene& scene) {
    for (const Cell* cell : scene.all<Cell>(true)) {
        // `entries_` holds the cells of earlier scenes as well, so a name must be unique across
        // the whole game.
        if (std::ranges::count(names(), cell->name)) throw FatalError("two cells are called '" + cell->name + "'");
        entries_.push_back({cell});
    }
    for (const Portal* portal : scene.all<Portal>(true)) {
        const std::size_t first = indexOf(*portal->first), second = indexOf(*portal->second);
        // Stored on both sides, so that either cell finds the other as its neighbour.
        entries_[first].openings.push_back({second, portal->opening});
        entries_[second].openings.push_back({first, portal->opening});
    }
}

void Cells::model(Kitchen& kitchen) {
    bakery_.progress.run("Furnishing rooms", names(), [&](std::size_t index) {
        Entry& entry = entries_[index];
        // Settled before any lighting is written: a cell that was not chosen gets a sketch only if
        // one of its three results is missing.
        entry.needsSketch = !isChosen(entry) && !hasOutput(*entry.cell);
        const auto leadsToChosen = [this](const Opening& opening) { return isChosen(entries_[opening.to]); };
        // Neighbours of a chosen cell need a model although they are not lit, since they are part
        // of its surroundings.
        if (!isChosen(entry) && !entry.needsSketch && std::ranges::none_of(entry.openings, leadsToChosen)) return;
        entry.model = modelOf(*entry.cell);
        // `fixed` needs no order of its own, as all its pieces are in `drawn` too.
        kitchen.orderTexturesOf(entry.model->drawn);
        kitchen.orderTexturesOf(entry.model->movable);
    });
}

void Cells::light() {
    bakery_.progress.run("Lighting rooms", names(), [&](std::size_t index) {
        const Entry& entry = entries_[index];
        if (!entry.model || !(isChosen(entry) || entry.needsSketch)) return;
        const Cell& cell = *entry.cell;
        const LitCell lit = entry.needsSketch
                                ? sketchCell(entry.model->drawn, {{}, cell.lights, cell.ambient, cell.sky})
                                : lightOrRecall(index);
        bakery_.output.write(cell.bakedMesh(), lit.mesh);
        bakery_.output.write(cell.bakedLightMap(), lit.lightMap);
        bakery_.output.write(cell.bakedProbes(), lit.probes);
    });
}

std::vector<std::string> Cells::lit() const {
    std::vector<std::string> found;
    for (const Entry& entry : entries_) {
        if (entry.wasLit) found.push_back(entry.cell->name);
    }
    return found;
}

std::vector<std::string> Cells::names() const {
    std::vector<std::string> found;
    for (const Entry& entry : entries_) found.push_back(entry.cell->name);
    return found;
}

std::size_t Cells::indexOf(const Cell& cell) const {
    // A cell that was never added yields `entries_.size()`, which is no valid index.
    return std::size_t(std::ranges::find(entries_, &cell, &Entry::cell) - entries_.begin());
}

bool Cells::hasOutput(const Cell& cell) const {
    const Output& output = bakery_.output;
    return output.read(cell.bakedMesh()) && output.read(cell.bakedLightMap()) && output.read(cell.bakedProbes());
}

Vec3 Cells::albedoOf(const TextureRecipe& texture) {
    // Held during the averaging too, so that a texture used in several rooms is read once. One
    // that cannot be read is remembered as black.
    const std::scoped_lock lock(albedoMutex_);
    const auto [known, isNew] = albedos_.try_emplace(texture.name);
    if (isNew) known->second = meanColor(bakery_.output.read(texture).value_or(TextureData()));
    return known->second;
}

Surroundings Cells::surroundingsOf(std::size_t index) {
    const Cell& own = *entries_[index].cell;
    // A set, so a neighbour behind two doorways counts once, and the order is the same in each
    // bake, which the digest depends on.
    std::set<std::size_t> nearby{index};
    for (const Opening& opening : entries_[index].openings) nearby.insert(opening.to);

    Surroundings surroundings{.ambient = own.ambient, .sky = own.sky};
    for (const std::size_t near : nearby) {
        const Entry& entry = entries_[near];
        if (entry.model) surroundings.add(*entry.model, [this](const auto& texture) { return albedoOf(texture); });
        std::ranges::copy(entry.cell->lights, std::back_inserter(surroundings.lamps));
        // The cell's own sky wins if it has any strength; otherwise skies are tried in order of
        // index until one has.
        if (strengthOf(surroundings.sky) == 0) surroundings.sky = entry.cell->sky;
        for (const Opening& opening : entry.openings) {
            // If A opens to B and B to C, then for A the opening between B and C is plugged,
            // because C is not among the surroundings.
            if (!nearby.contains(opening.to)) surroundings.plug(opening.bounds);
        }
    }
    return surroundings;
}

LitCell Cells::lightOrRecall(std::size_t index) {
    Entry& entry = entries_[index];
    const Surroundings surroundings = surroundingsOf(index);
    ArchiveWriter question;
    // Must hold every input of `lightCell` that can change the result, or an outdated one would be
    // recalled. The workers are left out.
    question(entry.model->drawn, entry.cell->volume, surroundings, quality_);
    // Without a stamp for the lighting sources the key stays empty: nothing is found or kept, and
    // the cell is lit anew.
    CacheKey key = bakery_.stamps.of(lightingSource());
    if (key) key = digest(question.bytes, *key);
    if (auto cached = bakery_.cache.find<LitCell>(key)) return std::move(*cached);

    LitCell lit = lightCell(entry.model->drawn, entry.cell->volume, surroundings, quality_, bakery_.workers);
    bakery_.cache.keep(key, lit);
    // Reached only after real lighting, so recalled cells do not appear in `lit`.
    entry.wasLit = true;
    return lit;
}

}  // namespace baking
