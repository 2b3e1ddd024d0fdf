/*
 * Plays through the splash, the menu and its options as a user would, by tapping widgets by name
 * and letting frames run, then checks what shows, sounds, is stored or was asked of the host.
 * Reopening the menu within one test builds the scene anew over the same settings, which is how
 * the tests tell a stored choice from one that only the widget remembers. A few tests read the
 * interface's draw list, because whether words are hidden, large enough or in full ink can be seen
 * only in the quads that are drawn.
 */
#include "art/sounds/music.h"
#include "art/sounds/stings.h"
#include "daycycle/ending.h"
#include "daycycle/leaving.h"
#include "front_end.h"
#include "frontend/menu/main_menu.h"
#include "frontend/splash.h"
#include "platform/render/graphics.h"
#include "platform/ui/interface.h"
#include "player/body/look.h"
#include "playing/game.h"
#include "support/scratch_folder.h"

using namespace frontend;

namespace {

/// How much of what lies at `point` under the quads from `first` on still shows through them: 1 where they leave it
/// bare, 0 where they hide it.
float showingThrough(Interface& ui, Vec2 point, std::size_t first) {
    const DrawList& list = ui.drawList();
    float through = 1;
    for (const DrawList::Batch& batch : list.batches) {
        // Quad indices run through the whole list, not through one batch, so a batch that begins
        // before `first` is entered partway and one that ends before it is passed over.
        for (std::size_t i = std::max(first, batch.first); i < batch.first + batch.count; ++i) {
            const DrawList::Quad& quad = list.quads[i];
            if (!quad.area.contains(point)) continue;
            float alpha = float(quad.tint.a) / 255;
            if (batch.texture) {
                const TextureData& data = *batch.texture;
                const Vec2 share = (point - Vec2(quad.area.x, quad.area.y)) / Vec2(quad.area.width, quad.area.height);
                // The source rectangle picks the part of the texture that this quad shows. Its
                // vertical share is turned round because v runs against the screen's y.
                const Vec2 uv(quad.source.x + share.x * quad.source.width,
                              quad.source.y + (1 - share.y) * quad.source.height);
                // The clamp keeps a coordinate of exactly 1 on the last texel: with a size of 64
                // it would otherwise give 64, one past the end.
                const auto texel = [](float at, int size) { return std::clamp(int(at * float(size)), 0, size - 1); };
                alpha *= float(data.at(texel(uv.x, data.width), texel(uv.y, data.height)).a) / 255;
            }
            // Layers multiply: one of alpha 0.5 under one of 0.8 leaves 0.5 * 0.2 = 0.1 of what
            // lies beneath.
            through *= 1 - alpha;
        }
    }
    return through;
}

/// The most that shows through, at points spread over `area`.
float mostShowingThrough(Interface& ui, Rect area, std::size_t first) {
    // Five columns by three rows of points. The largest value is kept, so a single bare spot is
    // enough to fail the caller.
    float most = 0;
    for (float x = 0.1f; x < 1; x += 0.2f) {
        for (float y = 0.25f; y < 1; y += 0.25f) {
            most = std::max(most, showingThrough(ui, {area.x + x * area.width, area.y + y * area.height}, first));
        }
    }
    return most;
}

}  // namespace

TEST(Splash, SoundsSmearsAndGoesOnToTheMenuAtTheStoredQuality) {
    FrontEnd game({{keys::graphics, 2}});
    game.openScene(game.sceneNames().front());
    EXPECT_EQ(game.scene().unsetReferences(), Lines());
    const auto& splash = game.the<splashScreenStart>("Splash");
    const auto smeared = [&] {
        return splash.kelbrin->sprite().texture.name() == splash.kelbrinUtsmetad.texture.name();
    };
    // Gives the game time at which the condition first holds, or -1 if it does not within the
    // limit, which no expected time below is near. Times count from the start of the clock and
    // each wait goes on from where the last one ended, so the calls must stand in the order of the
    // events.
    const auto timeWhen = [&](const std::function<bool()>& condition) {
        return game.runUntil(condition, 6_s) ? game.clock().gameTime() : -1;
    };

    EXPECT_NEAR(timeWhen([&] { return timesSounding(game, art::sounds::splashSting()) == 1; }), 3.4, 0.05);
    EXPECT_EQ(game.graphics().qualityLevel(), 2);
    // The smeared picture is up for only about 0.05 s, so its coming and its going are waited for
    // separately.
    EXPECT_NEAR(timeWhen(smeared), 5.4, 0.06);
    EXPECT_NEAR(timeWhen([&] { return !smeared(); }), 5.45, 0.08);
    EXPECT_NEAR(timeWhen([&] { return game.sceneName() == "Menu"; }), 10.45, 0.1);
    EXPECT_EQ(game.advertising, Lines{"initialise"});
    EXPECT_EQ(game.scene().unsetReferences(), Lines());
    EXPECT_FALSE(game.shows("RemoteNotice") || game.shows("Diagnostics"));
}

