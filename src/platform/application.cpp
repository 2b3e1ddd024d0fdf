/*
 * Runs each frame in one fixed order: input, start steps, physics steps, script frames, then
 * animation, graphics, interface and audio. A scene asked for meanwhile waits in askedScene_ until
 * drawing is done; once opened, its index waits in unannouncedScene_ until the next frame's start
 * steps have run.
 */
#include "platform/application.h"

#include <fmt/format.h>

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/host/host.h"
#include "platform/host/settings_store.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "platform/ui/interface.h"

namespace platform {

// Members are built in the order of their declaration, and each subsystem gets the application
// half made: those declared after it do not exist yet in its constructor.
Application::Application(const ApplicationOptions& options)
    : random_(options.seed),
      log_(options.echo),
      assets_(std::make_unique<Assets>(options.bakedFolder)),
      settings_(std::make_unique<SettingsStore>(log_, options.dataFolder)),
      host_(std::make_unique<Host>(*this)),
      scene_(std::make_unique<Scene>(*this)),
      input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      navigation_(std::make_unique<Navigation>(*this)),
      animation_(std::make_unique<Animation>(*this)),
      graphics_(std::make_unique<Graphics>(*this)),
      audio_(std::make_unique<Audio>(*this)),
      ui_(std::make_unique<Interface>(*this)) {}

Application::~Application() {
    // Members die in reverse order, which would take audio, graphics and physics before the scene;
    // cleared here, its objects go while all of them still exist.
    scene_->clear(true);
}

void Application::advance(float realSeconds, const std::function<void()>& draw) {
    if (input_->isInBackground()) return;
    clock_.beginFrame(realSeconds);
    ui_->standIn().makeFingers();
    input_->beginFrame();
    ui_->dispatchTouches();
    scene_->runStartSteps();
    if (const auto index = std::exchange(unannouncedScene_, std::nullopt)) {
        scene_->tellScripts([&](ScriptComponent& script) { script.onSceneLoaded(*index); });
    }

    while (clock_.nextPhysicsStep()) runPhysicsStep();

    scene_->tellScripts([](ScriptComponent& script) { script.onFrame(); });
    host_->poll();
    scene_->routines_.resumeDue();
    animation_->advance();
    graphics_->advance();
    ui_->advance();
    scene_->destroyDoomed();
    audio_->advance();

    if (draw) draw();
    // Emptied before the scene is built, so a request made while building is kept for the end of
    // the next frame.
    if (const auto name = std::exchange(askedScene_, std::nullopt)) openScene(*name);
}

void Application::runPhysicsStep() {
    scene_->notePosesBeforeStep();
    scene_->tellScripts([](ScriptComponent& script) { script.onPhysicsStep(); });
    navigation_->step();
    physics_->step();
    scene_->notePosesAfterStep();
    physics_->reportTriggers();
}

std::shared_ptr<void>& Application::sharedSlot(std::type_index type) {
    return shared_[type];
}

void Application::defineScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> Application::sceneNames() const {
    std::vector<std::string> names;
    for (const SceneDefinition& definition : scenes_) names.push_back(definition.name);
    return names;
}

int Application::indexOfScene(std::string_view name) const {
    const auto found = std::ranges::find(scenes_, name, &SceneDefinition::name);
    if (found == scenes_.end()) throw Fault(fmt::format("there is no scene named '{}'", name));
    return int(found - scenes_.begin());
}

void Application::loadScene(std::string_view name) {
    // An unknown name throws here, at the caller, not at the end of the frame; of several requests
    // in one frame the last wins.
    askedScene_ = scenes_[indexOfScene(name)].name;
}

void Application::openScene(std::string_view name) {
    // Looked up before anything is cleared, so an unknown name leaves the current scene whole.
    const int index = indexOfScene(name);
    scene_->clear(false);
    graphics_->forgetScene();
    audio_->forgetScene();
    sceneName_ = scenes_[index].name;
    scene_->build([&] { scenes_[index].builder(*scene_); });
    unannouncedScene_ = index;
}

}  // namespace platform
