#include "platform/host/window_loop.h"

#include <SDL_filesystem.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/application.h"
#include "platform/audio/audio_device.h"
#include "platform/input/sdl_events.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"

namespace platform {

void runInWindow(Application& app, Display& display) {
    using Time = std::chrono::steady_clock;
    // Where the driver does not wait for the screen, or the window is hidden, nothing else would slow the loop.
    constexpr auto shortestFrame = std::chrono::microseconds(1'000'000 / 240);

    Renderer renderer(app, display);
    AudioDevice speakers(app);
    SdlEvents events(app);
    for (Time::time_point frameStart = Time::now(); !app.isQuitting();) {
        std::this_thread::sleep_until(frameStart + shortestFrame);
        const Time::time_point now = Time::now();
        events.pump();
        app.advance(std::chrono::duration<float>(now - std::exchange(frameStart, now)).count(), [&] {
            speakers.update();
            renderer.draw();
            display.present();
        });
    }
}

std::optional<std::filesystem::path> userDataFolder(const std::string& programName) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    return path ? std::optional<std::filesystem::path>(path.get()) : std::nullopt;
}

}  // namespace platform
