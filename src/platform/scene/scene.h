#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/assets/assets.h"
#include "platform/scene/object_index.h"
#include "platform/scene/script.h"

namespace platform {

/// Every object that exists, and their scripts and routines. There is one for the application's whole life: loading
/// "a scene" empties and refills it. Scripts take their steps in the order in which they were added.
class Scene {
public:
    explicit Scene(Application& app);
    ~Scene();

    Application& app() const { return app_; }

    SceneObject& create(std::string_view name, const Pose& pose = {});
    /// Runs `make`. The objects that it creates lie still until it returns, so it can wire them in any order.
    void build(const std::function<void()>& make);
    template <class Data>
    Asset<Data> load(const Recipe<Data>& recipe) {
        return app_.assets().load(recipe);
    }
    /// All the takes of a sound, say.
    template <class Data>
    std::vector<Asset<Data>> load(const std::vector<Recipe<Data>>& recipes) {
        std::vector<Asset<Data>> assets;
        for (const Recipe<Data>& recipe : recipes) assets.push_back(load(recipe));
        return assets;
    }

    /// `build` runs anew for each copy, so it should capture values and Refs, never plain references.
    ObjectTemplate makeTemplate(std::string name, ObjectTemplate::Build build);
    /// The copy bears the template's name followed by "(Clone)".
    SceneObject& instantiate(const ObjectTemplate& stored, const Pose& pose);
    /// Adds a switched-off copy of every template, so that checks and the bake see what is in them.
    void unfoldTemplates();

    /// The oldest active object of that name or tag, or null. Nothing is found under the tag "Untagged".
    SceneObject* findByName(std::string_view name) const { return byName_.firstActive(name); }
    SceneObject* findByTag(std::string_view tag) const { return byTag_.firstActive(tag); }
    std::vector<Ref<SceneObject>> findAllByTag(std::string_view tag) const;
    /// Like findByName, for tools and tests, which also want what is switched off; a fault when there is none.
    SceneObject& named(std::string_view name) const;

    /// Oldest first.
    std::span<const std::unique_ptr<SceneObject>> objects() const { return objects_; }
    /// Every T on an active object, oldest object first; on the inactive ones too if asked.
    template <class T>
    std::vector<T*> all(bool inactiveToo = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (inactiveToo || object->isActive()) object->collect(found);
        }
        return found;
    }

    /// The root of `object` and all below it stay when another scene is loaded.
    void keepAcrossScenes(SceneObject& object);

    /// One line for each reference, asset or template field that nothing has filled and that is not MayBeUnset.
    std::vector<std::string> unsetReferences() const;
    /// A digest of every object's name, tag, switch and pose: equal in two runs that went alike, bit for bit.
    std::uint64_t stateDigest() const;

    /// `call(script)` on every running script, started and guarded. Scripts added meanwhile wait for the next round.
    void tellScripts(auto&& call) {
        for (std::size_t i = 0, count = scripts_.size(); i < count; ++i) scripts_[i]->tell(call);
    }

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;
    friend class ScriptComponent;

    struct Doomed {
        Ref<SceneObject> object;
        double time;
    };

    bool isBuilding(const SceneObject& object) const { return object.serial() >= firstUnbuilt_; }
    void admit(Component& component);
    void refreshComponents(std::span<SceneObject* const> objects);
    void lendGeneration(Referent& referent);
    void retire(Referent& referent);

    void runStartSteps();
    void notePosesBeforeStep();
    void notePosesAfterStep();
    void destroyDoomed();
    void destroyNow(std::span<SceneObject* const> roots);
    void removeNow(Component& component);
    void clear(bool keptObjectsToo);

    static constexpr std::uint64_t nothingUnbuilt = ~std::uint64_t{0};

    Application& app_;
    std::deque<std::uint32_t> generations_;
    std::vector<std::uint32_t*> freeGenerations_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<ScriptComponent*> scripts_;
    std::vector<SceneObject*> interpolated_;
    std::vector<ObjectTemplate> templates_;
    ObjectIndex byName_, byTag_;
    std::vector<Doomed> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    Routines routines_;
    std::uint64_t nextSerial_ = 0, firstUnbuilt_ = nothingUnbuilt;
};

}  // namespace platform
