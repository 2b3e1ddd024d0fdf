#pragma once

#include <memory>

#include "platform/assets/texture_data.h"

namespace platform {

class Application;
class Display;

/// What the last frame of the scene cost.
struct DrawCounts {
    std::size_t calls = 0, triangles = 0;
    std::size_t texturesHeld = 0;
};

/// Shows an application on a display, and changes nothing in it but the screen size:
///
///     app.advance(seconds, [&] { renderer.draw(); });
///     display.present();
///
/// Cells and portals are read when a scene is first drawn; everything else may come and go.
class Renderer {
public:
    /// Both must outlive it.
    Renderer(Application& app, Display& display);
    ~Renderer();

    /// The scene, then the interface over it.
    void draw();
    /// The first call in a scene also sends all of the scene's world to the driver and frees what only the former one
    /// used, so that no later frame has to wait.
    void drawScene();
    /// One full screen of texture × light map × fog: the yardstick for a frame's cost on this machine.
    void drawReference();

    /// Waits until the driver has really drawn everything.
    void finish();
    /// What has been drawn and not yet presented.
    TextureData readPicture();
    DrawCounts counts() const { return counts_; }

private:
    struct Device;

    void followApplication();
    void beginOnScreen();

    Application& app_;
    Display& display_;
    std::unique_ptr<Device> device_;
    DrawCounts counts_;
};

}  // namespace platform
