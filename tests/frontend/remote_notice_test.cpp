/*
 * Checks how the game fetches a short text from an address, reads a number and a link from it, and
 * blocks play with a notice or an offline panel. A loopback server gives the answers, and the
 * first tests launch the front end from the splash, while the later ones put the same fetcher into
 * the real house through HouseOnline. Fetches run in real time, so the tests wait for them with
 * frames of no game time and then measure the panels' own delays with run. A number above 1 raises
 * the notice, and a lost network raises the offline panel until a retry succeeds.
 */
#include "frontend/remote_notice.h"

#include <atomic>

#include "front_end.h"
#include "frontend/addresses.h"
#include "platform/ui/interface.h"
#include "player/body/look.h"
#include "playing/game.h"
#include "scenes/front/splash_scene.h"
#include "support/loopback_server.h"

using namespace frontend;
using namespace std::chrono_literals;

namespace {

// The address has to be in place before the splash opens, because the splash starts the fetch from
// it.
void launch(FrontEnd& game, const LoopbackServer& server) {
    game.shared<Addresses>().url = server.url();
    game.openScene("Splash");
}

/// Runs frames that take no game time, until a fetch that was sent after the game's own has ended too.
void awaitFetches(FrontEnd& game, const LoopbackServer& server) {
    const auto last = game.host().web.fetch(server.url());
    // Counts only frames after `last` is done, so the game gets ten of them to act on its answer.
    // The sleep gives the fetches real time while the game clock stands still.
    for (int framesAfter = 0; framesAfter < 10; framesAfter += last->done) {
        game.advance(0);
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace

TEST(RemoteNotice, ReadsTheControlNumberAndTheLinkFromAnyAnswer) {
    const auto page = [](const std::string& body) { return LoopbackServer::page(body); };
    // `whole` is a complete HTTP answer, headers included, so that a case can cut it short.
    const std::string link = "https://example.org/rate", whole = page("control2int LinkBegin" + link + "LinkIDLast");
    // The number stands between "control" and the first "int" after it: in "control print 2int"
    // that is already the end of "print", which leaves no number. 2147483648 is one more than 32
    // signed bits hold. A refused link does not take the notice away: the number still counts, but
    // the button opens nothing.
    const struct {
        // The answer is sent as it stands, so a case may break HTTP itself. In "cut off" the
        // number arrives whole and only the last five bytes are missing, yet the result is 0: a
        // partial answer counts as none.
        std::string what, answer;
        int number;
        Lines opens{};
    } cases[] = {
        {"both", whole, 2, {link}},
        {"one", page("control1int"), 1},
        {"negative", page("control-7int"), -7},
        {"signed and spaced", page("int control \n+3 int"), 3},
        {"a word with the end marker in it", page("control print 2int"), 0},
        {"two signs", page("control+-2int"), 0},
        {"beyond 32 bits", page("control2147483648int"), 0},
        {"markers with nothing after them", page("control2int LinkBegin"), 2},
        {"a start marker at the very end", page("control"), 0},
        {"a NUL in the number", page(std::string("control2\0int", 12)), 0},
        {"markers reversed", page("LinkIDLast int 2 control LinkBegin" + link), 0},
        {"a local file", page("control2int LinkBeginfile:///etc/passwdLinkIDLast"), 2},
        {"a command", page("control2int LinkBeginhttp://a $(reboot)LinkIDLast"), 2},
        {"a redirect to a file", LoopbackServer::page("", "302 Found", "Location: file:///etc/passwd\r\n"), 0},
        {"an error page", LoopbackServer::page("no such page", "404 Not Found"), 0},
        {"huge", page("control2int" + std::string(1 << 20, ' ')), 0},
        {"cut off", whole.substr(0, whole.size() - 5), 0},
        {"not HTTP", std::string("\0\xff control2int", 14), 0},
        {"never answered", "", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const LoopbackServer server([&](const std::string&) { return test.answer; });
        FrontEnd game;
        // An empty answer stands for silence, and the fetch then ends only by its time limit. The
        // limit is set before the launch so that it holds for the game's own fetch.
        if (test.answer.empty()) game.host().web.timeLimit = 100ms;
        launch(game, server);
        awaitFetches(game, server);
        EXPECT_EQ(game.shared<DURL::Shared>().val, test.number);
        EXPECT_EQ(game.shows("Notice"), test.number > 1);
        // Tapped in every case, so that those without a notice also prove that no link opens.
        game.tap("NoticeButton");
        EXPECT_EQ(game.opened, test.opens);
    }
}

TEST(RemoteNotice, ALateAnswerStallsNothingAndThenBlocksTheMenu) {
    std::atomic<bool> ready = false;
    const LoopbackServer server([&](const std::string&) {
        // Holds the answer back until the test sets `ready`.
        ready.wait(false);
        return LoopbackServer::page("control5int");
    });
    FrontEnd game;
    // Far longer than the test takes, so that the fetch is still open when the answer is let go.
    game.host().web.timeLimit = 5min;
    launch(game, server);
    game.run(11_s);
    EXPECT_TRUE(game.shows("PlayButton") && !game.shows("Notice"));

    // The value changes before the wake-up, since a waiter that still finds false goes back to
    // sleep.
    ready = true;
    ready.notify_all();
    awaitFetches(game, server);
    // Both taps must come to nothing: the menu is still drawn beneath the notice but no longer
    // takes them.
    game.tap("PlayButton");
    game.tap("HelpButton");
    EXPECT_TRUE(game.shows("Notice") && game.shows("PlayButton") && !game.shows("HelpMenu"));

    // The fetcher outlives the change of scene, and a second visit to the splash must not add
    // another.
    game.open("Splash");
    EXPECT_EQ(game.scene().all<DURL>().size(), 1u);
    EXPECT_TRUE(game.shows("Notice"));
}

TEST(RemoteNotice, TheOfflinePanelStaysUntilARetryFindsTheNetwork) {
    std::atomic<bool> serving = false;
    const LoopbackServer server(
        [&](const std::string&) { return LoopbackServer::page(serving ? "control2int" : "?"); });
    FrontEnd game;
    game.online = false;
    launch(game, server);
    for (int i = 0; i < 10; ++i) game.frame();
    // Ten frames leave exactly six messages, so the message is not traced on every frame.
    EXPECT_EQ(game.log().traces(), Lines(6, "Error. Check internet connection!"));
    awaitFetches(game, server);
    // This retry is made while the network is still gone. The network's return does not lift the
    // panel, however long he waits; it takes a new tap.
    game.tap("OfflineButton");
    game.online = serving = true;
    game.run(3_s);
    EXPECT_TRUE(game.shows("Offline"));

    game.tap("OfflineButton");
    awaitFetches(game, server);
    // The panel goes about two seconds after the tap: still there at 1.8, gone at 2.1. Waiting for
    // the fetches took no game time, so it does not shift these numbers.
    game.run(1.8_s);
    EXPECT_TRUE(game.shows("Offline"));
    game.run(0.3_s);
    EXPECT_TRUE(game.shows("Notice") && !game.shows("Offline"));
}

namespace {

/// The real house, with the fetcher that the splash leaves when the addresses name a remote text, and a network that
/// the test can take away. The text raises no notice until `control` is set above 1.
struct HouseOnline {
    // The server is declared before the game, so it already has its address here, and it is
    // destroyed after the game that fetches from it.
    explicit HouseOnline(const Stored& stored) : game(stored) {
        // Captures this object, so the game asks for the current value of `online` each time.
        game.host().reachability = [this] { return online ? Reachability::localNetwork : Reachability::notReachable; };
        game.add([&](Scene& scene) -> DURL& { return scenes::front::addRemoteNotice(scene, server.url()); });
        game.run(0.1_s);
    }

    bool shows(std::string_view name) { return game.scene().findByName(name) != nullptr; }
    /// For a moment: the panel stays until a retry.
    void loseTheNetwork() {
        online = false;
        game.run(0.1_s);
        online = true;
    }
    /// Whether any of the interface is drawn with that texture.
    bool draws(const Texture& texture) {
        return std::ranges::any_of(game.ui().drawList().batches,
                                   [&](const DrawList::Batch& batch) { return batch.texture == texture; });
    }

    // Atomic, because the server's handler reads it while the test may be changing it.
    std::atomic<int> control = 1;
    LoopbackServer server{
        [this](const std::string&) { return LoopbackServer::page("control" + std::to_string(control) + "int"); }};
    bool online = true;
    Game game;
};

}  // namespace

TEST(RemoteNotice, OfflineWhilePausedTheRetryWaitsInRealTimeAndThePauseWorksAgain) {
    HouseOnline house({{keys::difficulty, int(Difficulty::practice)}});
    Game& game = house.game;
    ASSERT_TRUE(game.pilot.press("OptionsButton"));
    house.loseTheNetwork();
    ASSERT_TRUE(house.shows("Offline") && house.shows("PauseMenu"));

    ASSERT_TRUE(game.pilot.press("OfflineButton"));
    // The time scale is 0 here, so a wait counted in game time would never end. The same two
    // seconds as in the menu must pass in real time.
    game.run(1.8_s);
    EXPECT_TRUE(house.shows("Offline"));
    game.run(0.3_s);
    EXPECT_FALSE(house.shows("Offline"));
    EXPECT_EQ(game.clock().timeScale(), 0) << "the pause still holds the game";

    // Down and up come before the same frame, and the short press must still close the pause.
    game.input().keyDown(Key::escape);
    game.input().keyUp(Key::escape);
    game.run(0.1_s);
    EXPECT_FALSE(house.shows("PauseMenu"));
    EXPECT_EQ(game.clock().timeScale(), 1);
}

TEST(RemoteNotice, TheOfflinePanelCoversThePausesSliderAndKeepsItsFingers) {
    HouseOnline house({{keys::difficulty, int(Difficulty::practice)}});
    Game& game = house.game;
    ASSERT_TRUE(game.pilot.press("OptionsButton"));
    // The bar's texture tells whether the slider is drawn at all, which a search for its object
    // would not show.
    const Texture bar = game.ui().theme().sliderBar.texture;
    EXPECT_TRUE(house.draws(bar));
    const float value = game.parts().player.sensitivity->get<player::saveSensitivityData>().sliderValue;

    house.loseTheNetwork();
    EXPECT_FALSE(house.draws(bar));
    // Across the slider, from its left end to its right.
    game.input().fingerDown(7, {450, 342});
    game.run(0.1_s);
    game.input().fingerMove(7, {830, 342});
    game.run(0.1_s);
    game.input().fingerUp(7);
    game.run(0.1_s);
    EXPECT_EQ(game.parts().player.sensitivity->get<player::saveSensitivityData>().sliderValue, value);
}

TEST(RemoteNotice, WhileAPanelBlocksTheHouseTheHouseStandsStillAndThenGoesOn) {
    HouseOnline house({{keys::difficulty, int(Difficulty::normal)}});
    Game& game = house.game;
    const auto herPlace = [&] { return game.parts().vorma.root->position(); };
    // Returns how far he went, how far she went and how much game time passed during `seconds` of
    // running.
    const auto moved = [&](float seconds) {
        const Vec3 his = game.pilot.feet(), hers = herPlace();
        const double time = game.clock().gameTime();
        game.run(seconds);
        return std::tuple(glm::distance(his, game.pilot.feet()), glm::distance(hers, herPlace()),
                          game.clock().gameTime() - time);
    };
    // Held until the end of the test, so he would walk whenever the house let him.
    game.input().keyDown(Key::w);
    const auto [walked, went, passed] = moved(1);
    ASSERT_GT(walked, 0.5f);
    ASSERT_GT(went, 0.1f) << "she must be about the house for the test to show anything";
    EXPECT_NEAR(passed, 1, 0.02);

    house.loseTheNetwork();
    ASSERT_TRUE(house.shows("Offline"));
    // Exact zeros: not even one frame of movement or game time may slip through.
    EXPECT_EQ(moved(3), std::tuple(0.0f, 0.0f, 0.0));
    EXPECT_EQ(game.clock().timeScale(), 0);

    ASSERT_TRUE(game.pilot.press("OfflineButton"));
    game.run(2.1_s);
    ASSERT_FALSE(house.shows("Offline"));
    const auto [walkedOn, wentOn, passedOn] = moved(1);
    EXPECT_GT(walkedOn, 0.5f);
    EXPECT_GT(wentOn, 0.1f);
    EXPECT_NEAR(passedOn, 1, 0.02);
    game.input().keyUp(Key::w);
}

TEST(RemoteNotice, TheNoticeHoldsTheHouseStillUntilARetryLiftsItAndTheOfflinePanel) {
    HouseOnline house({{keys::difficulty, int(Difficulty::normal)}});
    Game& game = house.game;
    // Frames that take no time, until the fetches of the retry have their answer; then its wait.
    const auto retry = [&] {
        if (!game.pilot.press("OfflineButton")) return false;
        const auto last = game.host().web.fetch(house.server.url());
        for (int framesAfter = 0; framesAfter < 10; framesAfter += last->done) {
            game.advance(0);
            std::this_thread::sleep_for(1ms);
        }
        game.run(2.1_s);
        return true;
    };
    // Set before the network goes, so that the retry's fetch already reads 2.
    house.control = 2;
    house.loseTheNetwork();
    ASSERT_TRUE(retry());
    ASSERT_TRUE(house.shows("Notice") && !house.shows("Offline"));
    const double time = game.clock().gameTime();
    game.run(3_s);
    EXPECT_EQ(game.clock().gameTime(), time) << "the notice alone holds the house";

    // The retry fetches the text anew, and a number no longer above 1 lifts the notice as well.
    house.control = 1;
    house.loseTheNetwork();
    ASSERT_TRUE(house.shows("Notice") && house.shows("Offline"));
    ASSERT_TRUE(retry());
    ASSERT_FALSE(house.shows("Notice") || house.shows("Offline"));
    EXPECT_EQ(game.clock().timeScale(), 1);
    const double gone = game.clock().gameTime();
    // About 2.2 seconds were run since `time` was taken, but the game may count only the last
    // moment, after the panels went.
    EXPECT_LT(gone - time, 0.2) << "held until both went";
    game.run(1_s);
    EXPECT_NEAR(game.clock().gameTime() - gone, 1, 0.02);
}
