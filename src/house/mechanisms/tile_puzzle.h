#pragma once

#include <array>

#include "common/script.h"

namespace house {

/// Every tile of the old hall's sliding puzzle bears it, and so does whatever blocks a tile at the frame's edge.
inline constexpr std::string_view tileTag = "platta";

/// A tile of the old hall's sliding puzzle. Its four side sensors keep its flags; touched, it slides half a unit into
/// the first free cell beside it, in the order up, right, down, left.
class plattaflyttas : public ScriptComponent {
public:
    /// The neighbouring cell on that side is free. A side becomes free only when a tile leaves it, so the scene sets
    /// the flags of the tiles that start beside an empty cell.
    bool Upp = false, H = false, Ner = false, V = false;
    SoundClip flyttaPlatta;  ///< the slide, played where the tile comes to rest

    void MovePlatta();
};

/// A side of a tile: the flag that its sensor keeps, and how far a move to that side shifts the tile in its frame.
/// The frame's +x is the viewer's left and its +z points down the wall.
struct TileSide {
    bool plattaflyttas::*flag;
    Vec3 step;
};

namespace tileSides {
inline constexpr float cell = 0.5f;
inline constexpr TileSide up{&plattaflyttas::Upp, {0, 0, -cell}};
inline constexpr TileSide right{&plattaflyttas::H, {-cell, 0, 0}};
inline constexpr TileSide down{&plattaflyttas::Ner, {0, 0, cell}};
inline constexpr TileSide left{&plattaflyttas::V, {cell, 0, 0}};
/// The order in which a tile tries them.
inline constexpr std::array all{&up, &right, &down, &left};
}  // namespace tileSides

/// A trigger over the neighbouring cell on one side of a tile: a tile (or an edge of the frame) in that cell blocks
/// the side, and its leaving frees it. Anything else is let be.
template <const TileSide& side>
class TileSensor : public ScriptComponent {
public:
    Ref<plattaflyttas> platta;  ///< the tile whose flag it keeps

    void onTriggerEnter(Collider& other) override { count(other, 1); }
    void onTriggerExit(Collider& other) override { count(other, -1); }

private:
    /// A tile that slides on takes its sensor off one tile and onto the next in one step, and the two events may come
    /// in either order: the side is free only when the last has gone.
    int tilesInside_ = 0;

    void count(const Collider& other, int change) {
        if (other.tag() != tileTag) return;
        tilesInside_ += change;
        (*platta).*side.flag = tilesInside_ == 0;
    }
};

using TriggerU = TileSensor<tileSides::up>;
using TriggerH = TileSensor<tileSides::right>;
using TriggerN = TileSensor<tileSides::down>;
using TriggerV = TileSensor<tileSides::left>;

/// Reads the touches for the puzzle: a finger that comes down on a tile slides it. It rides with the player.
class movePlatta : public ScriptComponent {
public:
    /// From the eye, in units.
    static constexpr float reach = 8;

    void onFrame() override;
};

}  // namespace house
