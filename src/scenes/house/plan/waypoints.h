#pragma once

#include <array>

#include "scenes/house/plan/rooms.h"

namespace scenes {

/// A place on the floor of a room, in world x and z, that furniture keeps clear of.
struct Waypoint {
    RoomId room;
    float x, z;

    Vec3 position() const { return {x, planOf(room).floor(), z}; }
};

/// "Nav1" to "Nav19". Vorma patrols the first sixteen; the last three lie in the old wing.
// clang-format off
inline constexpr std::array<Waypoint, 19> waypoints{{
    {RoomId::hall, 19, 24},       {RoomId::parlour, 8, 23},      {RoomId::kitchen, 9.5f, 5},  {RoomId::diningRoom, 25, 8},
    {RoomId::study, 32, 25},      {RoomId::yard, 20, -7},        {RoomId::gallery, 19.5f, 29}, {RoomId::bedroom1, 9.5f, 27},
    {RoomId::bedroom2, 6, 15},    {RoomId::bedroom3, 32, 24},    {RoomId::landing, 18, 13},   {RoomId::lumberLoft, 7, 12},
    {RoomId::store, 21, 28},      {RoomId::workshop, 20, 9},     {RoomId::garage, 30, 24},    {RoomId::drainTunnel, 10, 30},
    {RoomId::oldHall, 15, 45},    {RoomId::oldParlour, 2, 45},   {RoomId::oldChamber, 7, 55},
}};
// clang-format on

/// Beside the cot.
inline constexpr Waypoint playerStart{RoomId::boxRoom, 14.2f, 6};
inline constexpr float playerStartYaw = 70;

/// Two floors below him, and as far from either staircase as the cellar allows.
inline constexpr Waypoint vormaStart{RoomId::workshop, 18, 8};

}  // namespace scenes
