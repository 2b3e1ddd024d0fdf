/*
 * Walks the player out of the box room, follows the sign from its appearance until it has slid
 * away, and then repeats the walk to see that it stays hidden. The steps share one game and depend
 * on their order.
 */
#include "platform/ui/graphic.h"
#include "playing/game.h"
#include "scenes/house/plan/openings.h"

namespace {

using scenes::opening;
using scenes::RoomId;
using scenes::Way;

TEST(GetOutSign, HisFirstStepOutOfTheBoxRoomBringsTheThoughtOnceAndItSlidesAwayAfterThreeSeconds) {
    Game game;
    const SceneObject& texts = *game.parts().hud.texts;
    const SceneObject& sign = *texts.findDescendant("NeedToGetOutText");
    const Text& words = sign.get<Text>();
    EXPECT_EQ(words.text(), "I have to get out of here.");
    const Vec3 corridor = opening(Way::boxRoomDoor).faceIn(RoomId::corridor).apply({0, 0, 1.5f});
    const Vec3 boxRoom = opening(Way::boxRoomDoor).faceIn(RoomId::boxRoom).apply({0, 0, 2.5f});

    ASSERT_TRUE(game.pilot.walkTo(boxRoom));
    EXPECT_FALSE(sign.isActive()) << "not while he is still in his room";
    ASSERT_TRUE(game.pilot.walkTo(corridor));
    ASSERT_TRUE(sign.isActive());
    const float shown = words.rect().centre().y;
    float lowest = shown;
    // Serves as the condition for runUntil, so it samples the sign as time passes; a hidden sign
    // no longer counts towards the lowest point.
    const auto slide = [&] {
        if (sign.isActive()) lowest = std::min(lowest, words.rect().centre().y);
        return !sign.isActive();
    };
    // The sign came up during the walk, so part of its three seconds is already spent here.
    EXPECT_FALSE(game.runUntil(slide, 2_s));
    EXPECT_TRUE(game.runUntil(slide, 1.1_s));

    // It drifted down as it showed, between the hints below it and the name of what he looks at above.
    EXPECT_LT(lowest, shown);
    const Rect hint = texts.findDescendant("NeedhammerText")->get<Text>().rect();
    const Rect label = texts.findDescendant("hammer_label")->get<Text>().rect();
    // Heights grow upwards: y is a rectangle's lower edge and y plus height its upper one.
    EXPECT_GT(lowest, hint.y + hint.height);
    EXPECT_LT(shown + words.rect().height / 2, label.y);

    ASSERT_TRUE(game.pilot.walkTo(boxRoom));
    ASSERT_TRUE(game.pilot.walkTo(corridor));
    game.run(0.5_s);
    EXPECT_FALSE(sign.isActive()) << "once a visit";
}

}  // namespace
