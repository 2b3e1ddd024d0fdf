#pragma once

#include <string_view>

#include "platform/core/errors.h"
#include "platform/scene/object_template.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Collider;
class Gui;
class Random;
class SettingsStore;
struct MoverHit;

/// The base of every game script. Its public fields are filled by the scene; the frame loop calls its entry points,
/// but none while it is disabled or its object is off. A fault ends the one call in which it happens.
class ScriptComponent : public Component {
public:
    /// When its object is first active, enabled or not.
    virtual void onCreate() {}
    /// Each time it starts and stops running.
    void onEnable() override {}
    void onDisable() override {}
    /// Once, when it first runs, before any of the entry points below.
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    /// The CharacterMover of its object touched something while moving.
    virtual void onMoverHit(const MoverHit& /*hit*/) {}
    /// Told on both sides: `other` is the particle system's object, or the object that its particles hit.
    virtual void onParticleHit(SceneObject& /*other*/) {}
    /// A finger went down on, or left, the control on its object.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    /// `sceneIndex` counts the scenes in the order in which the application was told of them.
    virtual void onSceneLoaded(int /*sceneIndex*/) {}
    /// The immediate-mode pass, once a frame.
    virtual void onGui(Gui& /*gui*/) {}

    /// Runs the routine's first step now. It belongs to this script, whoever built it, and ends when this script's
    /// object is switched off. On an inactive object nothing starts.
    RunningRoutine startRoutine(TimedRoutine routine);

    /// Runs `work` on this script's account. False when it ended in a fault, which has then been logged.
    bool guarded(auto&& work) {
        try {
            work();
            return true;
        } catch (const Fault& fault) {
            report(fault);
            return false;
        }
    }

    /// How services deliver events: `call(script)` on each running script of `object`, started and guarded.
    static void tellAll(const SceneObject& object, auto&& call) {
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            if (component.isScript_) static_cast<ScriptComponent&>(component).tell(call);
        }
    }

protected:
    ScriptComponent() { isScript_ = true; }

    /// Scaled seconds: of this frame (0.02 inside a physics step), and since the application started.
    float frameTime() const;
    float gameTime() const;
    Random& random() const;
    SettingsStore& settings() const;
    void trace(std::string_view line) const;

    /// The oldest active object of that name or tag, or an empty reference.
    Ref<SceneObject> findByName(std::string_view name) const;
    Ref<SceneObject> findByTag(std::string_view tag) const;
    SceneObject& instantiate(const ObjectTemplate& stored, const Pose& pose) const;

private:
    friend class Scene;

    void tell(auto&& call) {
        if (running_ && !started_) runStartStep();
        if (running_) guarded([&] { call(*this); });
    }

    void refresh() override;
    void runStartStep();
    void report(const Fault& fault) const;

    bool created_ = false, started_ = false, wasActive_ = false;
};

}  // namespace platform
