#include "scenes/hud/pause_panel.h"

#include "art/sounds/stings.h"
#include "daycycle/leaving.h"
#include "daycycle/sound/ambience.h"
#include "frontend/pause_menu.h"
#include "frontend/scene_entry.h"
#include "platform/ui/key_binding.h"
#include "player/body/look.h"
#include "scenes/front/widgets.h"

namespace scenes {
namespace {

using namespace front;
using namespace frontend;

/// Over the black screen and the blood.
constexpr int pauseOrder = 500;

/// A source of its own: an ambience bed would click only as loud as it happens to be playing.
SceneObject& addClick(Scene& scene) {
    SceneObject& holder = scene.create("OptionsSound");
    holder.add<AudioPlayer>().carry.placed = false;
    holder.add<daycycle::backgroundSound>().knappLjud = scene.load(art::sounds::optionsClick());
    return holder;
}

}  // namespace

void addPausePanel(Scene& scene, const GameParts& parts) {
    const HudParts& hud = parts.hud;
    SceneObject& veil = addVeil(*hud.root, "PauseMenu", 0.55f, pauseOrder);
    SceneObject& panel = addPanel(veil, {.size = {700, 420}});
    addText(panel, "Paused", Type::centredHeading, box(0, 36, 700, 56));
    // The slider places itself, just under the middle of the screen.
    addText(panel, "Look sensitivity", Type::centredLabel, box(0, 150, 700, 48));
    panel.add<player::SensitivitySlider>().savedValue = parts.player.sensitivity;

    const PauseSwitch pause{.optionMenu = veil,
                            .optionButton = hud.optionsButton,
                            .joystick = hud.stickGroup,
                            .crouchButton = hud.crouchGroup,
                            .bedButtons = hud.bedGroup,
                            .carControls = hud.carGroup,
                            .diffButtons = hud.actionGroup,
                            .soundHolder = addClick(scene)};
    static_cast<PauseSwitch&>(handle<clickOptionButtonIG>(hud.optionsButton->get<Button>())) = pause;

    auto& leave = handle<BackToMenu>(addButton(panel, "LeaveButton", "Back to menu", box(48, 304, 290, controlHeight)));
    leave.soundHolder = pause.soundHolder;

    Button& resume = addButton(panel, "ResumeButton", "Resume", box(362, 304, 290, controlHeight));
    resume.self().add<KeyBinding>(Key::escape);
    // The freeze trap hides and shows the button inside this group, so the group must not stay off for its sake.
    resume.onClick([group = hud.crouchGroup] { group->setActive(true); });
    auto& close = handle<closeOptionMenuIG>(resume);
    static_cast<PauseSwitch&>(close) = pause;
    close.gameController = leave.gameController = parts.gameController;
    close.savedValue = leave.savedValue = parts.player.sensitivity;

    parts.gameController->get<daycycle::FetchAds>().optionMenu = veil;
    parts.gameController->add<LoadVideos>();
    addScreenView(*hud.root, "pause", [button = hud.optionsButton](Application& app) {
        constexpr int framesOfAMorning = 400;
        for (int i = 0; i < framesOfAMorning && !button->isActive(); ++i) app.advance(Clock::longestFrame);
        button->get<clickOptionButtonIG>().TaskOnClick();
    });
}

}  // namespace scenes