TEST(Consent, IsAskedUntilEitherAnswerIsGivenAndAgainOnRequest) {
    for (const char* answer : {"AcceptButton", "RejectButton"}) {
        // An empty list replaces the default that marks consent as answered. Each answer needs its
        // own game, since the first one given is stored and ends the asking.
        FrontEnd game(Stored{});
        game.open("Menu");
        EXPECT_TRUE(game.shows("ConsentMenu") && !game.shows("PlayButton"));
        game.tap(answer);
        EXPECT_EQ(game.settings().get(keys::consentAnswered), 1);
        EXPECT_TRUE(game.shows("PlayButton") && !game.shows("ConsentMenu") && !game.shows("HelpMenu"));

        game.open("Menu");
        EXPECT_FALSE(game.shows("ConsentMenu"));
        game.tap("PrivacyButton");
        EXPECT_TRUE(game.shows("ConsentMenu") && !game.shows("PlayButton"));
    }
}

TEST(Menu, UndoesAPauseAndAMuteAndQuitsThroughTheHost) {
    FrontEnd game;
    // The pause and the mute are set before the menu opens, as a scene left in that state would
    // hand them on, so opening the menu is what has to undo them.
    game.clock().setTimeScale(0);
    game.audio().setPaused(true);
    game.audio().setListenerVolume(0);
    game.open("Menu");
    EXPECT_EQ(game.clock().timeScale(), 1);
    EXPECT_TRUE(!game.audio().isPaused() && game.audio().listenerVolume() == 1);
    game.tap("QuitButton");
    EXPECT_TRUE(game.isQuitting());
}

TEST(Menu, HelpCoversTheButtonsUntilItIsClosed) {
    FrontEnd game;
    game.open("Menu");
    game.tap("HelpButton");
    EXPECT_TRUE(game.shows("HelpMenu") && !game.shows("PlayButton"));
    // The tap goes to where the privacy button lies, though the help covers it, and must be caught
    // by the help.
    game.tap("PrivacyButton");
    EXPECT_FALSE(game.shows("ConsentMenu"));
    game.tap("HelpBackButton");
    EXPECT_TRUE(!game.shows("HelpMenu") && game.shows("PlayButton") && game.shows("HelpButton"));
    EXPECT_FALSE(game.isQuitting()) << "Quit lies under Back";
}

TEST(Menu, HelpHidesTheMenuBehindIt) {
    FrontEnd game;
    game.open("Menu");
    // Both places are measured before the help opens, while the words are in plain view.
    const Rect aside = game.scene().named("MenuButtons").findDescendant("Text")->get<Text>().rect();
    const Rect privacy = game.the<Widget>("PrivacyButton").rect();
    game.tap("HelpButton");
    ASSERT_TRUE(game.shows("HelpMenu") && game.shows("PrivacyButton"));
    const auto& quads = game.ui().drawList().quads;
    // The veil is the first quad that covers exactly the whole screen. What was drawn before it is
    // the menu, so only the quads from it onwards count as cover.
    const auto veil = std::ranges::find(quads, game.ui().screen(), &DrawList::Quad::area);
    ASSERT_NE(veil, quads.end());
    const std::size_t first = std::size_t(veil - quads.begin());
    // Light words under it would stand out by less than one step of the screen's colour.
    EXPECT_LT(mostShowingThrough(game.ui(), aside, first), 1.0f / 255);
    EXPECT_LT(mostShowingThrough(game.ui(), privacy, first), 1.0f / 255);
}

