#pragma once

#include <vector>

#include "platform/core/wiring.h"
#include "platform/scene/ref.h"

namespace platform {

class Application;
class Scene;
class SceneObject;

/// Something attached to a SceneObject with `object.add<T>(arguments)`. Its constructor cannot use self() or app().
class Component : public Referent {
public:
    virtual ~Component() = default;

    SceneObject& self() const { return *object_; }
    Scene& scene() const;
    Application& app() const;

    /// Another component of the same object; a fault when there is none.
    template <class T>
    T& get() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object.
    bool isRunning() const { return running_; }

    /// Takes this component off its object at the end of the frame.
    void remove();

protected:
    /// These two alternate as isRunning() changes, and a running component is always told before it is destroyed.
    /// They are where a component joins and leaves its service. While a scene or a copy of a template is being built
    /// nothing in it runs; when it is done the services' components start, then the scripts.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Its object's world pose may have changed. Only for taking note: the rest of the branch may not know yet.
    virtual void onMoved() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class ScriptComponent;

    /// Brings isRunning() into line with the object and the enabled flag.
    virtual void refresh();

    SceneObject* object_ = nullptr;
    std::vector<WiredField> wiredFields_;
    bool enabled_ = true, running_ = false, isScript_ = false;
};

}  // namespace platform
