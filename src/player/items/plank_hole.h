#pragma once

#include "common/script.h"
#include "platform/ui/control.h"

namespace player {

/// At the lip of the hole in the loft's floor. Standing here with the plank shows where it would lie, and the button
/// that lays it.
class placePlanka : public ScriptComponent {
public:
    Ref<SceneObject> gameController;
    Ref<SceneObject> highlightPlanka;  ///< the ghost of the plank across the hole
    bool holeOpen = false;             ///< the floor has given way
    bool startText = false;            ///< the hint has been given: once a run
    Ref<SceneObject> PlaceButton;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    /// Shows the ghost while he holds the plank.
    void offerPlank();
};

/// The button that lays the plank.
class placePlankaHole : public ScriptComponent {
public:
    Ref<SceneObject> gameController;
    Ref<Button> btn1;

    void onStart() override;
};

}  // namespace player
