#pragma once

#include <initializer_list>

#include "common/script.h"

namespace daycycle {

/// In the order given, passing over those that the scene has left out.
inline void switchAll(bool on, std::initializer_list<Ref<SceneObject>> objects) {
    for (const auto& object : objects) {
        if (object) object->setActive(on);
    }
}

}  // namespace daycycle
