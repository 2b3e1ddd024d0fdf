/*
 * Plays one route through the room with real touches and checks physics, sound, picture and
 * determinism on it. Each of the tests builds its own room and calls walkThrough, which leaves the
 * player at the stair's head on the upper floor. The sound test also measures before that climb,
 * with loudestUntil running the game and recording at once. A failed ASSERT in walkThrough ends
 * just that function, so callers that go on to measure wrap it in ASSERT_NO_FATAL_FAILURE.
 */
#include "proving_room/proving_room.h"

#include "platform/audio/audio_device.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"

namespace {

using Room = ProvingRoom;

/// Into the box, round it, through the door and up the stair.
void walkThrough(ProvingRoom& room) {
    driving::Pilot& pilot = room.pilot;
    // The result goes unchecked, because the box stands in the way and may stop him short; the
    // wait gives it time to fall.
    pilot.stepTo(Room::boxFoot + axis::back * 0.5f);
    pilot.wait(2_s);
    ASSERT_TRUE(pilot.stepTo({6.5f, 0, 7}));
    ASSERT_TRUE(pilot.stepTo(Room::doorway + Vec3(-1.5f, 0, 0.3f)));
    ASSERT_TRUE(pilot.stepTo(Room::doorway + Vec3(3, 0, 0.3f)));
    ASSERT_TRUE(pilot.walkTo(Room::stairFoot));
    ASSERT_TRUE(pilot.walkTo(Room::stairHead));
}

/// Of each ear, while the game runs on until `condition` holds.
Vec2 loudestUntil(ProvingRoom& room, AudioDevice& ears, const std::function<bool()>& condition) {
    Vec2 loudest(0);
    const auto listen = [&] {
        ears.update();
        // The maximum is taken per ear: after (0.3, 0.4), a sample of (-0.5, 0.2) makes it (0.5,
        // 0.4).
        for (const Vec2 sample : ears.record(room.frameLength)) loudest = glm::max(loudest, glm::abs(sample));
        return condition();
    };
    EXPECT_TRUE(room.runUntil(listen, 20_s));
    return loudest;
}

TEST(ProvingRoom, ThePlayerPushesTheBoxOverOpensTheDoorAndClimbsTheStair) {
    ProvingRoom room;
    const SceneObject &box = *room.parts().box, &door = *room.parts().door;
    // A point on the hinge's axis in the door's own frame, which stays put however far the door
    // swings.
    const auto hinge = [&] { return door.pose().apply({0, 0, -1.15f}); };
    const Vec3 hingeAtFirst = hinge();
    room.run(1_s);
    ASSERT_GT((box.rotation() * axis::up).y, 0.99f);
    ASSERT_GT(door.forward().z, 0.99f);

    ASSERT_NO_FATAL_FAILURE(walkThrough(room));
    // The box's own up axis has y = 1 when it stands and 0 when it lies on a side.
    EXPECT_NEAR((box.rotation() * axis::up).y, 0, 0.05f);
    EXPECT_GT(door.forward().x, 0.7f);
    EXPECT_TRUE(isNear(hinge(), hingeAtFirst, 0.05f));
    EXPECT_NEAR(room.pilot.feet().y, Room::stairHead.y, 0.15f);
}

TEST(ProvingRoom, TheFigureGoesRoundTheChestAndIsHeardWhereSheIs) {
    ProvingRoom room;
    AudioDevice ears(room, AudioDevice::Output::memory);
    const SceneObject& figure = *room.parts().figure;
    const Bounds chest = Bounds::around(Room::chestFoot, Room::chestSize).grown(0.3f);
    const auto isEastOf = [&](float x) {
        // x is copied, since the parameter is gone by the time the returned condition runs.
        return [&, x] {
            EXPECT_FALSE(chest.contains(figure.position()));
            return figure.position().x > x;
        };
    };
    const Vec2 throughTheFloor = loudestUntil(room, ears, isEastOf(14));

    ASSERT_NO_FATAL_FAILURE(walkThrough(room));
    ASSERT_TRUE(room.pilot.walkTo({10, 6, 8}) && room.pilot.lookAt({10, 8.5f, 0}));
    loudestUntil(room, ears, [&] { return figure.position().x < 5.6f; });
    const Vec2 inTheWest = loudestUntil(room, ears, isEastOf(9));
    // Its peak is thrown away, so that her passing close by him counts for neither side.
    loudestUntil(room, ears, isEastOf(11.5f));
    const Vec2 inTheEast = loudestUntil(room, ears, isEastOf(14.4f));

    // He faces south, so the west is on his right.
    EXPECT_GT(inTheWest.y, 1.3f * inTheWest.x);
    EXPECT_GT(inTheEast.x, 1.3f * inTheEast.y);
    EXPECT_GT(glm::length(throughTheFloor), 0.01f);
    EXPECT_LT(glm::length(throughTheFloor), 0.6f * glm::length(inTheWest));
}

TEST(ProvingRoom, TheChestCastsAShadowThatBounceLightFills) {
    Display display({.size = {320, 180}, .offscreen = true});
    ProvingRoom room;
    Renderer renderer(room, display);
    const auto brightnessOf = [&](Vec3 floor) {
        EXPECT_TRUE(room.pilot.lookAt(floor));
        renderer.drawScene();
        return int(renderer.readPicture().at(160, 90).g);
    };
    ASSERT_NO_FATAL_FAILURE(walkThrough(room));
    // Her body or shadow could otherwise fall on the floor being measured.
    room.parts().figure->setActive(false);
    ASSERT_TRUE(room.pilot.walkTo({14, 6, 1}));

    // The chest covers x from 9 to 11 and z from 2.5 to 5.5, so the second point lies 0.7 south of
    // it and the first clear of its east side. With lit = 120, shadowed must be between 31 and 89.
    const int lit = brightnessOf({12.6f, 6, 1.8f}), shadowed = brightnessOf({10, 6, 1.8f});
    EXPECT_LT(shadowed, lit * 3 / 4);
    EXPECT_GT(shadowed, lit / 4);
}

TEST(ProvingRoom, TheSameSeedAndTouchesEndInTheSameState) {
    const auto play = [](std::uint64_t seed) {
        ProvingRoom room(seed);
        walkThrough(room);
        return room.scene().stateDigest();
    };
    const std::uint64_t first = play(7);
    EXPECT_EQ(play(7), first);
    // Without this, a digest that took no notice of the state would pass too.
    EXPECT_NE(play(8), first);
}

}  // namespace
