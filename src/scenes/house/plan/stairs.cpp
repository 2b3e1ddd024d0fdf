#include "scenes/house/plan/stairs.h"

namespace scenes {
namespace {

using enum RoomId;
using art::Joinery;
using art::Side;
using art::Underside;

/// Three straight flights. The way down to the cellar lies under the hall's.
void addFrontStairs(Stairs& stairs) {
    // clang-format off
    stairs.flights = {
        {store,   {25.9f, -6, 27},  Wall::south, {3.2f, storey, 9, Side::right, Underside::solid,    Joinery::rough}},
        {hall,    {25.75f, 0, 27},  Wall::south, {3.5f, storey, 9, Side::right, Underside::screened, Joinery::turned}},
        {gallery, {15.25f, 6, 27},  Wall::south, {3.5f, storey, 9, Side::left,  Underside::solid,    Joinery::turned}},
    };
    stairs.railings = {
        {gallery, {{27.3f, 6, 27.15f}, {21.85f, 6, 27.15f}, {21.85f, 6, 17.85f}, {23.75f, 6, 17.85f}}, Joinery::turned},
        {landing, {{13.7f, 12, 27.15f}, {17.15f, 12, 27.15f}, {17.15f, 12, 18.3f}}, Joinery::rough},
    };
    // clang-format on
}

/// In each storey of the tower one flight climbs east to a half landing, and another back west.
void addBackStairs(Stairs& stairs) {
    for (RoomId room : {cellarStairs, groundStairs, upperStairs}) {
        const float floor = planOf(room).floor(), half = floor + storey / 2;
        art::FlightStyle style{3.5f, storey / 2, 5, Side::left, Underside::open, Joinery::plain};
        if (room == cellarStairs) style.underside = Underside::solid;
        stairs.flights.push_back({room, {32.5f, floor, 9.75f}, Wall::east, style});
        if (room == cellarStairs) style.plinth = storey / 2;
        stairs.flights.push_back({room, {37.5f, half, 13.75f}, Wall::west, style});
        stairs.halfLandings.push_back(
            {room, Area{37.5f, 41, 8, 15.5f}.between(room == cellarStairs ? floor : half - 0.6f, half)});
    }
    stairs.railings.push_back({atticStairs, {{32.35f, 12, 8.2f}, {32.35f, 12, 11.75f}}, Joinery::plain});
}

Stairs drawStairs() {
    Stairs stairs;
    addFrontStairs(stairs);
    addBackStairs(stairs);
    return stairs;
}

}  // namespace

const Stairs& stairs() {
    static const Stairs all = drawStairs();
    return all;
}

}  // namespace scenes
