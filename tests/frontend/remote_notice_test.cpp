#include "frontend/remote_notice.h"

#include <atomic>

#include "front_end.h"
#include "frontend/addresses.h"
#include "support/loopback_server.h"

using namespace frontend;
using namespace std::chrono_literals;

namespace {

void launch(FrontEnd& game, const LoopbackServer& server) {
    game.shared<Addresses>().url = server.url();
    game.openScene("Splash");
}

/// Runs frames that take no game time, until a fetch that was sent after the game's own has ended too.
void awaitFetches(FrontEnd& game, const LoopbackServer& server) {
    const auto last = game.host().web.fetch(server.url());
    for (int framesAfter = 0; framesAfter < 10; framesAfter += last->done) {
        game.advance(0);
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace

TEST(RemoteNotice, ReadsTheControlNumberAndTheLinkFromAnyAnswer) {
    const auto page = [](const std::string& body) { return LoopbackServer::page(body); };
    const std::string link = "https://example.org/rate", whole = page("control2int LinkBegin" + link + "LinkIDLast");
    const struct {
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
        if (test.answer.empty()) game.host().web.timeLimit = 100ms;
        launch(game, server);
        awaitFetches(game, server);
        EXPECT_EQ(game.shared<DURL::Shared>().val, test.number);
        EXPECT_EQ(game.shows("Notice"), test.number > 1);
        game.tap("NoticeButton");
        EXPECT_EQ(game.opened, test.opens);
    }
}

TEST(RemoteNotice, ALateAnswerStallsNothingAndThenBlocksTheMenu) {
    std::atomic<bool> ready = false;
    const LoopbackServer server([&](const std::string&) {
        ready.wait(false);
        return LoopbackServer::page("control5int");
    });
    FrontEnd game;
    game.host().web.timeLimit = 5min;
    launch(game, server);
    game.run(11_s);
    EXPECT_TRUE(game.shows("PlayButton") && !game.shows("Notice"));

    ready = true;
    ready.notify_all();
    awaitFetches(game, server);
    game.tap("PlayButton");
    game.tap("HelpButton");
    EXPECT_TRUE(game.shows("Notice") && game.shows("PlayButton") && !game.shows("HelpMenu"));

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
    EXPECT_EQ(game.log().traces(), Lines(6, "Error. Check internet connection!"));
    awaitFetches(game, server);
    game.tap("OfflineButton");
    game.online = serving = true;
    game.run(3_s);
    EXPECT_TRUE(game.shows("Offline"));

    game.tap("OfflineButton");
    awaitFetches(game, server);
    game.run(1.8_s);
    EXPECT_TRUE(game.shows("Offline"));
    game.run(0.3_s);
    EXPECT_TRUE(game.shows("Notice") && !game.shows("Offline"));
}
