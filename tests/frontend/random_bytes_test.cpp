/*
 * Feeds damaged and random text to the reader of the address file and to the reader of the remote
 * notice, and checks rules that hold for any input instead of exact results. What comes out must
 * be empty or a proper web address, and a notice may show only for a number above 1. The
 * generators have fixed seeds, so a failing input comes back on the next run, and SCOPED_TRACE
 * prints it.
 */
#include <random>

#include "front_end.h"
#include "frontend/addresses.h"
#include "frontend/remote_notice.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

using namespace frontend;
using namespace std::chrono_literals;

namespace {

/// Random runs of bytes and of the words that the reader looks for, so that some of them almost make sense.
std::string scrambled(std::mt19937& random, const std::vector<std::string>& words, unsigned most = 11) {
    std::string text;
    for (int piece = int(random() % (most + 1)); piece > 0; --piece) {
        if (random() % 2) {
            text += words[random() % words.size()];
        } else {
            for (int byte = int(random() % 8); byte > 0; --byte) text += char(random() & 0xff);
        }
    }
    return text;
}

TEST(Addresses, AnyBytesGiveWebAddressesOrNothing) {
    const std::string good =
        "infoPageUrl=https://example.org/info\nmoreGamesUrl = http://example.org/more\r\nurl=https://example.org/n\n";
    std::mt19937 random(11);
    // Edge cases by hand: no bytes, a megabyte without a line end, bare carriage returns,
    // addresses with nothing or no host after the scheme, capitals, and a second url of another
    // scheme after a good one. The length 21 is given for the text with a NUL, which would
    // otherwise end at the NUL after 18 characters.
    std::vector<std::string> inputs = {"",
                                       std::string(1 << 20, '='),
                                       std::string(1 << 16, '\r'),
                                       std::string("url=https://a.org/\0x\n", 21),
                                       "url=\n",
                                       "url=https://",
                                       "url=https:///etc\n",
                                       "url=HTTPS://A.ORG/\n",
                                       good + "url=ftp://b.org/\n"};
    for (int time = 0; time < 60; ++time) {
        std::string flipped = good;
        // Flips one to three single bits, so the text stays close to a good one.
        for (int flip = 0; flip < 1 + time % 3; ++flip) flipped[random() % flipped.size()] ^= char(1 << random() % 8);
        inputs.push_back(flipped);
        // A cut at a random place, at least one byte short of the whole.
        inputs.push_back(good.substr(0, random() % good.size()));
        inputs.push_back(
            scrambled(random, {"url", "=", "https://", "http://", "\n", "\r", " ", "infoPageUrl", "x.org"}));
    }
    for (const std::string& bytes : inputs) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 80)));
        const ScratchFolder folder;
        ASSERT_TRUE(replaceFile(folder / "addresses.txt", bytes));
        const Addresses addresses = readAddresses(folder.path());
        // An address must also occur in the input as it stands, so the reader may not repair or
        // complete one.
        for (const std::string* address : {&addresses.infoPageUrl, &addresses.moreGamesUrl, &addresses.url}) {
            EXPECT_TRUE(address->empty() ||
                        (platform::isWebAddress(*address) && bytes.find(*address) != std::string::npos))
                << *address;
        }
        // Damage further down must not cost an address whose own line is whole.
        if (bytes.starts_with("infoPageUrl=https://example.org/info\n")) {
            EXPECT_EQ(addresses.infoPageUrl, "https://example.org/info");
        }
    }
    EXPECT_EQ(readAddresses(ScratchFolder().path()).url, "") << "no file at all";
}

TEST(Addresses, AreReadNoFurtherThanTheFileCanReachAndNeverCutShort) {
    const std::string first = "infoPageUrl=https://example.org/info\n";
    const std::string filler = std::string(longestAddressFile - first.size() - 20, '#') + "\n";
    // The line of the url runs over the end of what is read.
    const std::string bytes =
        first + filler + "url=https://example.org/" + std::string(100, 'n') + "\nmoreGamesUrl=https://example.org/m\n";
    const ScratchFolder folder;
    ASSERT_TRUE(replaceFile(folder / "addresses.txt", bytes));
    const Addresses addresses = readAddresses(folder.path());
    EXPECT_EQ(addresses.infoPageUrl, "https://example.org/info");
    EXPECT_EQ(addresses.url, "");
    EXPECT_EQ(addresses.moreGamesUrl, "");
}

TEST(RemoteNotice, AnyAnswerGivesANumberOrNothingAndOpensOnlyAWebLink) {
    std::mt19937 random(5);
    for (int time = 0; time < 30; ++time) {
        // The markers in their order, each now and then left out, with scraps between them.
        std::string body;
        // The empty marker at the end adds no word, but lets scraps follow the last real one.
        for (const std::string_view marker : {"control", "int", "LinkBegin", "LinkIDLast", ""}) {
            body += scrambled(random,
                              {"2", "7", "-", "+", " ", "\n", "99999999999", "https://example.org/r",
                               std::string(1, '\0'), "int", "control"},
                              3);
            if (random() % 4 != 0) body += marker;
        }
        SCOPED_TRACE(testing::PrintToString(body));
        const LoopbackServer server([&](const std::string&) { return LoopbackServer::page(body); });
        FrontEnd game;
        game.shared<Addresses>().url = server.url();
        game.openScene("Splash");
        const auto last = game.host().web.fetch(server.url());
        // `done` adds 0 until the test's own fetch has ended and 1 afterwards, so ten more frames
        // follow in which the game can take up its answer.
        for (int framesAfter = 0; framesAfter < 10; framesAfter += last->done) {
            game.advance(0);
            std::this_thread::sleep_for(1ms);
        }
        const int number = game.shared<DURL::Shared>().val;
        EXPECT_EQ(game.shows("Notice"), number > 1);
        // A number without the word "control" in the body would have been made up.
        if (number != 0) {
            EXPECT_NE(body.find("control"), std::string::npos);
        }
        game.tap("NoticeButton");
        for (const std::string& opened : game.opened) EXPECT_TRUE(platform::isWebAddress(opened)) << opened;
    }
}

}  // namespace