TEST(Menu, InASquareOrUprightWindowTheWordsStayLargeAndAllIsOnTheScreen) {
    // Finds the height of the letters as drawn, which the text's own rectangle would not tell. The
    // margin of one pixel on each side keeps letters that reach slightly past the edge.
    const auto tallestQuadWithin = [](FrontEnd& game, Rect area) {
        float tallest = 0;
        for (const DrawList::Quad& quad : game.ui().drawList().quads) {
            const Rect inside{area.x - 1, area.y - 1, area.width + 2, area.height + 2};
            if (inside.contains({quad.area.x, quad.area.y}) &&
                inside.contains({quad.area.x + quad.area.width, quad.area.y + quad.area.height})) {
                tallest = std::max(tallest, quad.area.height);
            }
        }
        return tallest;
    };
    const auto onScreen = [](FrontEnd& game, std::string_view name) {
        const Rect screen = game.ui().screen(), rect = game.the<Widget>(name).rect();
        return screen.contains({rect.x, rect.y}) && screen.contains({rect.x + rect.width, rect.y + rect.height});
    };
    // Set in the first round, so 1280 by 720 has to stay first in the list; the later sizes are
    // measured against it.
    float reference = 0;
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(720, 720), glm::ivec2(720, 1280)}) {
        SCOPED_TRACE(size.y);
        FrontEnd game;
        // The link buttons appear only if there are addresses, and these must be in place before
        // the menu opens.
        game.shared<Addresses>() = {.infoPageUrl = "https://example.org", .moreGamesUrl = "https://example.org"};
        game.input().setScreenSize(size);
        game.open("Menu");
        // The smallest words of the menu, which a 4:3 screen of the same width shows at three quarters of their size.
        const Rect aside = game.scene().named("MenuButtons").findDescendant("Text")->get<Text>().rect();
        const float letters = tallestQuadWithin(game, aside);
        if (size.x == 1280) reference = letters;
        EXPECT_GE(letters, reference * 0.74f) << letters << " pixels";
        game.frame();  // the trap's button finds the trap in the view
        for (const std::string_view name :
             {"PlayButton", "QuitButton", "InfoButton", "MoreGamesButton", "TrapButton"}) {
            EXPECT_TRUE(onScreen(game, name)) << name;
        }
        game.tap("HelpButton");
        game.frame();
        EXPECT_TRUE(onScreen(game, "HelpBackButton"));
        const Rect help = game.scene().named("HelpMenu").findDescendant("Panel")->get<Image>().rect();
        EXPECT_TRUE(game.ui().screen().contains({help.x, help.y}) &&
                    game.ui().screen().contains({help.x + help.width, help.y + help.height}));
    }
}

TEST(Menu, TheTrapSnapsOnceAndTheHeadTurnsEveryTenSeconds) {
    FrontEnd game;
    game.open("Menu");
    game.tap("TrapButton");
    // The second tap must neither open the trap again nor repeat its sound.
    game.tap("TrapButton");
    EXPECT_TRUE(game.shows("ShutTrap") && !game.shows("OpenTrap"));
    EXPECT_EQ(timesSounding(game, art::sounds::menuBearTrap()), 1);

    const auto& turning = game.the<movHead>("Title");
    // Each round lasts ten seconds and looks in the middle, five seconds from the nearest turn, so
    // the few frames spent on the taps above do not matter.
    for (const Sprite& expected : {turning.headR, turning.headL, turning.headR, turning.headL}) {
        game.run(5_s);
        EXPECT_EQ(turning.head->sprite().texture.name(), expected.texture.name());
        game.run(5_s);
    }
}

TEST(Menu, ShowsOnlyTheLinksThatTheAddressFileGives) {
    const ScratchFolder folder;
    // One file holds the awkward cases: a comment, spaces around key and value, a value with an
    // equals sign of its own, a Windows line end, an address that is not a web one, and a line
    // without a value. Only the first address may come through, and whole.
    ASSERT_TRUE(replaceFile(folder / "addresses.txt",
                            "# ours\n infoPageUrl = https://example.org/?a=b\r\nmoreGamesUrl=file:///bin/sh\nurl\n"));
    FrontEnd game;
    game.shared<Addresses>() = readAddresses(folder.path());
    game.open("Menu");
    EXPECT_FALSE(game.shows("MoreGamesButton"));
    game.tap("InfoButton");
    EXPECT_EQ(game.opened, Lines{"https://example.org/?a=b"});
}

