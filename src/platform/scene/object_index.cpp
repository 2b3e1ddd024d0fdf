/*
 * Keeps the lists sorted by serial as objects come and go, so that lookups need no sorting.
 */
#include "platform/scene/object_index.h"

#include <algorithm>

namespace platform {

void ObjectIndex::add(const std::string& key, SceneObject& object) {
    std::vector<SceneObject*>& list = lists_[key];
    // Inserts by age, not by time of arrival: serial 5 added to 2 and 9 lands between them.
    list.insert(std::ranges::upper_bound(list, object.serial(), {}, &SceneObject::serial), &object);
}

void ObjectIndex::remove(const std::string& key, const SceneObject& object) {
    const auto found = lists_.find(key);
    if (found == lists_.end()) return;
    std::erase(found->second, &object);
    // Dropping emptied lists keeps names no longer in use from piling up.
    if (found->second.empty()) lists_.erase(found);
}

std::span<SceneObject* const> ObjectIndex::under(std::string_view key) const {
    const auto found = lists_.find(key);
    return found == lists_.end() ? std::span<SceneObject* const>{} : found->second;
}

SceneObject* ObjectIndex::firstActive(std::string_view key) const {
    const auto list = under(key);
    const auto found = std::ranges::find_if(list, &SceneObject::isActive);
    return found == list.end() ? nullptr : *found;
}

}  // namespace platform
