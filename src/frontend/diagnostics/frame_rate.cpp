/*
 * Shows three frame rates that are measured differently: frames over elapsed real time, the mean
 * of single-frame rates, and the inverse of a smoothed frame time.
 */
#include "frontend/diagnostics/frame_rate.h"

#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/gui.h"

namespace frontend {

void TestFPS::onGui(Gui& gui) {
    gui.label({float(app().input().screenSize().x - 100), 10, 150, 20}, fps,
              {.size = 12, .alignment = anchor::topLeft});
}

TimedRoutine TestFPS::FPS() {
    const Clock& clock = app().clock();
    while (true) {
        const std::uint64_t firstFrame = clock.frameCount();
        const double since = clock.realTime();
        // The wait is in game time but the division in real time: at half speed one second lasts
        // two, and 120 frames still give 60.
        co_await seconds(frequency);
        fps = fmt::format("FPS: {:.7g}", double(clock.frameCount() - firstFrame) / (clock.realTime() - since));
    }
}

void FPS::onStart() {
    if (!self().tryGet<Text>()) {
        trace("The frame counter needs a screen text element.");
        // Switched off here, since onFrame writes to the Text.
        return setEnabled(false);
    }
    timeleft = updateInterval;
}

void FPS::onFrame() {
    if (frameTime() == 0) return;
    timeleft -= frameTime();
    // Dividing the time scale by the scaled frame time gives the real rate: 0.5 / 0.01 is 50.
    accum += app().clock().timeScale() / frameTime();
    ++frames;
    if (timeleft > 0) return;

    get<Text>().setText(fmt::format("{:.2f}", accum / float(frames)));
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

void FPSDisplay::onGui(Gui& gui) {
    const glm::ivec2 screen = app().input().screenSize();
    const int height = screen.y * 2 / 100;
    gui.label({0, 0, float(screen.x), float(height)},
              fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime),
              {.size = float(height), .alignment = anchor::topLeft, .color = {0, 0, 0.5f, 1}, .shadow = false});
}

}  // namespace frontend
