#include "platform/host/window_loop.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/application.h"
#include "platform/audio/audio_device.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"

namespace platform {

void runInWindow(Application& app, Display& display) {
    using Time = std::chrono::steady_clock;
    // Where the driver does not wait for the screen, nothing else would slow the loop.
    constexpr auto shortestFrame = std::chrono::microseconds(1'000'000 / 240);
    // In the background it only looks now and then whether the window is back.
    constexpr auto backgroundNap = std::chrono::milliseconds(50);

    Renderer renderer(app, display);
    AudioDevice speakers(app);
    SdlEvents events(app);
    for (Time::time_point frameStart = Time::now(); !app.isQuitting();) {
        std::this_thread::sleep_until(frameStart + (app.input().isInBackground() ? backgroundNap : shortestFrame));
        const Time::time_point now = Time::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
        events.pump();
        if (app.input().isInBackground()) {
            speakers.update();  // holds every sound where it is
            // A window still in sight shows the house as it stands, not what other windows left on it.
            if (events.takeExposed()) {
                renderer.draw();
                display.present();
            }
            continue;
        }
        events.takeExposed();
        app.advance(seconds, [&] {
            speakers.update();
            renderer.draw();
            display.present();
        });
    }
}

std::optional<std::filesystem::path> userDataFolder(const std::string& programName) {
    using Path = std::filesystem::path;
    // By the rule for these variables, one that is empty or holds no absolute path counts as unset.
    const auto absolute = [](const char* path) {
        return path && path[0] == '/' ? std::optional<Path>(path) : std::nullopt;
    };
    std::optional<Path> data = absolute(std::getenv("XDG_DATA_HOME"));
    if (!data) {
        std::optional<Path> home = absolute(std::getenv("HOME"));
        if (const passwd* user = home ? nullptr : ::getpwuid(::getuid())) home = absolute(user->pw_dir);
        if (!home) return std::nullopt;
        data = *home / ".local/share";
    }
    // Whatever is made is the user's alone.
    const Path folder = *data / programName;
    Path made;
    for (const Path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    }
    return std::filesystem::is_directory(folder) ? std::optional(folder) : std::nullopt;
}

}  // namespace platform
