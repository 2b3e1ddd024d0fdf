#pragma once

#include "common/script.h"

namespace antagonist {

/// Merovel's brain.
class AIfollow : public ScriptComponent {
public:
    bool playerHiding = false;  ///< he is shut in the two-leaf wardrobe
};

}  // namespace antagonist
