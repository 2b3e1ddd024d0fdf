#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

/// Objects by name or by tag, each list oldest first.
class ObjectIndex {
public:
    void add(const std::string& key, SceneObject& object) {
        std::vector<SceneObject*>& list = lists_[key];
        list.insert(std::ranges::upper_bound(list, object.serial(), {}, &SceneObject::serial), &object);
    }

    void remove(const std::string& key, const SceneObject& object) {
        const auto found = lists_.find(key);
        if (found == lists_.end()) return;
        std::erase(found->second, &object);
        if (found->second.empty()) lists_.erase(found);
    }

    std::span<SceneObject* const> under(std::string_view key) const {
        const auto found = lists_.find(key);
        return found == lists_.end() ? std::span<SceneObject* const>{} : found->second;
    }

    SceneObject* firstActive(std::string_view key) const {
        const auto list = under(key);
        const auto found = std::ranges::find_if(list, &SceneObject::isActive);
        return found == list.end() ? nullptr : *found;
    }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::vector<SceneObject*>, Hash, std::equal_to<>> lists_;
};

}  // namespace platform
