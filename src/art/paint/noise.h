#pragma once

#include <cstdint>

#include "art/paint/field.h"
#include "platform/core/random.h"

namespace art::paint {

/// A surface broken into pieces: stones, flakes, tiles.
struct Cells {
    Field edge;  ///< pixels to the nearest joint
    Field lot;   ///< one number from 0 to 1 for each piece
};

/// The source of chance for one picture. All that it makes tiles, and the same question gets the same answer.
struct Noise {
    Size size;
    std::uint32_t seed = 0;

    /// An unrelated source of the same size.
    Noise other(int which) const;
    platform::Random random() const { return platform::Random(seed); }
    /// A number from 0 to 1 that belongs to this pair.
    float lot(int a, int b = 0) const;

    /// Fractal noise with about `alongU` by `alongV` large features, each finer layer `roughness` times as strong.
    /// Its mean is 0 and its standard deviation 1: a sixth of it lies above 1, a fiftieth above 2.
    Field streaks(int alongU, int alongV, float roughness = 0.6f) const;
    Field clouds(int across, float roughness = 0.6f) const { return streaks(across, across, roughness); }
    /// Noise as fine as the pixels, from -1 to 1.
    Field grit() const;
    /// Irregular pieces. `rounding` takes that many pixels off their corners.
    Cells cells(int alongU, int alongV, float rounding = 0) const;
    /// Courses along u, every second one moved on by `stagger` of a piece.
    Cells courses(int alongU, int alongV, float stagger, float rounding = 2) const;
    /// `field` pushed about by some `pixels`, in `across` swirls.
    template <class Value>
    Grid<Value> roughen(const Grid<Value>& field, int across, float pixels) const {
        return field.warped(other(-1).clouds(across), other(-2).clouds(across), pixels);
    }
};

}  // namespace art::paint
