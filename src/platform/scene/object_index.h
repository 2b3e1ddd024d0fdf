/*
 * Maps a string key to the objects filed under it, without owning them, so an object must be
 * removed under its key before it is destroyed.
 */
#pragma once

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
    void add(const std::string& key, SceneObject& object);
    void remove(const std::string& key, const SceneObject& object);
    std::span<SceneObject* const> under(std::string_view key) const;
    SceneObject* firstActive(std::string_view key) const;

private:
    // The tag `is_transparent` lets find() take a string_view without building a std::string.
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::vector<SceneObject*>, Hash, std::equal_to<>> lists_;
};

}  // namespace platform
