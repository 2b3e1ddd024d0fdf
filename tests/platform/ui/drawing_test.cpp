/*
 * Checks the interface's layout and the list of quads it gives out for drawing, without looking at
 * pixels. Rectangles are placed from anchors within their parents and scaled with the screen, then
 * images and texts turn them into quads with an area, a part of the texture and a tint. The tests
 * read these quads to learn the order of drawing, slicing, fading and line breaks. Areas are
 * counted from the bottom left, texture coordinates from the top.
 */
#include <set>

#include "platform/ui/screen_texture.h"
#include "ui/screen.h"

TEST(Layout, KeepsToTheEdgesAndScalesUniformly) {
    Screen screen;
    SceneObject& corner = screen.scene().create("corner");
    corner.add<UiRect>(Placement{.anchor = anchor::topRight, .offset = {-20, -20}, .size = {200, 100}});
    SceneObject& inner = corner.addChild("inner");
    inner.add<UiRect>(Placement{.anchor = anchor::left, .size = {40, -20}, .stretch = {0, 1}});
    const Image& image = inner.add<Image>();

    // At 1280 by 720 the corner spans x from 1060 to 1260 and y from 600 to 700; inner takes its
    // left 40 and its height less 20, centred. At 3360 by 1440 all lengths double, by the height;
    // at 640 by 480 they halve, by the width.
    const std::pair<glm::ivec2, Rect> cases[] = {
        {{1280, 720}, {1060, 610, 40, 80}},
        {{3360, 1440}, {2920, 1220, 80, 160}},
        {{640, 480}, {530, 425, 20, 40}},
        // Narrower than 4:3, as a 4:3 screen of the same width or height would be.
        {{720, 720}, {555, 637.5f, 30, 60}},
        {{720, 1280}, {555, 1197.5f, 30, 60}}};
    for (const auto& [size, expected] : cases) {
        screen.input().setScreenSize(size);
        EXPECT_EQ(image.rect(), expected) << size.x;
    }
}

