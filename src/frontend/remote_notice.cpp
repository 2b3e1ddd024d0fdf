/*
 * Cuts a control number and a link out of a fetched text, and watches the network in each frame.
 * Creation starts two routines: players2() brings the number and players() the link, and both
 * results end up in state shared through the application. Code that may have shown or hidden a
 * panel calls holdWhileBlocked() afterwards or in the next frame, so that the clock follows the
 * panels.
 */
#include "frontend/remote_notice.h"

#include <fmt/format.h>

#include <charconv>

#include "frontend/trimmed.h"
#include "platform/host/host.h"

namespace frontend {
namespace {

constexpr std::string_view offlineMessage = "Error. Check internet connection!";

// Accepts the whole text or nothing: " +12 " gives 12, while "12a", "+-5", a blank text or a
// number too large for int give nothing. The plus is removed by hand because std::from_chars does
// not take one.
std::optional<int> parseWholeNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void DURL::onCreate() {
    // The first instance is recorded and kept; a later one removes its own object and is ignored
    // by holdWhileBlocked().
    if (shared().instance) {
        self().destroy();
    } else {
        shared().instance = this;
        scene().keepAcrossScenes(self());
    }
    fetchBoth();
}

void DURL::onStart() {
    if (isOffline()) reportOffline();
    holdWhileBlocked();
}

void DURL::onFrame() {
    // While the network stays away, co alternates between 2 and 1, so the message is traced in
    // every second frame and not in each.
    if (co == 2) {
        DarkPanel->setActive(true);
        co = 1;
    } else if (isOffline()) {
        reportOffline();
        co = 2;
    }
    holdWhileBlocked();
}

void DURL::Check() {
    if (isOffline()) return trace(offlineMessage);
    // The panel stays up until Wait() takes it down. If the network is still missing then,
    // onFrame() raises it again.
    startRoutine(Wait());
}

void DURL::Link() {
    app().host().openLink(shared().OrlenLink);
}

void DURL::RateUs(Application& app) {
    const std::string& link = app.shared<Shared>().OrlenLink;
    if (!link.empty()) app.host().openLink(link);
}

std::string DURL::getBetween(std::string_view strSource, std::string_view strStart, std::string_view strEnd) {
    const std::size_t start = strSource.find(strStart);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = strSource.substr(start + strStart.size());
    // Searching only after the start marker skips an earlier end marker. "control 2 int" gives " 2
    // ", whose spaces parseWholeNumber() trims.
    const std::size_t end = rest.find(strEnd);
    return std::string(end == std::string_view::npos ? "" : rest.substr(0, end));
}

TimedRoutine DURL::players2() {
    const auto fetch = app().host().web.fetch(url);
    co_await until(fetch->done);
    Control = getBetween(fetch->text, "control", "int");
    if (applyControl()) trace(fmt::format("int:{}", shared().val));
    holdWhileBlocked();
}

TimedRoutine DURL::players() {
    const auto fetch = app().host().web.fetch(url);
    co_await until(fetch->done);
    shared().OrlenLink = getBetween(fetch->text, "LinkBegin", "LinkIDLast");
}

TimedRoutine DURL::Wait() {
    fetchBoth();
    // The game stands still behind the panel, so the wait must not count its time.
    co_await realSeconds(2);
    DarkPanel->setActive(false);
    // Uses what players2() has put in Control by now; a slower fetch is applied by players2()
    // itself when it ends.
    applyControl();
    holdWhileBlocked();
}

bool DURL::isOffline() const {
    return app().host().reachability() == Reachability::notReachable;
}

void DURL::reportOffline() {
    DarkPanel->setActive(true);
    trace(offlineMessage);
}

void DURL::fetchBoth() {
    startRoutine(players2());
    startRoutine(players());
}

bool DURL::applyControl() {
    const std::optional<int> number = parseWholeNumber(Control);
    if (!number) return false;
    shared().val = *number;
    // A 2 shows the notice, and a later 1 or 0 takes it away again.
    DarkPanel2->setActive(*number > 1);
    return true;
}

void DURL::holdWhileBlocked() {
    // A second fetcher shows its panels only in the frame before it goes, and must leave nothing held.
    if (shared().instance.pointer() != this) return;
    Clock& clock = app().clock();
    if (DarkPanel->isActive() || DarkPanel2->isActive()) {
        // A scale set since the hold began (a scene that starts resets it) is the one to go on with.
        if (!holding_ || clock.timeScale() > 0) heldScale_ = clock.timeScale();
        holding_ = true;
        clock.setTimeScale(0);
    } else if (std::exchange(holding_, false)) {
        // Runs once as the hold ends. After that holding_ is false, and scales set elsewhere are
        // left alone.
        clock.setTimeScale(heldScale_);
    }
}

}  // namespace frontend
