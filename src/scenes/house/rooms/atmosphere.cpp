/*
 * Corner webs and window moonlight for rooms to share, both added straight to the room that is
 * passed in.
 */
#include "scenes/house/rooms/atmosphere.h"

#include "art/furnishings/neglect.h"

namespace scenes {

void hangWebs(Room& room) {
    const float east = room.width(), north = room.depth();
    // Going round the corners, each web turns a quarter further, so that it opens into the room.
    room.hang(art::ceilingWeb(2), {0, 0, 0});
    room.hang(art::ceilingWeb(1.5f), {0, north, 90});
    room.hang(art::ceilingWeb(1.8f), {east, north, 180});
    room.hang(art::ceilingWeb(2.2f), {east, 0, 270});
}

void letMoonIn(Room& room, Wall wall, float along, float height) {
    constexpr Vec3 skyGlow{1.5f, 2.9f, 6};
    const Pose window = room.onWall(wall, along, height, art::moonlitDust());
    // In the window's own frame the beam drops 0.45 for every 1 inward, about 24 degrees,
    // whichever wall holds it.
    room.cell().lights.push_back(
        {window.apply({0, 0, 0.5f}), skyGlow, 0.45f, window.rotation * glm::normalize(Vec3(0, -0.45f, 1)), 125});
}

}  // namespace scenes