TEST(Menu, LeavesOutALinkTooLongForTheSystemToHandToTheBrowser) {
    // The beginning is 20 characters long, so the whole is exactly as long as allowed. The info
    // address gets one more letter and loses its button, while the other, right at the limit,
    // still opens.
    const std::string longest = "https://example.org/" + std::string(platform::longestWebAddress - 20, 'a');
    const ScratchFolder folder;
    ASSERT_TRUE(replaceFile(folder / "addresses.txt", "infoPageUrl=" + longest + "a\nmoreGamesUrl=" + longest + "\n"));
    FrontEnd game;
    game.shared<Addresses>() = readAddresses(folder.path());
    game.open("Menu");
    EXPECT_FALSE(game.shows("InfoButton"));
    game.tap("MoreGamesButton");
    EXPECT_EQ(game.opened, Lines{longest});
}

TEST(Menu, TripsIntoTheHouseAndBackLeaveOneOfEachThingThatOutlivesAScene) {
    FrontEnd game;
    // Longer frames keep the trips short to compute: a wait of 60 s is at most 1200 frames.
    game.frameLength = 1.0f / 20;
    game.open("Menu");
    // These three kinds outlive a change of scene, so a scene that made its own without regard to
    // the one already there would raise a count with every trip.
    const auto kept = [&] {
        return std::array{game.scene().all<player::saveSensitivityData>(true).size(),
                          game.scene().all<daycycle::gameOverScenes>(true).size(),
                          game.scene().all<daycycle::BetweenScenesValues>(true).size()};
    };
    std::size_t objectsAfterFirst = 0;
    for (int trip = 1; trip <= 3; ++trip) {
        game.tap("PlayButton");
        game.tap("ContinueButton");
        ASSERT_TRUE(game.runUntil([&] { return game.shows("OptionsButton"); }, 60_s)) << trip;
        ASSERT_EQ(game.sceneName(), "Scene") << trip;
        game.tap("OptionsButton");
        game.tap("LeaveButton");
        ASSERT_EQ(game.sceneName(), "Menu") << trip;
        game.run(0.5_s);
        EXPECT_EQ(kept(), (std::array<std::size_t, 3>{1, 1, 1})) << trip;
        // The first trip sets the measure, since it may create what is then kept; from the second
        // on, one object more means that something is piling up.
        if (trip == 1) objectsAfterFirst = game.scene().objects().size();
        EXPECT_EQ(game.scene().objects().size(), objectsAfterFirst) << trip;
    }
}

TEST(Options, EachDifficultyIsStoredAndShownAgain) {
    // The order in the list is not the order of the stored numbers: the top entry is stored as 3,
    // the middle one as 0. The middle one comes last here because it is what a fresh game shows,
    // and choosing it first would change nothing.
    const std::pair<int, int> entryAndStored[] = {{0, 3}, {1, 2}, {3, 1}, {4, 4}, {2, 0}};
    FrontEnd game;
    int shown = 2;
    for (const auto& [entry, stored] : entryAndStored) {
        game.open("Menu");
        game.tap("PlayButton");
        // The exchange hands back the entry chosen in the round before and keeps this round's for
        // the next, so each visit checks that the list was filled from the stored setting.
        EXPECT_EQ(game.the<Dropdown>("Difficulty").index(), std::exchange(shown, entry));
        game.choose("Difficulty", entry);
        EXPECT_EQ(game.settings().get(keys::difficulty), stored);
        EXPECT_EQ(game.settings().get(keys::extremeFog), entry == 0);
    }
}

TEST(Options, ExtremeForcesFogAndLocksWithoutForgettingThePlayersChoice) {
    FrontEnd game;
    game.open("Menu");
    game.tap("PlayButton");
    const auto shown = [&] {
        return std::pair(game.the<Toggle>("DarkerFog").isOn(), game.the<Toggle>("ExtraLocks").isOn());
    };
    const auto stored = [&] {
        return std::pair(game.settings().get(keys::darkerFog), game.settings().get(keys::extraLocks));
    };
    game.tap("DarkerFog");
    game.choose("Difficulty", 0);
    // Under the top difficulty this tap must have no effect. Both switches show as on, yet the
    // stored pair stays at 1 and 0, and the next choice of difficulty brings just that pair back
    // into view.
    game.tap("DarkerFog");
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_EQ(stored(), std::pair(1, 0));
    game.choose("Difficulty", 1);
    EXPECT_EQ(shown(), std::pair(true, false));
    game.tap("DarkerFog");
    game.tap("ExtraLocks");
    EXPECT_EQ(stored(), std::pair(0, 1));
}

