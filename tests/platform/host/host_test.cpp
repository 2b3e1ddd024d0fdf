/*
 * Runs web fetches against a server on this machine, and checks which links the host opens and
 * which Java calls make it quit. The server takes its replies from answerFor, which has a path for
 * each way a fetch can end. A fetch hands back its state at once and is completed while frames
 * run, so the test has to keep calling frame() until done is set.
 */
#include "platform/host/host.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/stage.h"

namespace {

std::string answerFor(const std::string& path) {
    if (path == "/text") return LoopbackServer::page("hello");
    if (path == "/moved") return LoopbackServer::page("", "302 Found", "Location: /text\r\n");
    if (path == "/to-a-file") return LoopbackServer::page("", "302 Found", "Location: file:///etc/hostname\r\n");
    if (path == "/in-circles") return LoopbackServer::page("", "302 Found", "Location: /in-circles\r\n");
    if (path == "/huge") return LoopbackServer::page(std::string(2'000'000, 'x'));
    // The header promises 100 bytes and the body brings 4, so this answer ends early and must
    // count as an error, not as the text "half".
    if (path == "/cut-off") return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf";
    if (path == "/silent") return "";
    return LoopbackServer::page("no such page", "404 Not Found");
}

TEST(WebFetch, GivesTheWholeBodyOrAnErrorWhileTheFramesGoOn) {
    const LoopbackServer server(answerFor);
    const std::pair<std::string, std::string> cases[] = {
        {server.url("/text"), "hello"}, {server.url("/moved"), "hello"},
        {server.url("/to-a-file"), ""}, {server.url("/in-circles"), ""},
        {server.url("/huge"), ""},      {server.url("/cut-off"), ""},
        {server.url("/missing"), ""},   {server.url("/silent"), ""},
        {"file:///etc/hostname", ""},   {"", ""}};
    for (const auto& [url, body] : cases) {
        Stage stage;
        // This path gets an empty answer, so the time limit is cut to a tenth of a second to keep
        // the wait short.
        if (url.ends_with("silent")) stage.host().web.timeLimit = std::chrono::milliseconds(100);
        const auto fetch = stage.host().web.fetch(url);
        // Even an empty address or a file address is not refused on the spot: its error also
        // arrives through the frames.
        EXPECT_FALSE(fetch->done);
        while (!fetch->done) stage.frame();
        EXPECT_EQ(fetch->text, body) << url;
        // Text and error exclude each other: a case with an expected body must leave the error
        // empty, and a case without one must fill it.
        EXPECT_EQ(fetch->error.empty(), !body.empty()) << url << ": " << fetch->error;
    }
}

TEST(Host, OpensWebAddressesAndNothingElse) {
    Stage stage;
    std::vector<std::string> opened;
    stage.host().browser = [&](const std::string& url) { opened.push_back(url); };
    // The system hands an address to the browser as an argument of a program that it starts, which has a limit.
    const std::string longest = "https://example.org/" + std::string(longestWebAddress - 20, 'a');
    for (const std::string& link :
         std::initializer_list<std::string>{"https://example.org/a?b=c", "HTTP://example.org", "", "http://",
                                            "http:///etc/passwd", "file:///etc/passwd", "javascript:alert(1)", "--help",
                                            "http://a b", "http://a\nb", longest + "a", longest}) {
        stage.host().openLink(link);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=c", "HTTP://example.org", longest));
    EXPECT_THAT(stage.log().warnings(), testing::ElementsAre(testing::HasSubstr("too long")));
}

TEST(Host, TheDesktopQuitsOnOnExitAlone) {
    Stage stage;
    stage.host().javaClass->callStatic("some.Host", "onPause");
    EXPECT_FALSE(stage.isQuitting());
    stage.host().javaClass->callStatic("some.Host", "onExit");
    EXPECT_TRUE(stage.isQuitting());
}

}  // namespace
