#include <fmt/format.h>

#include <map>

#include "driving/thumbs.h"
#include "house/doors/door_watchers.h"
#include "platform/animation/animation.h"
#include "playing/game.h"

namespace scenes {
namespace {

/// Every doorway that he walks through upright: each one that has a leaf, and the open doorways and arches. The planks
/// across the cell's doorway bar it on purpose.
bool isWalkedThrough(const Opening& way) {
    switch (way.kind) {
        case OpeningKind::crawlHole:
        case OpeningKind::niche:
        case OpeningKind::climbWindow:
        case OpeningKind::window:
        case OpeningKind::floorHole: return false;
        default: return way.joinsTwoRooms() && way.framed() && way.way != Way::cellDoorway;
    }
}

/// Walks him by the stick alone, held straight forward.
class Doorways : public testing::Test {
protected:
    void setFrameRate(float framesASecond) {
        game.frameLength = 1 / framesASecond;
        pilot.emplace(game, game.frameLength);
        corridors_.clear();
    }

    /// Seconds until his feet are `length` along `heading` from `start`; he gives up after 4.
    float walk(Vec3 start, Vec3 heading, float length) {
        game.standAt(start);
        pilot->lookAt(pilot->eye() + heading * 3.0f);
        const Vec3 from = pilot->feet();
        float seconds = 0;
        for (; seconds < 4 && glm::dot(pilot->feet() - from, heading) < length; seconds += game.frameLength) {
            thumbs.pushStick({0, 1});
            game.advance(game.frameLength);
        }
        thumbs.releaseStick();
        game.run(0.1f);
        return seconds;
    }

    /// The same walk across the open middle of the hall.
    float corridor(float length) {
        const auto [known, isNew] = corridors_.try_emplace(length);
        if (isNew) known->second = walk({16, 0, 18}, axis::forward, length);
        return known->second;
    }

    /// Opened as the scripts open it. The two-way door is left to swing for him.
    void open(Way way) {
        const auto door = game.parts().house.doors.find(way);
        if (door == game.parts().house.doors.end()) return;
        SceneObject& leaf = *door->second;
        if (way == Way::spiderDoor) {
            // The special key opens it for good.
            if (std::abs(std::remainder(leaf.localEulerAngles().y, 360.0f)) > 1) return;
            leaf.get<ClipAnimation>().play("vind2DoorOpen");
            return game.run(2.6f);
        }
        const auto* watcher = leaf.tryGet<house::Watcher>();
        if (!watcher) return;
        const house::Motion& motion = watcher->motion();
        // These shut themselves 3 s after each opening: a fresh one stays open for the whole walk.
        if (leaf.tryGet<house::OpenCloseDoorVind>()) pilot->waitUntil([&] { return leaf.tag() != motion.openTag; }, 4);
        if (leaf.tag() == motion.openTag) return;
        leaf.get<ClipAnimation>().play(motion.openClip);
        ASSERT_TRUE(pilot->waitUntil([&] { return leaf.tag() == motion.openTag; }, 3)) << leaf.name();
    }

    Game game;
    std::optional<driving::Pilot> pilot;
    driving::Thumbs thumbs{game};

private:
    std::map<float, float> corridors_;
};

// "A third of the way off centre" is his middle a third of the opening's half width from its middle, where a clean
// frame leaves him room on both sides. Two thirds brings his capsule 0.1 over the jamb of a 2.4 doorway, so that he
// must slide along the frame.
TEST_F(Doorways, EveryOneIsWalkedThroughOffCentreAsQuicklyAsACorridor) {
    constexpr float runUp = 2.5f, runOut = 1;
    std::vector<std::string> slow;
    for (const float rate : {20.0f, 144.0f}) {
        setFrameRate(rate);
        for (const Opening& way : openings()) {
            if (!isWalkedThrough(way)) continue;
            const Pose pose = way.pose();
            const float length = runUp + way.size().z + runOut;
            for (const float share : {1 / 3.0f, 2 / 3.0f}) {
                for (const float into : {1.0f, -1.0f}) {
                    for (const float side : {-1.0f, 1.0f}) {
                        open(way.way);
                        const Vec3 start =
                            pose.apply({side * share * way.size().x / 2, 0, -into * (runUp + way.size().z / 2)});
                        const float seconds = walk(start, pose.rotation * Vec3(0, 0, into), length);
                        // A tenth over a corridor's time, and a frame for where the last one falls.
                        if (seconds <= corridor(length) * 1.1f + game.frameLength) continue;
                        slow.push_back(
                            fmt::format("{} fps, into the {} {:.2f} to the {}: {:.2f} s, a corridor {:.2f} s", rate,
                                        planOf(into > 0 ? way.to : way.from).name, share * way.size().x / 2,
                                        side > 0 ? "right" : "left", seconds, corridor(length)));
                    }
                }
            }
        }
    }
    EXPECT_EQ(slow, std::vector<std::string>());
}

}  // namespace
}  // namespace scenes
