#pragma once

#include "common/script.h"

namespace antagonist {

/// A rat of the nightmare, which runs from spot to spot and pauses between.
class ratController : public ScriptComponent {
public:
    float Waittimer = 0;  ///< seconds of its pause so far
};

}  // namespace antagonist
