#pragma once

#include "scenes/front/widgets.h"

namespace scenes::front {

/// What Play leads to. Both objects are off.
struct OptionsPanel {
    Ref<SceneObject> background, controls;
    Ref<Button> continueButton;  ///< not yet handled
};

OptionsPanel addOptionsPanel(SceneObject& parent, SceneObject& music);

}  // namespace scenes::front
