#pragma once

#include <map>

#include "scenes/house/building/room.h"
#include "scenes/house/plan/openings.h"

namespace scenes {

/// The bare house: a room for each in the plan, and a portal in each opening between two of them.
class Building {
public:
    explicit Building(platform::Scene& scene);

    Room& room(RoomId id) { return rooms_[std::size_t(id)]; }
    const Room& room(RoomId id) const { return rooms_[std::size_t(id)]; }
    /// For the leaf that hangs in `opening(way)` to close. Null where the opening does not join two rooms.
    platform::Portal* portal(Way way) const;

private:
    std::vector<Room> rooms_;
    std::map<Way, platform::Ref<platform::Portal>> portals_;
};

}  // namespace scenes
