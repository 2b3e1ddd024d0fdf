#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/web_fetch.h"

namespace platform {

class Application;

enum class Reachability { notReachable, mobileData, localNetwork };

/// The package that shows full-screen advertisements. This stand-in for it shows nothing and sends nothing.
class Advertising {
public:
    virtual ~Advertising() = default;

    virtual void initialise() {}
    /// Nothing waits for it.
    virtual void showFullScreen() {}
};

/// Static calls into a class of the application that hosts the game.
class HostJavaClass {
public:
    virtual ~HostJavaClass() = default;

    virtual void callStatic(std::string_view className, std::string_view method) = 0;
};

/// The machine around the game. Each part starts as the desktop's own, and a port or a test may put in another.
class Host {
public:
    explicit Host(Application& app);

    WebClient web;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<HostJavaClass> javaClass;  ///< the desktop's closes the window on "onExit"
    std::function<Reachability()> reachability;
    std::function<void(const std::string& url)> browser;

    /// Hands an http or https address to the system's browser, never through a shell. Anything else opens nothing, and
    /// an address too long for the browser says so in the log.
    void openLink(const std::string& url) const;
    void poll() { web.poll(); }

private:
    Application& app_;
};

/// The system hands an address to the browser as an argument of a program that it starts, and an argument has room
/// for 32 pages of memory, its closing zero included. A longer one would start nothing.
inline constexpr std::size_t longestWebAddress = 32 * 4096 - 1;

/// Whether `text` is an http or https address with a host and no blank or control character in it, and no longer
/// than `longestWebAddress`.
bool isWebAddress(std::string_view text);

}  // namespace platform
