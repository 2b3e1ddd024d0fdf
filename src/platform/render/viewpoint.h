#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene_object.h"

namespace platform {

class Application;

/// A picture for the tour, taken from its object along the forward axis. It plays no part in the game.
class Viewpoint : public Component {
public:
    explicit Viewpoint(std::string pictureName, float degrees = 60)
        : name(std::move(pictureName)), fieldOfView(degrees) {}

    std::string name;  ///< of the file, without ".png"
    float fieldOfView;
    float farPlane = 35;
    bool showsInterface = false;
    bool usesGameCamera = false;  ///< shows what the scene's own drawing camera sees instead
    /// Sets the stage, in a freshly loaded scene whose start steps have run. It may advance the application.
    std::function<void(Application&)> prepare;
};

/// For a `prepare`: lets `seconds` of game time go by, a physics step to each frame.
void pass(Application& app, float seconds);

}  // namespace platform
