#pragma once

#include "common/script.h"

namespace house {

/// A plate held to the wall by screws, which the player takes out one by one with the screwdriver. A second after the
/// last is out, the plate drops.
class skruvplatta : public ScriptComponent {
public:
    static constexpr float turningSeconds = 0.8f, hangingSeconds = 1;

    bool skruv1 = false, skruv2 = false;  ///< that screw is undone
    Ref<SceneObject> Screw1, Screw2;
    bool skruvBorta = false;  ///< it has begun to drop

    void onFrame() override;
    TimedRoutine plattaFaller();
    TimedRoutine Screw1Bort() { return unscrew(Screw1); }
    TimedRoutine Screw2Bort() { return unscrew(Screw2); }

protected:
    virtual bool allOut() const { return skruv1 && skruv2; }
    /// Gone once it has turned its way out.
    static TimedRoutine unscrew(Ref<SceneObject> screw);
};

/// The plate over the yard's lever, with four.
class skruvplattaOutside : public skruvplatta {
public:
    bool skruv3 = false, skruv4 = false;
    Ref<SceneObject> Screw3, Screw4;

    TimedRoutine Screw3Bort() { return unscrew(Screw3); }
    TimedRoutine Screw4Bort() { return unscrew(Screw4); }

private:
    bool allOut() const override { return skruvplatta::allOut() && skruv3 && skruv4; }
};

}  // namespace house
