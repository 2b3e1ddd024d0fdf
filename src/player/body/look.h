#pragma once

#include "common/script.h"
#include "platform/ui/gui.h"
#include "platform/ui/look_pad.h"

namespace player {

inline constexpr int defaultSensitivity = 150;

/// The stored look sensitivity, or the default when there is none.
float storedSensitivity(const SettingsStore& settings);

/// Holds the look sensitivity, 10 to 600, between the slider, the look and the store. It outlives the scene.
class saveSensitivityData : public ScriptComponent {
public:
    float sliderValue = defaultSensitivity;

    void onStart() override;
};

/// A second holder, which nothing reads.
class SaveSensitivityData : public ScriptComponent {
public:
    float& sliderValue() const { return app().shared<Shared>().sliderValue; }

    void onCreate() override { scene().keepAcrossScenes(self()); }

private:
    struct Shared {
        float sliderValue = 0;
    };
};

/// Turns a body and tilts a head by the look pad.
class CameraFollowExample : public ScriptComponent {
public:
    OptionalRef<LookPad> RotateJoystick;
    float PitchSpeed = 10, YawSpeed = 10;
    Ref<SceneObject> player, playerHead;
    float rotationx = 0;            ///< degrees above the level, -80 to 80
    Ref<SceneObject> playerActive;  ///< the head tilts only while this one's own switch is on
    Ref<SceneObject> senseHolder;
    OptionalRef<saveSensitivityData> SensData;

    void onStart() override;
    void onFrame() override;

private:
    void readSensitivity();
};

/// The options' slider for the look sensitivity.
class SensitivitySlider : public ScriptComponent {
public:
    float hSliderValue = 0;
    GuiStyle style, style1;  ///< of the bar and of the thumb
    Ref<SceneObject> savedValue;

    void onStart() override;
    void onFrame() override { savedValue->get<saveSensitivityData>().sliderValue = hSliderValue; }
    void onGui(Gui& gui) override;

private:
    bool isOnAPanel() const;
};

/// Stays with `goFollow` and turns after it a little late, as a carried thing does.
class handObjectMoves : public ScriptComponent {
public:
    Vec3 vectOffset{0};  ///< in the world: it does not turn
    Ref<SceneObject> goFollow;
    float speed = 3;

    void onStart() override { vectOffset = self().position() - goFollow->position(); }
    void onFrame() override;
};

}  // namespace player
