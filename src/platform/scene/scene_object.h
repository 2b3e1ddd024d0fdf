#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

inline constexpr std::string_view untagged = "Untagged";

/// A named, tagged place in the scene's tree, with components. Made by Scene::create or addChild.
class SceneObject final : public Referent {
public:
    Scene& scene() const { return scene_; }
    /// Counts up in the order of creation: the way to put objects in an order that is the same in every run.
    std::uint64_t serial() const { return serial_; }

    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);
    /// 0 to 31. Set it before the object's colliders and renderers start running.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    /// A promise that it never moves: walls, furniture, zones. The navigation mesh is built from static solid
    /// colliders, and two static colliders never trigger each other. Children do not inherit it.
    bool isStatic() const { return static_; }
    void setStatic(bool fixed) { static_ = fixed; }

    /// Its own switch.
    bool isOn() const { return on_; }
    /// It and all its parents are on.
    bool isActive() const { return active_; }
    /// Switching off ends the routines of every script at or below this object, for good.
    void setActive(bool on);
    /// It goes, with its children, at the end of the frame in which `delay` seconds of game time have passed.
    void destroy(float delay = 0);

    SceneObject* parent() const { return parent_; }
    std::span<SceneObject* const> children() const { return children_; }
    SceneObject& addChild(std::string_view name, const Pose& local = {});
    /// Keeps its place in the world. Null detaches it.
    void setParent(SceneObject* parent);
    /// The first one of that name below this object, depth first, active or not.
    SceneObject* findDescendant(std::string_view name) const;
    /// True for the object itself too.
    bool isInside(const SceneObject& ancestor) const;

    const Pose& localPose() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localEulerAngles() const { return toEuler(local_.rotation); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec3 position) { setLocalPose({position, local_.rotation}); }
    void setLocalRotation(const Quat& rotation) { setLocalPose({local_.position, rotation}); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    const Pose& pose() const;
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// The product of the scales down to here. A turned child of an unevenly scaled parent is not sheared.
    Vec3 scale() const;
    Mat4 matrix() const { return pose().matrix(scale()); }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    void setPose(const Pose& pose);
    void setPosition(Vec3 position);
    void setRotation(const Quat& rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    /// Turns about an axis of the world.
    void rotate(Vec3 worldAxis, float degrees) { setRotation(aroundAxis(worldAxis, degrees) * rotation()); }
    /// Turns about one of its own axes.
    void rotateLocal(Vec3 ownAxis, float degrees) { setLocalRotation(local_.rotation * aroundAxis(ownAxis, degrees)); }
    /// Moves along its own axes.
    void translate(Vec3 offset) { setPosition(position() + rotation() * offset); }
    void lookAt(Vec3 point) { setRotation(lookRotation(point - position())); }
    /// Changes whenever the world pose may have: services compare it to notice that somebody moved the object.
    std::uint32_t poseVersion() const { return poseVersion_; }

    /// Bodies, movers and agents ask for this: what happens to the object in physics steps is drawn smoothly.
    void interpolateForDrawing();
    /// Where to draw it in this frame.
    Pose drawnPose() const;

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        std::unique_ptr<T> made;
        {
            const RollCall rollCall;
            made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
            static_cast<Component&>(*made).wiredFields_ = rollCall.fieldsWithin(made.get(), sizeof(T));
        }
        T& component = *made;
        attach(std::move(made));
        return component;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component.get());
        }
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// A fault when there is none.
    template <class T>
    T& get() const {
        if (T* found = tryGet<T>()) return *found;
        throwMissing(typeid(T));
    }

    /// By class name, without its namespace.
    Component* findComponent(std::string_view className) const;
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// Every T on this object and its active descendants, parents first; on the inactive ones too if asked.
    template <class T>
    std::vector<T*> allInTree(bool inactiveToo = false) const {
        std::vector<T*> found;
        for (const SceneObject* object : tree()) {
            if (inactiveToo || object->active_) object->collect(found);
        }
        return found;
    }

    /// This object and all below it, parents first.
    std::vector<SceneObject*> tree() const;

private:
    friend class Component;
    friend class Scene;

    /// The local pose on both sides of the last physics step.
    struct StepMotion {
        Pose before, after;
    };

    SceneObject(Scene& scene, std::uint64_t serial) : scene_(scene), serial_(serial) {}

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    void attach(std::unique_ptr<Component> component);
    void link(SceneObject* parent);
    void updateActivity();
    void markMoved();
    void updateWorld() const;
    Pose drawnLocalPose() const;
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    Scene& scene_;
    std::uint64_t serial_;
    std::string name_, tag_{untagged};
    int layer_ = 0;
    bool on_ = true, active_ = true, static_ = false, outlivesScene_ = false, destroyed_ = false;

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Pose local_;
    Vec3 localScale_{1};
    std::uint32_t poseVersion_ = 0;
    mutable bool worldStale_ = true;
    mutable Pose world_;
    mutable Vec3 worldScale_{1};
    std::unique_ptr<StepMotion> stepMotion_;
};

template <class T>
T& Component::get() const {
    return object_->get<T>();
}

}  // namespace platform
