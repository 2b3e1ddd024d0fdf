/*
 * Drives buttons, toggles, sliders, dropdowns and a look pad with simulated fingers and checks
 * what they report. A touch belongs to the control on which it began until it lifts, and most
 * checks turn on that: sliding on or off, fingers used side by side, or a control hidden while
 * held. Positions are in pixels from the bottom left of a screen of 1280 by 720, except in a Gui,
 * which counts from the top. Listeners are told only when a value really changes.
 */
#include "platform/ui/dropdown.h"
#include "platform/ui/look_pad.h"
#include "platform/ui/screen_texture.h"
#include "platform/ui/slider.h"
#include "ui/screen.h"

TEST(Button, ClicksOnlyForAFingerThatGoesDownAndLiftsOnIt) {
    Screen screen;
    // Buttons have to work while the game is paused.
    screen.clock().setTimeScale(0);
    Button& button = screen.box({100, 100}).add<Button>();
    // A picture created later lies over the button but must not take its touches.
    screen.scene().create("blood").add<Image>();
    int clicks = 0;
    // A listener that throws must not keep the next one from being called.
    button.onClick([] { throw Fault("broken"); });
    button.onClick([&] { ++clicks; });

    // One finger leaves the button before it lifts and one comes from outside; neither is a click.
    screen.drag({100, 100}, {300, 100});
    screen.drag({300, 100}, {100, 100});
    EXPECT_EQ(clicks, 0);
    screen.tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(screen.takeFaults().size(), 1u);

    button.setInteractable(false);
    screen.tap({100, 100});
    button.setInteractable(true);
    // Unlike the picture, a shield does stop the touches for what lies under it.
    screen.scene().create("menu").add<TouchShield>();
    screen.tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST(HoldButton, IsReleasedOnceWhenHiddenAndLooksPressedUntilThen) {
    Screen screen;
    SceneObject& object = screen.box({100, 100});
    object.add<Image>();
    object.add<HoldButton>();
    const auto& told = object.add<PointerCounter>();
    screen.input().fingerDown(0, {100, 100});
    screen.frame();
    // A second touch while the first is held must count neither as another press nor as the
    // release.
    screen.tap({100, 100});
    // The finger slides off but stays down, so the button is still held.
    screen.input().fingerMove(0, {900, 100});
    screen.frame();
    EXPECT_EQ(told.downs, 1);
    EXPECT_EQ(told.ups, 0);
    EXPECT_NE(screen.quads().at(0).tint, Rgba8(255));

    // Hiding the button while it is held has to release it, or whatever it drives would never
    // stop.
    object.setActive(false);
    screen.frame();
    EXPECT_EQ(told.ups, 1);
    object.setActive(true);
    // The real lift comes after the button was already released and must not be told again.
    screen.input().fingerUp(0);
    screen.run(0.1_s);
    EXPECT_EQ(told.ups, 1);
    EXPECT_EQ(screen.quads().at(0).tint, Rgba8(255));

    screen.input().fingerDown(0, {100, 100});
    screen.frame();
    object.destroy();
    screen.run(0.1_s);
    // The finger is still down, but its owner is gone, so the touch must not point to it.
    EXPECT_EQ(screen.ui().ownerOf(screen.input().touches()[0]), nullptr);
}

TEST(Controls, TellOfRealChangesOnly) {
    Screen screen;
    SceneObject& box = screen.box({100, 100});
    Image& tick = box.add<Image>();
    Toggle& toggle = box.add<Toggle>(tick);
    Slider& slider = screen.box({600, 100}, {220, 20}).add<Slider>(0.0f, 10.0f, 0.0f);
    std::vector<float> heard;
    toggle.onChange([&](bool on) {
        heard.push_back(on);
        // Sets the value it was just told of. If that counted as a change, the listener would call
        // itself without end.
        toggle.setOn(on);
    });
    slider.onChange([&](float value) { heard.push_back(value); });

    toggle.setOn(false);
    // Held to the lower limit of 0, which is the value already, so nothing is told.
    slider.setValue(-3);
    EXPECT_FALSE(tick.enabled());
    screen.tap({100, 100});
    screen.drag({600, 100}, {1200, 400});
    EXPECT_TRUE(tick.enabled());
    // The toggle gives 1. The slider gives 5 when touched in its middle and 10 at its end, though
    // the finger has by then left it upwards.
    EXPECT_EQ(heard, (std::vector<float>{1, 5, 10}));
}

TEST(Dropdown, OpensOverOtherControlsAndPicksOrCloses) {
    Screen screen;
    auto& dropdown = screen.box({300, 500}, {200, 50}).add<Dropdown>(std::vector<std::string>{"a", "b", "c"}, 1);
    // Lies under the open list and under the point (50, 200), so a touch that went through would
    // switch it on.
    const Toggle& under = screen.box({300, 300}, {600, 300}).add<Toggle>();
    std::vector<int> heard;
    dropdown.onChange([&](int index) { heard.push_back(index); });

    // In turn the entry already chosen, a place outside the list, and a new entry. Each closes the
    // list, but only the last is a change.
    for (const Vec2 second : {dropdown.entryRect(1).centre(), Vec2(50, 200), dropdown.entryRect(2).centre()}) {
        screen.tap({300, 500});
        EXPECT_TRUE(dropdown.isOpen());
        screen.tap(second);
        EXPECT_FALSE(dropdown.isOpen());
        EXPECT_FALSE(under.isOn());
    }
    EXPECT_EQ(heard, std::vector{2});
}

TEST(Gui, ASliderIsPlacedFromTheTopAndFollowsOnlyItsOwnFinger) {
    struct Options : ScriptComponent {
        float value = 150;
        void onGui(Gui& gui) override { value = gui.horizontalSlider({100, 0, 220, 20}, value, 10, 600); }
    };
    Screen screen;
    const auto& options = screen.scene().create("options").add<Options>();
    screen.frame();
    // Starts where the slider would be if y were counted from the bottom, then slides onto it; a
    // finger that began elsewhere must not move it.
    screen.drag({210, 10}, {210, 710});
    EXPECT_EQ(options.value, 150);
    screen.tap({210, 710});
    // x = 210 is the middle of the slider, so the value is halfway from 10 to 600.
    EXPECT_FLOAT_EQ(options.value, 305);
    screen.drag({210, 710}, {0, 300});
    // The drag before took the value to its lower limit; this touch is outside and must leave it
    // there.
    screen.tap({900, 300});
    EXPECT_FLOAT_EQ(options.value, 10);
}

TEST(LookPad, TurnsAsFarAtAnyFrameRateWhileOtherFingersWalkAndPress) {
    for (const int frames : {30, 144}) {
        Screen screen;
        screen.frameLength = 1.0f / float(frames);
        auto& knob = screen.box({200, 200}).add<ScreenTexture>();
        knob.setTakesTouches(true);
        const auto& button = screen.box({1000, 200}).add<HoldButton>();
        const auto& pad = screen.scene().create("pad").add<LookPad>();
        Input& input = screen.input();
        // Finger 0 lands on the pad, 1 on the knob and 2 on the button; each stays with its own
        // for the whole test.
        input.fingerDown(0, {0, 200});
        input.fingerDown(1, {200, 200});
        input.fingerDown(2, {1000, 200});
        screen.frame();

        Vec2 degrees(0);
        for (int i = 1; i <= 2 * frames; ++i) {
            // The finger crosses the screen in the first second and rests in the next. An axis
            // that did not fall to 0 at rest would push the sum past 240.
            const float across = 1280 * std::min(float(i) / float(frames), 1.0f);
            // Only the other two fingers move upwards, so any vertical turn would have come from
            // them.
            for (int finger = 0; finger < 3; ++finger) input.fingerMove(finger, {across, 200 + finger * i});
            screen.frame();
            // Adds up the turn as a camera script would, by axis, speed and frame time; the sum
            // must be the same for 30 and 144 frames a second.
            degrees += Vec2(pad.axis("Horizontal"), pad.axis("Vertical")) * 750.0f * screen.frameLength;
        }
        EXPECT_NEAR(degrees.x, 240, 0.1);
        EXPECT_EQ(degrees.y, 0);
        EXPECT_TRUE(button.isPressed());
        EXPECT_FALSE(knob.mayUse(input.touches()[0]));
        EXPECT_TRUE(knob.mayUse(input.touches()[1]));
        EXPECT_THROW(pad.axis("Sideways"), Fault);
    }
}
