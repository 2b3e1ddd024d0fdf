#pragma once

#include "scenes/front/widgets.h"

namespace scenes::front {

/// The goal and the controls, over the whole screen.
struct HelpPanel {
    Ref<SceneObject> root;        ///< off
    Ref<SceneObject> backButton;  ///< carries a ScreenTexture, and no script yet
};

HelpPanel addHelpPanel(SceneObject& parent);

}  // namespace scenes::front
