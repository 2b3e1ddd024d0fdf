#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/wiring.h"

namespace platform {

class SceneObject;

/// A stored object: its name, and the function that fills a fresh SceneObject with components and children.
/// Made by Scene::makeTemplate and copied into the scene by Scene::instantiate.
class ObjectTemplate {
public:
    using Build = std::function<void(SceneObject&)>;

    ObjectTemplate() { RollCall::answer(*this); }
    ObjectTemplate(std::nullptr_t) {}

    explicit operator bool() const { return stored_ != nullptr; }
    bool wasSet() const { return stored_ != nullptr; }
    const std::string& name() const { return stored().name; }

private:
    friend class Scene;

    struct Stored {
        std::string name;
        Build build;
    };

    const Stored& stored() const {
        if (!stored_) throw Fault("an unset ObjectTemplate was used");
        return *stored_;
    }

    std::shared_ptr<const Stored> stored_;
};

}  // namespace platform
