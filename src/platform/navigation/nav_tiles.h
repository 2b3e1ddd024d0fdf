#pragma once

#include <DetourTileCacheBuilder.h>

#include <cstring>

/// What building the tiles and reading them must agree on. Included by this folder's .cpp files only.
namespace platform::nav_tiles {

inline constexpr float cellSize = 0.15f, cellHeight = 0.1f;
inline constexpr int cellsPerTile = 32;
inline constexpr float tileSize = cellSize * cellsPerTile;

/// The layers are small enough to keep as they are.
class NoCompression : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int size) override { return size; }

    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        if (size > room) return DT_FAILURE;
        std::memcpy(to, from, std::size_t(size));
        *written = size;
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        return compress(from, size, to, room, written);
    }
};

}  // namespace platform::nav_tiles
