/*
 * Pushes real SDL events into the queue and checks what SdlEvents makes of them for the input and
 * the stage. Control takes the same path each time: SDL_PushEvent, then pump(), then a frame where
 * the effect depends on one. The window is created first and offscreen, and its size turns finger
 * positions into pixels. The two window tests empty the queue beforehand, because creating a
 * window can leave events of its own there.
 */
#include "platform/input/sdl_events.h"

#include <SDL2/SDL.h>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "support/stage.h"

TEST(SdlEvents, FeedsFingersKeysTiltFocusAndQuit) {
    const Display window({.size = {1280, 720}, .offscreen = true});
    Stage stage;
    SdlEvents events(stage);
    const Input& input = stage.input();
    const auto send = [&](SDL_Event event) {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        events.pump();
        stage.frame();
    };

    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = -5, .x = 0.25f, .y = 0.25f}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = 1, .state = SDL_PRESSED}});
    ASSERT_EQ(input.touchCount(), 1) << "the click that SDL makes out of a finger is no second touch";
    // SDL gives fingers as fractions of the window, with y running down. 0.25 of 1280 is 320, and
    // 720 - 0.25 * 720 is 540, since y runs up here.
    EXPECT_EQ(input.touches()[0].position, Vec2(320, 540));
    EXPECT_TRUE(input.isPlayedByTouch());

    send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_W}}});
    EXPECT_TRUE(input.isHeld(Key::w));
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // No key-up event was sent: losing the focus alone lets go of the key.
    EXPECT_FALSE(input.isHeld(Key::w));

    EXPECT_EQ(input.acceleration(), Vec3(0));
    send({.sensor = {.type = SDL_SENSORUPDATE, .data = {0, 0, SDL_STANDARD_GRAVITY}}});
    // One standard gravity along z becomes -1, so the reading is scaled to units of gravity and
    // its sign is turned round.
    EXPECT_TRUE(isNear(input.acceleration(), {0, 0, -1}));

    send({.type = SDL_QUIT});
    EXPECT_TRUE(stage.isQuitting());
}

TEST(SdlEvents, SendTheApplicationToTheBackgroundWhileTheWindowHasLostTheFocusOrCannotBeSeen) {
    const Display window({.size = {1280, 720}, .offscreen = true});
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // After each event, whether the application stands still.
    const std::vector<std::pair<SDL_WindowEventID, bool>> cases[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_FOCUS_LOST, false}},  // never told of the focus
        {{SDL_WINDOWEVENT_FOCUS_GAINED, false},
         {SDL_WINDOWEVENT_FOCUS_LOST, true},
         {SDL_WINDOWEVENT_FOCUS_GAINED, false}},
        {{SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_RESTORED, false}},
        {{SDL_WINDOWEVENT_HIDDEN, true}, {SDL_WINDOWEVENT_SHOWN, false}},
        {{SDL_WINDOWEVENT_FOCUS_GAINED, false},
         {SDL_WINDOWEVENT_MINIMIZED, true},
         {SDL_WINDOWEVENT_FOCUS_LOST, true},
         {SDL_WINDOWEVENT_RESTORED, true},
         {SDL_WINDOWEVENT_FOCUS_GAINED, false}},
        {{SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_MAXIMIZED, false}},
    };
    for (const auto& events : cases) {
        // A new stage and feed for each case, since the feed remembers whether it ever had the
        // focus.
        Stage stage;
        SdlEvents feed(stage);
        for (const auto& [event, away] : events) {
            SDL_Event sent{.window = {.type = SDL_WINDOWEVENT, .event = Uint8(event)}};
            ASSERT_EQ(SDL_PushEvent(&sent), 1) << SDL_GetError();
            feed.pump();
            // Counted before the frame, so the difference is 0 if the frame stood still and 1 if
            // it ran.
            const std::uint64_t frames = stage.clock().frameCount();
            stage.frame();
            EXPECT_EQ(stage.input().isInBackground(), away) << event;
            EXPECT_EQ(stage.clock().frameCount() - frames, away ? 0u : 1u) << event;
        }
    }
}

TEST(SdlEvents, TellOnceThatTheWindowWantsItsPictureAgainAfterItWasUncovered) {
    const Display window({.size = {1280, 720}, .offscreen = true});
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Stage stage;
    SdlEvents events(stage);
    const auto send = [&](std::initializer_list<SDL_WindowEventID> sent) {
        for (const SDL_WindowEventID event : sent) {
            SDL_Event windowEvent{.window = {.type = SDL_WINDOWEVENT, .event = Uint8(event)}};
            EXPECT_EQ(SDL_PushEvent(&windowEvent), 1) << SDL_GetError();
        }
        events.pump();
    };
    // Losing the focus or moving does not ask for a new picture.
    send({SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MOVED});
    EXPECT_FALSE(events.takeExposed());
    send({SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_EXPOSED});
    EXPECT_TRUE(events.takeExposed());
    // Two expose events were pumped together, yet the first take clears them both.
    EXPECT_FALSE(events.takeExposed());
}
