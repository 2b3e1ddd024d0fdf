#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace platform {

class Animation;
class Assets;
class Audio;
class Graphics;
class Host;
class Input;
class Interface;
class Navigation;
class Physics;
class Scene;
class SettingsStore;

struct ApplicationOptions {
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> bakedFolder;  ///< without it recipes are run as they are needed
    std::optional<std::filesystem::path> dataFolder;   ///< without it the settings live in memory
    Log::Echo echo = Log::Echo::problems;
};

/// Owns everything, and runs the frame. It needs no window and no sound device: those attach from outside and only
/// show what the simulation has done.
class Application {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit Application(const ApplicationOptions& options = {});
    ~Application();

    /// One frame, `realSeconds` after the last. `draw` is called at the point where the frame is drawn. In the
    /// background (Input::isInBackground) nothing happens at all, and the time is not made up afterwards.
    void advance(float realSeconds, const std::function<void()>& draw = {});

    /// Scenes are indexed in the order in which they are defined.
    void defineScene(std::string name, SceneBuilder builder);
    std::vector<std::string> sceneNames() const;
    /// Asks for a scene; it is loaded when this frame is over. An unknown name is a fault.
    void loadScene(std::string_view name);
    /// Loads a scene now, between frames. Its start steps open the next frame.
    void openScene(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }

    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// What all scripts of a class share: one T for the application's life, made when first asked for.
    template <class T>
    T& shared() {
        std::shared_ptr<void>& held = sharedSlot(typeid(T));
        if (!held) held = std::make_shared<T>();
        return *static_cast<T*>(held.get());
    }

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Assets& assets() { return *assets_; }
    SettingsStore& settings() { return *settings_; }
    Host& host() { return *host_; }
    Scene& scene() { return *scene_; }
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    Navigation& navigation() { return *navigation_; }
    Animation& animation() { return *animation_; }
    Graphics& graphics() { return *graphics_; }
    Audio& audio() { return *audio_; }
    Interface& ui() { return *ui_; }

private:
    struct SceneDefinition {
        std::string name;
        SceneBuilder builder;
    };

    std::shared_ptr<void>& sharedSlot(std::type_index type);
    void runPhysicsStep();
    int indexOfScene(std::string_view name) const;

    Clock clock_;
    Random random_;
    Log log_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<Animation> animation_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Interface> ui_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;

    std::vector<SceneDefinition> scenes_;
    std::string sceneName_;
    std::optional<std::string> askedScene_;
    std::optional<int> unannouncedScene_;
    bool quitting_ = false;
};

}  // namespace platform