TEST(Drawing, FollowsTheTreeAndTheOrderAndLeavesOutWhatCannotBeSeen) {
    Screen screen;
    const auto paint = [](SceneObject& object, int red) -> Image& {
        // The red value serves as a number by which the quad is known again in the list.
        return object.add<Image>(Sprite(), Color(float(red) / 255, 0, 0, 1));
    };
    SceneObject &raised = screen.scene().create("raised"), &first = screen.scene().create("first");
    // Created first but given a higher order, so its child has to come last.
    raised.add<UiRect>(Placement{.stretch = {1, 1}, .order = 1});
    paint(raised.addChild("child"), 4);
    paint(screen.scene().create("second"), 3);
    paint(first.addChild("child"), 2);
    // Painted after its child, yet drawn before it, because a parent comes before its children.
    paint(first, 1);
    paint(first, 9).setOpacity(0);
    paint(first, 9).setEnabled(false);
    first.setActive(false);
    // Going off and on must not move the object to the end of the order.
    first.setActive(true);

    std::vector<int> reds;
    for (const auto& quad : screen.quads()) reds.push_back(quad.tint.r);
    EXPECT_EQ(reds, (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(screen.ui().drawList().batches.size(), 1u);
}

TEST(Image, IsSlicedAndFilledFromTheLeft) {
    Screen screen;
    // The border is a quarter of the texture and 10 pixels on the screen, which gives nine quads:
    // corners, edges and middle.
    Image& image = screen.box({100, 50}, {200, 100}).add<Image>(Sprite(nullptr, 0.25f, 10));
    ASSERT_EQ(screen.quads().size(), 9u);
    EXPECT_EQ(screen.quads()[0].area, (Rect{0, 0, 10, 10}));
    // The first quad is the bottom left corner, and as v runs from the top its part of the texture
    // starts at 0.75.
    EXPECT_EQ(screen.quads()[0].source, (Rect{0, 0.75f, 0.25f, 0.25f}));

    image.setSprite({});
    image.setFillAmount(0.25f);
    ASSERT_EQ(screen.quads().size(), 1u);
    EXPECT_EQ(screen.quads()[0].area, (Rect{0, 0, 50, 100}));
    // The texture is cut off with the area, not squeezed into it.
    EXPECT_EQ(screen.quads()[0].source, (Rect{0, 0, 0.25f, 1}));

    image.setFillAmount(1.2f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.setFillAmount(-1);
    // Held to 0, which draws nothing at all.
    EXPECT_TRUE(screen.quads().empty());
}

TEST(Image, ACrossFadeStepsAtOnceAndReplacesTheLastFromWhereThatWas) {
    Screen screen;
    screen.frameLength = 0.1f;
    Image& image = screen.box({0, 0}).add<Image>();
    image.crossFadeOpacity(0, 1);
    screen.frame();
    // The very next frame already takes a tenth off, with no frame lost at the start.
    EXPECT_NEAR(image.opacity(), 0.9f, 1e-5);
    screen.run(0.4_s);
    image.crossFadeOpacity(1, 0.5f);
    screen.frame();
    // The first fade had reached 0.5; the new one goes from there to 1 in 0.5 s, so 0.1 s brings
    // it to 0.6.
    EXPECT_NEAR(image.opacity(), 0.6f, 1e-5);

    screen.clock().setTimeScale(0);
    screen.run(1_s);
    EXPECT_NEAR(image.opacity(), 0.6f, 1e-5);
    // Runs in real time, so it ends although the game is paused.
    image.crossFadeOpacity(0, 0.5f, Timing::unscaled);
    screen.run(0.6_s);
    EXPECT_EQ(image.opacity(), 0);
    image.crossFadeOpacity(1, 0);
    // A fade of no length is done at once, without waiting for a frame.
    EXPECT_EQ(image.opacity(), 1);
}

TEST(ScreenTexture, HalfAlphaIsFullStrength) {
    Screen screen;
    auto& picture = screen.scene().create("sign").add<ScreenTexture>(Texture::of(TextureData(1, 1)));
    EXPECT_EQ(screen.quads().at(0).tint.a, 255);
    picture.setAlpha(0.1f);
    // Alpha counts double: 0.1 * 2 * 255 = 51.
    EXPECT_EQ(screen.quads().at(0).tint.a, 51);
}

TEST(Text, BreaksIntoLinesAndCountsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t glyphs, lines;
    };
    // Ten characters fit on a line.
    const Case cases[] = {{"", 0, 0},         {"åäö åäöåäö", 9, 1},      {"one two three", 11, 2},
                          {"a\n\nb\n", 2, 2}, {"unbreakables a", 13, 2}, {"\xff\xc3 \xe2\x82\xac", 3, 1}};
    for (const auto& [text, glyphs, lines] : cases) {
        Screen screen;
        // Without a shadow there is one quad for each glyph.
        screen.box({500, 300}).add<Text>(text, TextStyle{.size = 20, .shadow = false});
        std::set<float> rows;
        // Glyphs on one line share their y, so the number of different values is the number of
        // lines with something on them.
        for (const auto& quad : screen.quads()) rows.insert(quad.area.y);
        EXPECT_EQ(screen.quads().size(), glyphs) << text;
        EXPECT_EQ(rows.size(), lines) << text;
    }
}

TEST(Text, IsAlignedInItsRectangle) {
    for (const Vec2 alignment : {anchor::bottomLeft, anchor::centre, anchor::topRight}) {
        Screen screen;
        screen.box({200, 200}, {400, 400}).add<Text>("H", TextStyle{.size = 20, .alignment = alignment});
        // The box spans 0 to 400 both ways, so the alignment times 400 is the point aimed at. The
        // letter lies inside the box, so its centre may be off by about half its size.
        EXPECT_LT(glm::distance(screen.quads().back().area.centre(), alignment * 400.0f), 15);
    }
}
