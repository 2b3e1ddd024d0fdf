#pragma once

#include "player/hiding/hide_button.h"

namespace player {

/// The view from under a bed, on the object that turns.
class BedView : public ScriptComponent {
public:
    bool lookAtVorma = false;  ///< she has found him, and he cannot look away
    Ref<SceneObject> vorma;    ///< what the view then turns to
    float speed = 0;           ///< radians a second

    // Found as it starts.
    OptionalRef<SceneObject> playerStop;
    OptionalRef<ScriptComponent> playerStopscript;  ///< the look

    void onStart() override;
    void onFrame() override;

    void faceVormaBed();
    /// Frees the look again, and turns the view back to where it starts.
    void lookAway();

protected:
    explicit BedView(int bed) : bed_(bed) {}

private:
    int bed_;
};

class BedButton : public HideButton {
public:
    Ref<SceneObject> underBed;  ///< the view's rig, on only while he lies there

protected:
    explicit BedButton(int bed);

private:
    void setOccupied(bool occupied, antagonist::EnemyAIVorma& brain) override;

    int bed_;
};

/// The script for one of the three beds, counted from 0.
template <class Script, int bed>
class OfBed : public Script {
public:
    OfBed() : Script(bed) {}
};

using bedEyes = OfBed<BedView, 0>;
using bedEyes2 = OfBed<BedView, 1>;
using bedEyes3 = OfBed<BedView, 2>;
using bedButton = OfBed<BedButton, 0>;
using bedButton2 = OfBed<BedButton, 1>;
using bedButton3 = OfBed<BedButton, 2>;

/// The local yaw at which every bed's view starts.
inline constexpr float bedViewYaw = -90;
/// The names of the objects that carry the beds' looks.
inline constexpr std::string_view bedViewNames[] = {"BedCam1", "BedCam2", "BedCam3"};

}  // namespace player
