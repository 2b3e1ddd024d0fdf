/*
 * Supplies the desktop's parts of a `Host` and decides which links reach the browser. The check
 * sits in `openLink`, not in `browser`, so it still holds there when another browser is put in.
 * The parts keep references to the application, which must outlive them.
 */
#include "platform/host/host.h"

#include <SDL_misc.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>

#include "platform/application.h"

namespace platform {

namespace {

class DesktopHostClass : public HostJavaClass {
public:
    explicit DesktopHostClass(Application& app) : app_(app) {}

    void callStatic(std::string_view /*className*/, std::string_view method) override {
        if (method == "onExit") app_.quit();
    }

private:
    Application& app_;
};

bool leadsOut(const ifaddrs& link) {
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return false;
    // IPv4 counts as it is; an IPv6 link-local address does not, as an interface gives itself one
    // without any network beyond.
    if (link.ifa_addr->sa_family != AF_INET6) return link.ifa_addr->sa_family == AF_INET;
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
}

Reachability askTheSystem() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return Reachability::notReachable;
    Reachability best = Reachability::notReachable;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (!leadsOut(*link)) continue;
        const std::string_view name = link->ifa_name;
        const bool mobile = name.starts_with("ww") || name.starts_with("rmnet");
        // `max` relies on the order of the enumerators: with both kinds of link up, `localNetwork`
        // wins.
        best = std::max(best, mobile ? Reachability::mobileData : Reachability::localNetwork);
    }
    freeifaddrs(links);
    return best;
}

}  // namespace

Host::Host(Application& app)
    : advertising(std::make_unique<Advertising>()),
      javaClass(std::make_unique<DesktopHostClass>(app)),
      reachability(askTheSystem),
      browser([&app](const std::string& url) {
          if (SDL_OpenURL(url.c_str()) != 0) app.log().warn("no browser could be started");
      }),
      app_(app) {}

void Host::openLink(const std::string& url) const {
    if (isWebAddress(url)) return browser(url);
    // Only excess length is logged; other refusals are silent.
    if (url.size() > longestWebAddress) {
        app_.log().warn(fmt::format("a link of {} characters is too long to hand to the browser", url.size()));
    }
}

bool isWebAddress(std::string_view text) {
    if (text.size() > longestWebAddress) return false;
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const auto lower = [](unsigned char c) { return char(std::tolower(c)); };
    for (const std::string_view scheme : {"http://", "https://"}) {
        // Only `text` is lowered, so the schemes must be written in lower case. The strict size
        // test leaves a character to read after the scheme: a bare scheme fails here, and a third
        // slash, which means no host, fails below.
        if (text.size() > scheme.size() && std::ranges::equal(text.substr(0, scheme.size()), scheme, {}, lower)) {
            return text[scheme.size()] != '/';
        }
    }
    return false;
}

}  // namespace platform
