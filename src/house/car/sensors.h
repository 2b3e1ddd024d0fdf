#pragma once

#include "house/car/driving.h"
#include "platform/assets/texture_data.h"

namespace house {

inline constexpr std::string_view carTag = "car";

/// A zone that ends a drive.
class CrashSensor : public ScriptComponent, public DriveParts {
public:
    Ref<SceneObject> forwardButton, ReverseButton;
    Ref<SceneObject> headAnim;  ///< the view from the seat
    Ref<SceneObject> crashSound;

protected:
    enum class End { front, back };

    void stopCar(End hit);
    void jolt(End hit, SceneObject& driveSound, SceneObject& crash);
    /// Offers the other direction.
    void returnControls(End hit);
};

/// Feels what the car's front runs into: the port or, once that is open, the wall, which gives at the third blow.
class carFrontSensor : public CrashSensor {
public:
    bool garagedoorOpen = false;
    int hitGaragedoorCounter = 0;  ///< blows that the wall has stood
    Ref<SceneObject> brickWallStart, brickWallBroken;
    Texture brokenTextureMin, brokenTextureMax;
    Ref<SceneObject> dust1, dust2;
    Ref<SceneObject> camInCar, escapeCam, escapeCamNoVorma;
    Ref<SceneObject> vorma;
    Ref<SceneObject> carForwardSound, crashSoundPort;

    Ref<SceneObject> shouldOpenDoorFirstText;
    bool textTimerOnOff = false, textShown = false;
    float textTimer = 0;

    bool wallWillGive() const { return hitGaragedoorCounter == 2; }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    TimedRoutine hitPort();
    TimedRoutine hitWall();
    void breakThrough();
};

/// The first knock from behind costs the boot its lid.
class carBackSensor : public CrashSensor {
public:
    Ref<SceneObject> baklucka;
    bool bakluckaLoss = false;
    Ref<SceneObject> carReverseSound1;

    void onTriggerEnter(Collider& other) override;
};

/// A zone in which the car loses its bonnet.
class motorhuvLoss : public ScriptComponent {
public:
    bool MotorhuvLoss = false;
    Ref<SceneObject> motorhuv;

    void onTriggerEnter(Collider& other) override;
};

/// The bumper drops when the player brushes against it.
class carbumberTrigger : public ScriptComponent {
public:
    void onTriggerEnter(Collider& other) override;

private:
    TimedRoutine destroy();
};

}  // namespace house
