#include "scenes/house/building/building.h"

#include "platform/scene/scene.h"

namespace scenes {

Building::Building(platform::Scene& scene) {
    for (const RoomPlan& plan : roomPlans()) rooms_.emplace_back(scene, plan);

    for (const Opening& opening : openings()) {
        if (!opening.joinsTwoRooms()) continue;
        auto& portal = room(opening.from).object().addChild("Portal").add<platform::Portal>();
        portal.first = room(opening.from).cell();
        portal.second = room(opening.to).cell();
        portal.opening = opening.box;
        portals_.emplace(opening.way, portal);
    }
}

platform::Portal* Building::portal(Way way) const {
    const auto found = portals_.find(way);
    return found == portals_.end() ? nullptr : found->second.pointer();
}

}  // namespace scenes
