#pragma once

#include <string>

#include "platform/core/math.h"

struct SDL_Window;

namespace platform {

struct DisplayOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  ///< draws into memory, and needs no display
};

/// A resizable window with an OpenGL ES 3.0 context. There is one at a time, and it outlives its Renderer.
class Display {
public:
    /// Throws a FatalError when there is no display or no OpenGL ES 3.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// In pixels, which on a dense screen are more than the window's own units.
    glm::ivec2 size() const;
    /// Shows what has been drawn, in step with the screen where the driver can.
    void present();
    /// For the input layer.
    SDL_Window* window() const { return window_; }

private:
    void close();
    [[noreturn]] void fail(const std::string& problem);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
