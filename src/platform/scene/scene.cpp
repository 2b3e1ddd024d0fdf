/*
 * Carries objects from creation to destruction. create() gives them a serial and a generation
 * counter, build() holds new ones still until they are wired, and refreshComponents() then brings
 * them to life. Removal waits in the doomed lists until destroyDoomed() works through them.
 * `objects_` stays in serial order, since serials only rise and erasing keeps the order. The
 * scripts, the interpolated objects and both indices are plain pointers into what `objects_` owns,
 * so they must be cleaned before an owner lets go.
 */
#include "platform/scene/scene.h"

#include <fmt/format.h>

#include "platform/core/hash.h"

namespace platform {

Scene::Scene(Application& app) : app_(app), routines_(app.clock()) {}

Scene::~Scene() = default;

SceneObject& Scene::create(std::string_view name, const Pose& pose) {
    SceneObject& object = *objects_.emplace_back(new SceneObject(*this, nextSerial_++));
    lendGeneration(object);
    object.setName(name);
    object.setLocalPose(pose);
    return object;
}

void Scene::build(const std::function<void()>& make) {
    // A build within a build, such as instantiate() called from `make`, just runs: the outermost
    // call refreshes its objects with the rest.
    if (firstUnbuilt_ != nothingUnbuilt) return make();
    const std::size_t first = objects_.size();
    // Serials from here on count as unbuilt, which is what isBuilding() compares against.
    firstUnbuilt_ = nextSerial_;
    try {
        make();
    } catch (...) {
        // The mark must be reset on failure too, or each later build would be taken for a nested
        // one and refresh nothing.
        firstUnbuilt_ = nothingUnbuilt;
        throw;
    }
    firstUnbuilt_ = nothingUnbuilt;
    std::vector<SceneObject*> made;
    for (std::size_t i = first; i < objects_.size(); ++i) made.push_back(objects_[i].get());
    refreshComponents(made);
}

void Scene::refreshComponents(std::span<SceneObject* const> objects) {
    // Two rounds over all the objects, so that a script starting up finds the other components
    // already running, even those on objects after its own.
    for (const bool scripts : {false, true}) {
        for (const SceneObject* object : objects) {
            // An index stays valid if a refresh adds components to this object.
            for (std::size_t i = 0; i < object->components_.size(); ++i) {
                Component& component = *object->components_[i];
                if (component.isScript_ == scripts) component.refresh();
            }
        }
    }
}

ObjectTemplate Scene::makeTemplate(std::string name, ObjectTemplate::Build build) {
    ObjectTemplate made = nullptr;
    made.stored_ = std::make_shared<ObjectTemplate::Stored>(ObjectTemplate::Stored{std::move(name), std::move(build)});
    return templates_.emplace_back(std::move(made));
}

SceneObject& Scene::instantiate(const ObjectTemplate& stored, const Pose& pose) {
    SceneObject* copy = nullptr;
    build([&] {
        copy = &create(stored.name() + "(Clone)", pose);
        stored.stored().build(*copy);
    });
    return *copy;
}

void Scene::unfoldTemplates() {
    SceneObject& shelf = create("Templates");
    // Switched off before the copies are added, so that nothing below it starts to run.
    shelf.setActive(false);
    for (std::size_t i = 0; i < templates_.size(); ++i) {  // Building one can make more.
        // A copy, because `templates_` may grow and move its elements while this one is being
        // built. It shares the stored data, so it is cheap.
        const ObjectTemplate stored = templates_[i];
        build([&] { stored.stored().build(shelf.addChild(stored.name())); });
    }
}

std::vector<Ref<SceneObject>> Scene::findAllByTag(std::string_view tag) const {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* object : byTag_.under(tag)) {
        if (object->isActive()) found.emplace_back(object);
    }
    return found;
}

SceneObject& Scene::named(std::string_view name) const {
    if (SceneObject* active = findByName(name)) return *active;
    // Reached when no active object has the name, so the oldest inactive one is taken.
    const auto candidates = byName_.under(name);
    if (candidates.empty()) throw Fault(fmt::format("there is no object named '{}'", name));
    return *candidates.front();
}

void Scene::keepAcrossScenes(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    // Only the root carries the mark, and clear() looks only at roots, so a branch stays or goes
    // as a whole.
    root->outlivesScene_ = true;
}

std::vector<std::string> Scene::unsetReferences() const {
    std::vector<std::string> lines;
    for (const Component* component : all<Component>(true)) {
        int ordinal = 0;
        for (const WiredField& field : component->wiredFields_) {
            // Counts the filled fields too: if the first two are set and the third is not, the
            // line says 3.
            ++ordinal;
            if (field.isSet(field.address)) continue;
            lines.push_back(fmt::format("{} on '{}': required field {}, a {}", typeName(typeid(*component)),
                                        component->self().name(), ordinal, typeName(*field.type)));
        }
    }
    return lines;
}

