#pragma once

#include "common/script.h"

namespace antagonist {

/// The caged crow, which guards an item.
class CrowControl : public ScriptComponent {
public:
    bool playerSteal = false;    ///< the player has reached for the item
    bool burdoorIsOpen = false;  ///< the cage
    bool CrowStartEat = false;   ///< its bowl has been filled
    bool shootInBur = false;     ///< it is shot at in its cage
};

}  // namespace antagonist
