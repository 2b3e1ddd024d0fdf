#include <fmt/format.h>

#include "common/layers.h"
#include "house/doors/watcher.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation.h"
#include "player/items/item_table.h"
#include "player/items/pick_up.h"
#include "playing/game.h"
#include "scenes/house/puzzle/spots.h"

namespace scenes {
namespace {

using player::PickUp;

/// A place behind a door or a lid where a layout may lay an item.
struct Container {
    std::string name;
    puzzle::Spot spot;
    /// A wardrobe, which one can step into: from in there, with its leaf shut, the player does reach the item.
    OptionalRef<SceneObject> roomyLeaf{};
};

std::vector<Container> containers(const GameParts& parts) {
    const puzzle::Spots at{parts};
    std::vector<Container> all{
        {"under the sink", at.inside.underSink},
        {"under the counter", at.inside.underCounter},
        {"in the kitchen drawer", at.inside.kitchenDrawer},
        {"in the wall cupboard", at.inside.wallCupboard},
        {"in the fridge", at.inside.fridge},
        {"in the desk drawer", at.inside.deskDrawer},
        {"in the hall's glass cabinet", at.inside.hallCabinet},
        {"in the dining room's glass cabinet", at.inside.diningCabinet},
        {"on the safe's shelf", at.safeShelf},
        {"on the safe's floor", at.safeFloor},
        {"on the weapon cabinet's shelf", at.weaponShelf},
        {"on the weapon cabinet's floor", at.weaponCabinetFloor},
        {"in the boot", at.boot},
        {"in the glove box", at.gloveBox},
        {"behind the toy cupboard's hatch", at.behindToyHatch},
    };
    for (int i = 1; i <= 3; ++i) {
        all.push_back({fmt::format("in bedside drawer {}", i), at.bedsideDrawer(i)});
        all.push_back({fmt::format("in chest drawer {}", i), at.chestDrawer(i)});
        all.push_back({fmt::format("in wardrobe {}", i), at.wardrobe(i), parts.house.upper.wardrobes.at(i - 1).mover});
    }
    return all;
}

/// What the player's capsule bumps into.
constexpr LayerMask bumps =
    ~(layerBit(common::layers::player) | layerBit(common::layers::seenOnly) | layerBit(common::layers::item));

/// Eyes from which the player can look, in a fan round a container: standing and crouched, near and far, and at every
/// side, so that some look along the plane of its door or lid.
class Fan {
public:
    explicit Fan(Game& game) : app_(game) {
        eyeHeights_[0] = game.pilot.eye().y - game.pilot.feet().y;
        EXPECT_TRUE(game.pilot.setCrouching(true));
        eyeHeights_[1] = game.pilot.eye().y - game.pilot.feet().y;
        EXPECT_TRUE(game.pilot.setCrouching(false));
        EXPECT_GT(eyeHeights_[0], eyeHeights_[1] + 0.3f);
    }

    std::vector<Vec3> eyesAround(Vec3 middle, const OptionalRef<SceneObject>& roomyLeaf = {}) const {
        const float floor = std::floor((middle.y + 0.5f) / storey) * storey;
        std::vector<Vec3> eyes;
        for (float radius = 0.5f; radius < PickUp::reach; radius += 0.3f) {
            for (float yaw = 0; yaw < 360; yaw += 5) {
                const Vec3 feet = Vec3(middle.x, floor, middle.z) + aroundAxis(axis::up, yaw) * axis::forward * radius;
                if (roomyLeaf && isBehind(*roomyLeaf, feet)) continue;
                for (const float eye : eyeHeights_) {
                    if (const auto stands = standsAt(feet, eye + 0.25f)) eyes.push_back(*stands + axis::up * eye);
                }
            }
        }
        return eyes;
    }

private:
    static bool isBehind(const SceneObject& leaf, Vec3 feet) {
        const Bounds box = leaf.get<Collider>().bounds();
        const Vec3 out = leaf.parent()->forward(), from = feet - box.centre();
        return glm::dot(from, out) < 0 && std::abs(glm::dot(from, leaf.parent()->right())) < 1.5f;
    }

    /// Where the feet go, if a capsule that high fits there.
    std::optional<Vec3> standsAt(Vec3 feet, float height) const {
        Physics& physics = app_.physics();
        const auto mesh = app_.navigation().sample(feet, 0.35f);
        if (!mesh || std::abs(mesh->y - feet.y) > 0.3f) return std::nullopt;
        const auto ground = physics.raycast(feet + axis::up * 0.4f, axis::down, 0.8f, bumps);
        if (!ground) return std::nullopt;
        constexpr float radius = 0.5f;
        for (float yaw = 0; yaw < 360; yaw += 15) {
            const Vec3 way = aroundAxis(axis::up, yaw) * axis::forward;
            for (float up = 0.5f; up < height; up += 0.3f) {
                // Both ways, since a ray passes through whatever it starts inside.
                const Vec3 axle = ground->point + axis::up * up;
                if (physics.raycast(axle, way, radius, bumps) ||
                    physics.raycast(axle + way * radius, -way, radius, bumps))
                    return std::nullopt;
            }
            if (physics.raycast(ground->point + way * radius * 0.9f + axis::up * 0.5f, axis::up, height - 0.5f,
                                bumps)) {
                return std::nullopt;
            }
        }
        return ground->point;
    }