TEST(Options, MusicNightmareAndQualityHoldFromTheNextVisitsStart) {
    FrontEnd game;
    const auto playing = [&] { return timesSounding(game, art::sounds::menuTheme()); };
    game.open("Menu");
    game.tap("PlayButton");
    EXPECT_EQ(playing(), 1);
    game.tap("Music");
    game.tap("Nightmare");
    EXPECT_EQ(playing(), 0);
    // Levels 2, 1 and 0 are stored as 2, 0 and 1. The loop ends on level 0, which the list has to
    // show again on the next visit.
    for (const auto& [level, stored] : {std::pair(2, 2), std::pair(1, 0), std::pair(0, 1)}) {
        game.choose("Graphics", level);
        EXPECT_EQ(game.graphics().qualityLevel(), level);
        EXPECT_EQ(game.settings().get(keys::graphics), stored);
    }

    // Opening the menu again shows that the silence comes from the stored choice; the last tap
    // then turns the music back on within the same visit.
    game.open("Menu");
    EXPECT_EQ(playing(), 0);
    game.tap("PlayButton");
    EXPECT_TRUE(game.the<Toggle>("Nightmare").isOn() && isNightmare(game.settings()));
    EXPECT_EQ(game.the<Dropdown>("Graphics").index(), 0);
    game.tap("Music");
    EXPECT_EQ(playing(), 1);
}

TEST(Options, ContinueDrawsTheLoadingScreenAndThenOpensTheHouse) {
    FrontEnd game;
    game.open("Menu");
    game.tap("PlayButton");
    // Done by hand because tap runs two frames after the release, and by then the house would
    // already be open.
    game.input().fingerDown(1, game.the<Button>("ContinueButton").rect().centre());
    game.frame();
    game.input().fingerUp(1);
    bool drawn = false;
    // The loading screen can be caught only from inside the frame: when advance returns, the house
    // has taken the menu's place.
    game.advance(game.frameLength, [&] { drawn = game.shows("LoadingScreen"); });
    EXPECT_TRUE(drawn);
    EXPECT_EQ(game.sceneName(), "Scene");
    EXPECT_EQ(game.advertising, (Lines{"show", "show"}));
}

TEST(Options, AnOpenListLiesOnItsPanelShowsEveryEntryAlikeAndEscClosesIt) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
        SCOPED_TRACE(size.x);
        FrontEnd game;
        game.input().setScreenSize(size);
        game.open("Menu");
        game.tap("PlayButton");
        const Rect panel = game.scene().named("OptionsBackground").findDescendant("Panel")->get<Image>().rect();
        // The theme's colour is turned into bytes so that it can be compared exactly with a quad's
        // tint; an entry drawn paler than the rest has no quad that matches.
        const Rgba8 ink = toBytes(game.ui().theme().ink);
        for (const std::string_view name : {"Difficulty", "Graphics"}) {
            SCOPED_TRACE(name);
            const auto& list = game.the<Dropdown>(name);
            // Opening the list and closing it again, by a tap or by Esc, must leave the choice as
            // it was.
            const int chosen = list.index();
            game.tap(name);
            ASSERT_TRUE(list.isOpen());
            for (int entry = 0; entry < list.count(); ++entry) {
                const Rect row = list.entryRect(entry);
                EXPECT_TRUE(panel.contains({row.x, row.y}) && panel.contains({row.x + row.width, row.y}));
                const auto& quads = game.ui().drawList().quads;
                EXPECT_TRUE(std::ranges::any_of(
                    quads,
                    [&](const DrawList::Quad& quad) { return quad.tint == ink && row.contains(quad.area.centre()); }))
                    << "entry " << entry << " is written in full ink";
            }
            game.tap(name);
            ASSERT_FALSE(list.isOpen());

            game.tap(name);
            // Press and release both arrive before the next frame, so a key struck that briefly
            // still has to be noticed.
            game.input().keyDown(Key::escape);
            game.input().keyUp(Key::escape);
            game.frame();
            game.frame();
            EXPECT_FALSE(list.isOpen()) << "closed by Esc";
            EXPECT_EQ(list.index(), chosen);
            // A failed expectation does not end the test, so a list still open is closed here;
            // otherwise it could catch the taps meant for the next one.
            if (list.isOpen()) game.tap(name);
        }
    }
}
