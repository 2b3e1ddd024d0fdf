/*
 * Dresses the strip beyond the garage port as a lane between reeds and trees. Short of the trees
 * at z 27.5, only puddles are centred within x 3 to 10; other props keep to the margins so the car
 * can pass. No poses are handed back.
 */
#include "art/furnishings/farmyard.h"
#include "art/furnishings/motoring.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 13 by 28.5, under the sky. Seen only in the escape: the car leaves along x 3 to 10.
/// - South: gap x 3 to 10 (garage).
void furnishDriveway(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = gravel(), .walls = fieldstone(), .accent = brick()});
    // The banks are staggered by 1.5: the last z, 26, gives 27.5 on the east side, still inside
    // the depth of 28.5.
    for (const float z : {2.0f, 7.0f, 11.5f, 17.0f, 21.0f, 26.0f}) {
        room.place(reeds(1.1f), {1.2f, z});
        room.place(reeds(1.1f), {11.8f, z + 1.5f});
    }
    for (const Place& rut : {Place{5, 5}, Place{8, 11}, Place{5.3f, 18}}) room.place(puddle({1.4f, 4}), rut);
    room.place(oilDrum(rgb(0x8a4030)), {11, 1});
    for (const float x : {-3.5f, 16.5f}) room.place(treeLine(28), {x, 15, 90});
    room.place(treeLine(13), {6.5f, 27.5f});
    room.place(deadTree(), {1.6f, 15, 90});
    room.place(lanternPost(glow::amber.times(2)), {11.4f, 10, -90});
    room.place(lanternPost(glow::amber.times(2)), {1.6f, 20, 90});
    room.place(tyreStack(3), {2.2f, 4.4f});
    room.place(cagedLamp(glow::amber.times(1.5f)), {2.2f, 0, 0, 3.8f});
    // These rows stand outside the floor, 0.5 behind the side trees and 4.5 behind the end row,
    // and take the unshadowed role.
    for (const Place& row : {Place{-4, 17, 90}, Place{17, 17, -90}, Place{6.5f, 32}}) {
        room.put(treeLine(24), room.at(row), platform::Cell::Role::unshadowed);
    }
}

}  // namespace scenes
