/*
 * Keeps the names, activity and poses of a tree of objects consistent. Local pose and scale are
 * what is stored; the world pose is worked out from the parents on demand, once markMoved() has
 * marked the branch as stale. Switching and changing parents both go through updateActivity(),
 * which settles the flags of the whole branch before the scene refreshes its components. While the
 * scene is still building an object, its components are not refreshed from here.
 */
#include "platform/scene/scene_object.h"

#include <fmt/format.h>

#include "platform/scene/scene.h"

namespace platform {

void throwEmptyRef(const std::type_info& type, bool wasSet) {
    throw Fault(fmt::format("{} {} was used", wasSet ? "a dead" : "an unset", typeName(type)));
}

Scene& Component::scene() const {
    return object_->scene();
}

Application& Component::app() const {
    return scene().app();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // object_ is still null if a component's constructor calls this; the first refresh() then
    // reads the flag.
    if (object_ && !scene().isBuilding(*object_)) refresh();
}

void Component::remove() {
    scene().doomedComponents_.emplace_back(this);
}

void Component::refresh() {
    const bool shouldRun = enabled_ && object_->active_;
    if (shouldRun == running_) return;
    // Set before the callback: if onEnable() disables the component again, the nested refresh()
    // sees it running and calls onDisable().
    running_ = shouldRun;
    shouldRun ? onEnable() : onDisable();
}

void SceneObject::setName(std::string_view name) {
    scene_.byName_.remove(name_, *this);
    name_ = name;
    scene_.byName_.add(name_, *this);
}

void SceneObject::setTag(std::string_view tag) {
    if (tag == tag_) return;
    if (tag_ != untagged) scene_.byTag_.remove(tag_, *this);
    tag_ = tag;
    if (tag_ != untagged) scene_.byTag_.add(tag_, *this);
}

void SceneObject::setActive(bool on) {
    if (on == on_) return;
    on_ = on;
    updateActivity();
}

void SceneObject::updateActivity() {
    const auto shouldBeActive = [](const SceneObject& object) {
        return object.on_ && !object.destroyed_ && (!object.parent_ || object.parent_->active_);
    };
    if (active_ == shouldBeActive(*this)) return;
    // Every flag first, so that what wakes up finds the whole branch awake.
    const std::vector<SceneObject*> branch = tree();
    for (SceneObject* object : branch) {
        // tree() lists parents first, so parent_->active_ is already up to date here. A child that
        // is itself switched off stays inactive when its parent wakes.
        object->active_ = shouldBeActive(*object);
        if (object->stepMotion_) *object->stepMotion_ = {object->local_, object->local_};
    }
    if (!scene_.isBuilding(*this)) scene_.refreshComponents(branch);
}

void SceneObject::destroy(float delay) {
    scene_.doomedObjects_.push_back({*this, scene_.app().clock().gameTime() + delay});
}

SceneObject& SceneObject::addChild(std::string_view name, const Pose& local) {
    SceneObject& child = scene_.create(name, local);
    child.link(this);
    return child;
}

void SceneObject::setParent(SceneObject* parent) {
    if (parent == parent_) return;
    // isInside() is true for the object itself, so being its own parent is refused as well. A
    // cycle would send tree() and markMoved() round without end.
    if (parent && parent->isInside(*this)) throw Fault(fmt::format("'{}' cannot be put inside itself", name_));
    const Pose worldPose = pose();
    const Vec3 worldScale = scale();
    link(parent);
    localScale_ = parent ? worldScale / parent->scale() : worldScale;
    setPose(worldPose);
    // setPose() does nothing when the local pose comes out unchanged, but localScale_ was written
    // directly and still has to be announced.
    markMoved();
    if (stepMotion_) *stepMotion_ = {local_, local_};
}

// Leaves the local pose as it is, which under another parent means another place in the world;
// setParent() makes up for that afterwards.
void SceneObject::link(SceneObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    markMoved();
    updateActivity();
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (SceneObject* found = child->name_ == name ? child : child->findDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::isInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

std::vector<SceneObject*> SceneObject::tree() const {
    std::vector<SceneObject*> found, waiting{const_cast<SceneObject*>(this)};
    while (!waiting.empty()) {
        found.push_back(waiting.back());
        waiting.pop_back();
        // Pushed in reverse, so the first child is popped first: A with children B and C, and D
        // under B, gives A, B, D, C.
        waiting.insert(waiting.end(), found.back()->children_.rbegin(), found.back()->children_.rend());
    }
    return found;
}

void SceneObject::setLocalPose(const Pose& pose) {
    // An unchanged pose leaves poseVersion_ alone, and an unchanged rotation is not normalized
    // again, so moving alone does not alter it.
    if (pose.position == local_.position && pose.rotation == local_.rotation) return;
    local_ = {pose.position, pose.rotation == local_.rotation ? pose.rotation : glm::normalize(pose.rotation)};
    markMoved();
}

void SceneObject::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markMoved();
}

void SceneObject::markMoved() {
    ++poseVersion_;
    worldStale_ = true;
    for (const auto& component : components_) component->onMoved();
    for (SceneObject* child : children_) child->markMoved();
}

void SceneObject::updateWorld() const {
    if (!worldStale_) return;
    worldStale_ = false;
    world_ = parent_ ? parent_->pose() * Pose{local_.position * parent_->scale(), local_.rotation} : local_;
    worldScale_ = parent_ ? parent_->scale() * localScale_ : localScale_;
}

const Pose& SceneObject::pose() const {
    updateWorld();
    return world_;
}

Vec3 SceneObject::scale() const {
    updateWorld();
    return worldScale_;
}

void SceneObject::setPose(const Pose& pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

void SceneObject::setPosition(Vec3 position) {
    // The inverse of updateWorld(): with an unturned parent at x = 10 of scale 2, world x = 16
    // becomes local x = 3.
    if (parent_) position = glm::conjugate(parent_->rotation()) * (position - parent_->position()) / parent_->scale();
    setLocalPosition(position);
}

void SceneObject::setRotation(const Quat& rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void SceneObject::interpolateForDrawing() {
    if (stepMotion_) return;
    stepMotion_ = std::make_unique<StepMotion>(StepMotion{local_, local_});
    scene_.interpolated_.push_back(this);
}

Pose SceneObject::drawnLocalPose() const {
    if (!stepMotion_) return local_;
    const auto& [before, after] = *stepMotion_;
    const float fraction = scene_.app().clock().stepFraction();
    // A jump is not motion: neither one made since the step, nor one too far for a step.
    constexpr float longestStride = 1.5f;
    const bool glides =
        local_.position == after.position && glm::distance(before.position, after.position) < longestStride;
    // Turns made in frame steps, such as the player's look, come on top and are not delayed.
    const Quat lag = turnToward(before.rotation, after.rotation, fraction) * glm::conjugate(after.rotation);
    return {glides ? glm::mix(before.position, after.position, fraction) : local_.position, lag * local_.rotation};
}

Pose SceneObject::drawnPose() const {
    const SceneObject* smoothed = this;
    while (smoothed && !smoothed->stepMotion_) smoothed = smoothed->parent_;
    // With no interpolated object from here up to the root, the cached pose will do. Otherwise the
    // parents are composed as drawn, so a plain child glides along with the body above it.
    if (!smoothed) return pose();
    const Pose local = drawnLocalPose();
    return parent_ ? parent_->drawnPose() * Pose{local.position * parent_->scale(), local.rotation} : local;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    scene_.admit(added);
    if (!scene_.isBuilding(*this)) added.refresh();
}

Component* SceneObject::findComponent(std::string_view className) const {
    for (const auto& component : components_) {
        const std::string name = "::" + typeName(typeid(*component));
        // The leading :: on both sides makes whole names match: Door finds game::Door but not
        // game::TrapDoor.
        if (name.ends_with(fmt::format("::{}", className))) return component.get();
    }
    return nullptr;
}

void SceneObject::throwMissing(const std::type_info& type) const {
    throw Fault(fmt::format("'{}' has no {}", name_, typeName(type)));
}

}  // namespace platform