std::uint64_t Scene::stateDigest() const {
    ArchiveWriter state;
    // Goes in order of creation, so the same objects created in another order generally give
    // another digest. The state inside components is not covered.
    for (const auto& object : objects_) state(object->name_, object->tag_, object->on_, object->local_);
    return digest(state.bytes);
}

void Scene::admit(Component& component) {
    lendGeneration(component);
    if (component.isScript_) scripts_.push_back(static_cast<ScriptComponent*>(&component));
}

void Scene::lendGeneration(Referent& referent) {
    // A deque does not move its elements when it grows at the end, so the pointers lent out stay
    // valid.
    if (freeGenerations_.empty()) freeGenerations_.push_back(&generations_.emplace_back());
    referent.generation_ = freeGenerations_.back();
    freeGenerations_.pop_back();
}

void Scene::retire(Referent& referent) {
    // Counters are reused but never reset. A Ref made at 4 finds 5 after this and reads as empty,
    // and it does not match the next borrower either, which starts at 5.
    ++*referent.generation_;
    freeGenerations_.push_back(referent.generation_);
}

void Scene::runStartSteps() {
    // A start step can switch on a script that came before it.
    for (bool startedOne = true; startedOne;) {
        startedOne = false;
        // Start steps may add scripts, so this goes by index and reads the size anew each time.
        for (std::size_t i = 0; i < scripts_.size(); ++i) {
            if (!scripts_[i]->running_ || scripts_[i]->started_) continue;
            scripts_[i]->runStartStep();
            startedOne = true;
        }
    }
}

void Scene::notePosesBeforeStep() {
    for (SceneObject* object : interpolated_) object->stepMotion_->before = object->local_;
}

void Scene::notePosesAfterStep() {
    for (SceneObject* object : interpolated_) object->stepMotion_->after = object->local_;
}

void Scene::destroyDoomed() {
    // The list is emptied first, so anything added to it meanwhile waits for the next call. A
    // component listed twice is removed once, as its second Ref is empty by then.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
        if (component) removeNow(*component);
    }
    std::vector<SceneObject*> due;
    std::erase_if(doomedObjects_, [&](const Doomed& doomed) {
        // With game time at 4.9, an object due at 5 stays listed. One that is already gone is
        // dropped without further work.
        if (doomed.object && doomed.time > app_.clock().gameTime()) return false;
        if (doomed.object) due.push_back(doomed.object.pointer());
        return true;
    });
    if (!due.empty()) destroyNow(due);
}

void Scene::removeNow(Component& component) {
    // Disabled first, while its object and its neighbours can still be reached.
    component.setEnabled(false);
    if (component.isScript_) {
        routines_.endAllOf(static_cast<ScriptComponent&>(component));
        // This destroys the coroutines, so it must not happen while one of them is running.
        routines_.sweep();
        std::erase(scripts_, &component);
    }
    // Must precede the erase, which destroys the component and with it the pointer to its counter.
    retire(component);
    std::erase_if(component.self().components_, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::destroyNow(std::span<SceneObject* const> roots) {
    // Everything stops while all of it can still be reached; only then does any of it go.
    for (SceneObject* root : roots) {
        root->destroyed_ = true;
        root->updateActivity();
    }
    for (SceneObject* root : roots) {
        // Objects are only flagged here and freed in one pass at the end, so one that lies below
        // another root is still retired and freed just once.
        for (SceneObject* object : root->tree()) object->destroyed_ = true;
        if (root->parent_) std::erase(root->parent_->children_, root);
    }
    routines_.sweep();
    std::erase_if(scripts_, [](const ScriptComponent* script) { return script->self().destroyed_; });
    std::erase_if(interpolated_, [](const SceneObject* object) { return object->destroyed_; });
    // The indices and counters are settled while the names and tags can still be read, before any
    // object is freed.
    for (const auto& object : objects_) {
        if (!object->destroyed_) continue;
        byName_.remove(object->name_, *object);
        byTag_.remove(object->tag_, *object);
        for (const auto& component : object->components_) retire(*component);
        retire(*object);
    }
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

void Scene::clear(bool keptObjectsToo) {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        // Children are left out because destroyNow() takes the whole tree below each root.
        if (!object->parent_ && (keptObjectsToo || !object->outlivesScene_)) roots.push_back(object.get());
    }
    destroyNow(roots);
    templates_.clear();
}

}  // namespace platform
