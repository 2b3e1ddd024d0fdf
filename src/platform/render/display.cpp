/*
 * Opens an SDL window with an OpenGL ES 3.0 context and takes both down again. The constructor
 * starts the video subsystem, checks the driver it got, sets the context attributes, and then
 * makes the window and its context. Each failure goes through one function that cleans up before
 * it throws, because a destructor does not run for an object whose constructor threw.
 */
#include "platform/render/display.h"

#include <SDL.h>

#include "platform/core/errors.h"
#include "platform/core/hush.h"

namespace platform {
namespace {

/// SDL falls back on these when it finds no display, and the game would then run unseen.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool startVideoQuietly() {
    // Lives until the return, so it spans the whole start of SDL.
    const Hush hush;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Must run before the window is created, since SDL reads these attributes then.
void askForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Display::Display(const DisplayOptions& options) {
    const bool driverWasChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = startVideoQuietly();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // The failed start is tested first: SDL names no current driver then, and a string_view must
    // not be made from null. A driver set in the environment is accepted even if it shows nothing.
    if (!started || (!options.offscreen && !driverWasChosen && showsNothing(SDL_GetCurrentVideoDriver()))) {
        fail("there is no display to open a window on; start the game from a desktop session");
    }

    askForGles3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // This also catches a failed window, which leaves the context null. The error text is read
    // before the cleanup can change it.
    if (!context_) fail(std::string("the graphics driver does not offer OpenGL ES 3.0 (") + SDL_GetError() + ")");
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

Display::~Display() {
    close();
}

glm::ivec2 Display::size() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // At least 1 each way, so a window without area gives no zero to divide by.
    return glm::max(pixels, 1);
}

void Display::present() {
    SDL_GL_SwapWindow(window_);
}

void Display::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::fail(const std::string& problem) {
    close();
    throw FatalError(problem);
}

}  // namespace platform
