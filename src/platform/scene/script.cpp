/*
 * Gives scripts short ways to their scene and application, and orders the calls of their life.
 * refresh() runs onCreate() before the first onEnable(), while onStart() waits until
 * runStartStep() is called, as tell() does before the first event it delivers.
 */
#include "platform/scene/script.h"

#include <fmt/format.h>

#include "platform/scene/scene.h"

namespace platform {

RunningRoutine ScriptComponent::startRoutine(TimedRoutine routine) {
    return scene().routines_.start(*this, std::move(routine));
}

float ScriptComponent::frameTime() const {
    return app().clock().frameTime();
}

float ScriptComponent::gameTime() const {
    return float(app().clock().gameTime());
}

Random& ScriptComponent::random() const {
    return app().random();
}

SettingsStore& ScriptComponent::settings() const {
    return app().settings();
}

void ScriptComponent::trace(std::string_view line) const {
    app().log().trace(line);
}

Ref<SceneObject> ScriptComponent::findByName(std::string_view name) const {
    return scene().findByName(name);
}

Ref<SceneObject> ScriptComponent::findByTag(std::string_view tag) const {
    return scene().findByTag(tag);
}

SceneObject& ScriptComponent::instantiate(const ObjectTemplate& stored, const Pose& pose) const {
    return scene().instantiate(stored, pose);
}

void ScriptComponent::refresh() {
    const bool active = self().isActive();
    // Routines end when the object goes from active to inactive; disabling the script alone leaves
    // them running.
    if (std::exchange(wasActive_, active) && !active) scene().routines_.endAllOf(*this);
    // created_ is set before the call, so an onCreate() that ends in a fault is not tried again.
    if (active && !std::exchange(created_, true)) guarded([this] { onCreate(); });
    guarded([this] { Component::refresh(); });
}

void ScriptComponent::runStartStep() {
    // Set first, so that an event told from within onStart() does not start the script again.
    started_ = true;
    guarded([this] { onStart(); });
}

void ScriptComponent::report(const Fault& fault) const {
    app().log().fault(fmt::format("{} on '{}': {}", typeName(typeid(*this)), self().name(), fault.what()));
}

}  // namespace platform
