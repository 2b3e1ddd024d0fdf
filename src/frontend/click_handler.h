#pragma once

#include "common/script.h"
#include "platform/host/host.h"
#include "platform/ui/control.h"

namespace frontend {

/// A script whose whole work is to answer one button.
class ClickHandler : public ScriptComponent {
public:
    Ref<Button> btn1;

    void onStart() final {
        btn1->onClick([handler = Ref(*this)] { handler->TaskOnClick(); });
    }
    virtual void TaskOnClick() = 0;

protected:
    void askForAdvertisement() const { app().host().advertising->showFullScreen(); }
};

}  // namespace frontend
