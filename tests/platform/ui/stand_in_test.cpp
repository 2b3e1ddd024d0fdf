/*
 * Checks how keys and the mouse stand in for fingers on the screen's controls. Hud adds a look pad
 * and makes buttons bound to a key, with a counter on the same object. The tests feed raw input,
 * step frames, and compare the counters or the touches that come out of it.
 */
#include "platform/ui/look_pad.h"
#include "platform/ui/screen_texture.h"
#include "ui/screen.h"

namespace {

struct Hud : Screen {
    LookPad& pad = scene().create("pad").add<LookPad>();

    PointerCounter& button(Vec2 centre, Key key, KeyBinding::Press press = KeyBinding::Press::tap) {
        SceneObject& object = box(centre);
        object.add<HoldButton>();
        object.add<KeyBinding>(key, press);
        return object.add<PointerCounter>();
    }
};

}  // namespace

TEST(StandIn, AKeyPressesTheFirstOfItsControlsThatShows) {
    Hud hud;
    auto &use = hud.button({100, 100}, Key::e), &take = hud.button({300, 100}, Key::e);
    // With the first button hidden the key reaches the second. Shown again, the first takes the
    // next press, so each ends with one. The unbound Q and the press under the shield add nothing.
    use.self().setActive(false);
    hud.strike(Key::e);
    use.self().setActive(true);
    hud.strike(Key::e);
    hud.strike(Key::q);
    hud.scene().create("cover").add<TouchShield>();
    hud.strike(Key::e);
    EXPECT_EQ((std::array{use.downs, use.ups, take.downs, take.ups}), (std::array{1, 1, 1, 1}));
}

TEST(StandIn, AHeldKeyHoldsItsControlWheneverThatShows) {
    Hud hud;
    auto& hold = hud.button({100, 100}, Key::e, KeyBinding::Press::hold);
    const auto expectAfterAWhile = [&](int downs, int ups) {
        hud.run(0.2_s);
        EXPECT_EQ(std::pair(hold.downs, hold.ups), std::pair(downs, ups));
    };
    hud.input().keyDown(Key::e);
    expectAfterAWhile(1, 0);
    // The key stays down from here to the release below. Hiding the button must send the missing
    // up, and showing it again a second down, though no key event comes.
    hold.self().setActive(false);
    expectAfterAWhile(1, 1);
    EXPECT_EQ(hud.input().touchCount(), 0);
    hold.self().setActive(true);
    expectAfterAWhile(2, 1);
    hud.input().keyUp(Key::e);
    expectAfterAWhile(2, 2);
}

TEST(StandIn, TheCapturedMouseLooksAndTapsAtTheCrosshairUnlessSomethingFires) {
    Hud hud;
    hud.input().mouseMoveBy({100, 0});
    hud.frame();
    EXPECT_NEAR(hud.pad.axis("Horizontal") * 750 * hud.frameLength, 12, 0.01);

    // With no control bound to the mouse button, the click becomes a touch at the crosshair.
    hud.strike(Key::leftMouse);
    EXPECT_EQ(hud.pad.axis("Horizontal"), 0);
    ASSERT_EQ(hud.input().touchCount(), 1);
    EXPECT_EQ(hud.input().touches()[0].position, Vec2(640, 360));

    const auto& fire = hud.button({100, 100}, Key::leftMouse);
    hud.strike(Key::leftMouse);
    EXPECT_EQ(fire.downs, 1);
    // One touch, not two: a click that presses the bound button does not also tap the crosshair.
    EXPECT_EQ(hud.input().touchCount(), 1);
}

TEST(StandIn, TheMouseIsFreedByAMenuByLostFocusAndByARealFinger) {
    Hud hud;
    const auto &fire = hud.button({100, 100}, Key::leftMouse), &close = hud.button({300, 100}, Key::escape);
    EXPECT_TRUE(hud.ui().capturesMouse());

    MenuPanel& menu = hud.scene().create("menu").add<MenuPanel>();
    EXPECT_FALSE(hud.ui().capturesMouse());
    // The pointer rests on the close button, so the freed mouse presses what lies under it and not
    // the button its key is bound to.
    hud.input().mouseMoveTo({300, 100});
    hud.strike(Key::leftMouse);
    EXPECT_EQ(std::pair(fire.ups, close.ups), std::pair(0, 1));
    menu.self().setActive(false);

    hud.input().setFocus(false);
    EXPECT_FALSE(hud.ui().capturesMouse());
    hud.input().setFocus(true);
    EXPECT_TRUE(hud.ui().capturesMouse());

    EXPECT_FALSE(hud.quads().empty());
    hud.tap({600, 600});
    EXPECT_FALSE(hud.ui().capturesMouse());
    EXPECT_TRUE(hud.quads().empty()) << "the keys' names are gone";
}

TEST(StandIn, DrummedKeysDragTheKnobAtOnceButNeverTapItTwice) {
    Hud hud;
    SceneObject& stick = hud.box({200, 200});
    const auto& knob = stick.add<ScreenTexture>();
    stick.add<StickKeys>();
    Input& input = hud.input();
    const auto pull = [&] { return input.touchCount() > 0 ? input.touches()[0].position - Vec2(200) : Vec2(0); };

    double lastDown = -1;
    for (int i = 0; i < 120; ++i) {
        // Down for three frames, up for five: fifteen presses in 120 frames, far quicker than the
        // 0.3 seconds that must part one new touch from the next.
        const bool pushed = i % 8 < 3;
        pushed ? input.keyDown(Key::w) : input.keyUp(Key::w);
        hud.frame();
        for (const Touch& touch : input.touches()) {
            EXPECT_EQ(hud.ui().ownerOf(touch), &knob);
            EXPECT_EQ(touch.tapCount, 1);
            if (touch.phase != TouchPhase::began) continue;
            EXPECT_GT(hud.clock().gameTime() - std::exchange(lastDown, hud.clock().gameTime()), 0.3);
        }
        // A touch that is just ending is passed over. In other frames the knob must follow the key
        // at once, and no touch counts as no pull.
        if (input.touchCount() == 0 || !input.touches()[0].isOver()) {
            EXPECT_EQ(pull().y > 45, pushed) << i;
        }
    }

    input.keyDown(Key::s);
    input.keyDown(Key::a);
    hud.run(0.1_s);
    EXPECT_LT(pull().x, -45);
    // Back and left together pull further back than sideways.
    EXPECT_LT(pull().y, pull().x);
    stick.setActive(false);
    hud.run(0.1_s);
    EXPECT_EQ(input.touchCount(), 0);
}
