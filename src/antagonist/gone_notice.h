#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace antagonist {

/// A picture that shows for five seconds when asked to.
class VormaGoneText : public ScriptComponent {
public:
    bool textOnOff = false;  ///< show it now
    float timer = 0;
    Ref<Graphic> text;

    void onFrame() override {
        if (!textOnOff) return;
        timer += frameTime();
        textOnOff = timer <= 5;
        text->setEnabled(textOnOff);
        if (!textOnOff) timer = 0;
    }
};

}  // namespace antagonist
