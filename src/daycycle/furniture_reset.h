#pragma once

#include "common/script.h"

namespace daycycle {

class furnitureControlls : public ScriptComponent {
public:
    /// Puts back the props that have been knocked over.
    TimedRoutine cleanUp() { co_return; }
};

}  // namespace daycycle
