#include "player/body/look.h"

#include "platform/input/input.h"
#include "platform/ui/interface.h"

namespace player {
namespace {

constexpr float pitchShare = 0.5f, pitchLimit = 80;
/// Degrees a second for each unit of sensitivity and of the pad's axis.
constexpr float turnRate = 5;
constexpr float lowestSensitivity = 10, highestSensitivity = 600;

}  // namespace

float storedSensitivity(const SettingsStore& settings) {
    // A hand-edited or damaged file can hold any number; the look only runs within the slider's range.
    const int stored = settings.get(keys::sensitivity);
    return stored == 0 ? float(defaultSensitivity) : std::clamp(float(stored), lowestSensitivity, highestSensitivity);
}

void saveSensitivityData::onStart() {
    scene().keepAcrossScenes(self());
    sliderValue = storedSensitivity(settings());
}

void CameraFollowExample::onStart() {
    readSensitivity();
    PitchSpeed = YawSpeed * pitchShare;
}

void CameraFollowExample::onFrame() {
    PitchSpeed = playerActive->isOn() ? YawSpeed * pitchShare : 0;
    readSensitivity();
    if (!RotateJoystick) return;

    const float degrees = turnRate * frameTime();
    if (const float yaw = RotateJoystick->axis("Horizontal") * YawSpeed * degrees; yaw != 0)
        player->rotate(axis::up, yaw);
    rotationx =
        std::clamp(rotationx + RotateJoystick->axis("Vertical") * PitchSpeed * degrees, -pitchLimit, pitchLimit);
    playerHead->setLocalEulerAngles({-rotationx, 0, playerHead->localEulerAngles().y});
}

void CameraFollowExample::readSensitivity() {
    SensData = senseHolder->get<saveSensitivityData>();
    YawSpeed = SensData->sliderValue;
}

void SensitivitySlider::onStart() {
    hSliderValue = storedSensitivity(settings());
    if (settings().get(keys::sensitivity) == 0) settings().set(keys::sensitivity, defaultSensitivity);
}

void SensitivitySlider::onGui(Gui& gui) {
    const Vec2 half(app().input().screenSize() / 2);
    gui.sliderBar = style;
    gui.sliderThumb = style1;
    const Rect area{0.69f * half.x, half.y, 0.60732985f * half.x, 0.10240964f * half.y};
    // The pass lies over every widget, so on a panel it must give way, and leave its fingers, to another panel that
    // covers its own: a notice over the pause.
    const Widget* top = app().ui().widgetAt({area.centre().x, float(app().input().screenSize().y) - area.centre().y});
    if (top && isOnAPanel() && !self().isInside(top->self()) && !top->self().isInside(self())) return;
    hSliderValue = gui.horizontalSlider(area, hSliderValue, lowestSensitivity, highestSensitivity);
    style1.fixedWidth = 0.06f * half.x;
}

bool SensitivitySlider::isOnAPanel() const {
    for (const SceneObject* object = &self(); object; object = object->parent()) {
        if (object->tryGet<Widget>()) return true;
    }
    return false;
}

void handObjectMoves::onFrame() {
    self().setPose(
        {goFollow->position() + vectOffset, turnToward(self().rotation(), goFollow->rotation(), speed * frameTime())});
}

}  // namespace player