    Application& app_;
    std::array<float, 2> eyeHeights_{};
};

/// Points all over a box, its edges and corners among them, and a little beyond.
std::vector<Vec3> pointsOn(const Bounds& box) {
    std::vector<Vec3> points;
    constexpr int steps = 6;
    const auto share = [](int i) { return -0.02f + 1.04f * float(i) / steps; };
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            for (int k = 0; k <= steps; ++k) {
                if (i != 0 && i != steps && j != 0 && j != steps && k != 0 && k != steps) continue;
                points.push_back(box.min + box.size() * Vec3(share(i), share(j), share(k)));
            }
        }
    }
    return points;
}

/// The rays that found the item, and the first of them.
struct Reached {
    int rays = 0;
    Vec3 eye{0}, point{0};
};

/// The hands' own ray, as long as theirs and on their layers, cast from each eye at points all over the item and a
/// little askew each time. Any ray that finds the item meets it at some point of its box, so this tries every way to
/// it, grazing ones along a door's plane among them.
Reached raysReaching(Game& game, const std::vector<Vec3>& eyes, const SceneObject& item) {
    const LayerMask mask = game.parts().player.body->get<PickUp>().layerMask;
    const Bounds box = item.get<Collider>().bounds();
    const std::vector<Vec3> targets = pointsOn(box);
    Random random(7);
    Reached reached;
    for (const Vec3 eye : eyes) {
        for (const Vec3 target : targets) {
            const Vec3 askew{random.spread(0.03f), random.spread(0.03f), random.spread(0.03f)};
            const Vec3 way = glm::normalize(target + askew - eye);
            if (std::abs(way.y) > std::sin(glm::radians(80.0f))) continue;  // as far up or down as he can look
            const auto hit = game.physics().raycast(eye, way, PickUp::reach, mask);
            if (!hit || &hit->collider->self() != &item) continue;
            if (reached.rays++ == 0) reached.eye = eye, reached.point = hit->point;
        }
    }
    return reached;
}

class ShutContainers : public testing::Test {
protected:
    ShutContainers() {
        game.scene().named(common::names::vorma).setActive(false);
        for (const auto& object : game.scene().objects()) {
            if (player::itemTagged(object->tag())) items.push_back(object.get());
        }
        for (SceneObject* item : items) item->setActive(false);
    }

    /// Each item that any run lays there, whatever its size.
    std::vector<SceneObject*> itemsAt(const puzzle::Spot& spot) const {
        std::vector<SceneObject*> found;
        for (SceneObject* item : items) {
            const bool there = spot.parent ? item->parent() == &*spot.parent
                                           : glm::distance(item->position(), spot.pose.position) < 0.01f;
            if (there) found.push_back(item);
        }
        return found;
    }

    void openEverything() {
        for (const house::Watcher* watcher : game.scene().all<house::Watcher>())
            watcher->get<ClipAnimation>().play(watcher->motion().openClip);
        game.parts().locks.safeDoor->get<ClipAnimation>().play("safeDoorOpen");
        game.parts().locks.weaponCabinetDoor->get<ClipAnimation>().play("VapenDoorOpen");
        game.parts().car.gloveLid->get<ClipAnimation>().play("handskfackOpen");
        game.parts().cogwheels.cupboard->get<ClipAnimation>().play("openToyLock");
        game.parts().well.rope->setLocalPosition(game.parts().well.hoisted);
        game.run(3.5_s);
    }

    Game game;
    std::vector<SceneObject*> items;
};

TEST_F(ShutContainers, NoRayOfTheHandsFindsAnItemPastAShutDoorOrLidButEachOneOnceItIsOpen) {
    const Fan fan(game);
    struct Hidden {
        std::string where;
        SceneObject* item;
        std::vector<Vec3> eyes;
    };
    std::vector<Hidden> hidden;
    for (const Container& container : containers(game.parts())) {
        const auto laid = itemsAt(container.spot);
        if (laid.empty()) continue;  // a spare, which no layout uses yet
        const std::vector<Vec3> eyes = fan.eyesAround(container.spot.pose.position, container.roomyLeaf);
        EXPECT_GT(eyes.size(), 20u) << container.name;
        for (SceneObject* item : laid) hidden.push_back({container.name, item, eyes});
    }
    // The bonnet holds no item, but what the car's parts are fitted to.
    const CarParts& car = game.parts().car;
    const std::vector<Vec3> engine = fan.eyesAround(car.headPlace->position());
    for (const auto& place : {car.headPlace, car.batteryPlace, car.plugPlace}) {
        hidden.push_back({"under the bonnet", &*place, engine});
    }

    // The bucket hangs down the well until it is wound up.
    const puzzle::Spots at{game.parts()};
    const std::vector<Vec3> well = fan.eyesAround(game.parts().well.winch->position());
    EXPECT_GT(well.size(), 20u) << "round the well";
    for (SceneObject* item : itemsAt(at.wellBucket)) hidden.push_back({"in the well's bucket", item, well});

    const auto look = [&](bool open) {
        for (const auto& [where, item, eyes] : hidden) {
            const bool wasActive = item->isActive();
            item->setActive(true);
            const Reached reached = raysReaching(game, eyes, *item);
            item->setActive(wasActive);
            if (open) {
                EXPECT_GT(reached.rays, 0) << "the " << item->tag() << " " << where << ", open";
                continue;
            }
            const auto [eye, point] = std::pair(reached.eye, reached.point);
            EXPECT_EQ(reached.rays, 0) << "the " << item->tag() << " " << where << ", as from " << eye.x << ", "
                                       << eye.y << ", " << eye.z << " at " << point.x << ", " << point.y << ", "
                                       << point.z;
        }
    };
    look(false);
    openEverything();
    look(true);
}

}  // namespace
}  // namespace scenes
