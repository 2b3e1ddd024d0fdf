/*
 * Creates three roots, for menu scripts, signs and house scripts, and fills in the fields of the
 * scripts beneath them. Each root is switched off before it gets any children, so what hangs under
 * it stays inactive as long as the root does. The callers lend live objects, namely the sounds,
 * the game controller and the player's body, and these must exist before the call. References run
 * from the spare scripts to those objects.
 */
#include "scenes/front/spare_scripts.h"

#include "art/interface/title.h"
#include "art/sounds/body.h"
#include "frontend/diagnostics/inert.h"
#include "frontend/diagnostics/recording.h"
#include "frontend/diagnostics/tracers.h"
#include "frontend/menu/sounds.h"
#include "frontend/remote_notice.h"
#include "frontend/touch_buttons/fading_play_button.h"
#include "frontend/touch_buttons/panel_buttons.h"
#include "house/setup/mesh_setup.h"
#include "house/use/companions.h"
#include "platform/render/mesh_renderer.h"
#include "player/body/look.h"
#include "player/body/timed_footsteps.h"
#include "player/signs/floor_zones.h"
#include "player/signs/signs.h"
#include "scenes/front/widgets.h"

namespace scenes::front {
namespace {

using namespace frontend;
using namespace player;

// Switching off comes straight after creation, so scripts added later never find their root
// active.
SceneObject& createOff(Scene& scene, std::string_view name) {
    SceneObject& root = scene.create(name);
    root.setActive(false);
    return root;
}

// Adds the scripts from left to right, in the order listed. The references that add returns are
// dropped, so this suits scripts whose fields need no setting here.
template <class... Scripts>
void addEach(SceneObject& object) {
    (object.add<Scripts>(), ...);
}

// Rows are 80 apart and 76 high, so row 3 starts at 240 and a gap of 4 remains between lines. The
// script is returned for the caller to wire.
template <class Script>
Script& addLine(SceneObject& parent, const std::string& caption, int row) {
    return addTextureLine(parent, "Spare" + caption, caption, box(64, 80 * float(row), 380, 76)).add<Script>();
}

// Makes four panels under one root and six lines that switch between them. Only the first panel is
// left on, relative to the root.
void addTextureMenu(SceneObject& root, SceneObject& sounds) {
    SceneObject &menu = root.addChild("SpareMenu"), &difficulty = root.addChild("SpareDifficultyMenu");
    SceneObject &options = root.addChild("SpareOptionsMenu"), &help = root.addChild("SpareHelpMenu");
    for (SceneObject* panel : {&difficulty, &options, &help}) panel->setActive(false);

    auto& play = addLine<fadeText>(menu, "Play", 0);
    auto& open = addLine<ClickOptionButton>(menu, "Options", 1);
    auto& quit = addLine<QuitApp>(menu, "Quit", 2);
    auto& back = addLine<ClickBackButton>(difficulty, "Back", 3);
    auto& close = addLine<ClickCloseButton>(options, "Close", 4);
    auto& done = addLine<PressCloseButton>(help, "Done", 5);
    auto& rearm = root.add<checkIfEnabled>();
    play.ljudHolder = open.ljudHolder = quit.ljudHolder = back.ljudHolder = close.ljudHolder = done.ljudHolder = sounds;
    // The same object is called Menu by some scripts and MenuButtons by others; all five fields
    // must agree.
    play.Menu = back.Menu = rearm.Menu = open.MenuButtons = close.MenuButtons = menu;
    play.difficultyMenu = back.difficultyMenu = difficulty;
    open.OptionsMenu = close.OptionsMenu = options;
    done.HelpMenu = help;
    // Here playButton is the object of the Play line, whereas the field of that name in the fade
    // script below takes a texture.
    done.playButton = rearm.playButton = play.self();

    // The texture component was put on the line by addTextureLine. It has to be fetched first,
    // because its texture is read from this field two lines further on.
    play.text = play.get<ScreenTexture>();
    play.fadeTextSpeed = 0.5f;
    play.playButton = play.text->texture();
    play.buttonEffect = root.scene().load(art::title::shade());
    play.quitButton = quit.self();
    play.helpButton = menu.addChild("SpareHelp");
    play.moreGamesButton = menu.addChild("SpareMoreGames");
}

void addTexturePause(SceneObject& root) {
    SceneObject &panel = root.addChild("SparePauseMenu"), &controls = root.addChild("SpareControls");
    panel.setActive(false);
    // The element type is spelled out because the two pointers have different classes, from which
    // a braced list could not deduce one. Resume sits on the panel, so it shows only while the
    // panel is on; Pause sits on the root.
    for (TexturePauseSwitch* button : std::initializer_list<TexturePauseSwitch*>{
             &addLine<PressOptionButton>(root, "Pause", 6), &addLine<CloseOptionButton>(panel, "Resume", 7)}) {
        button->optionMenu = panel;
        // Six fields share the one bare controls object, so switching any of them switches the
        // same thing.
        button->joystick = button->joystickRing = button->mapButton = button->swordButton = controls;
        button->allapapperslappar = button->pianoCollider = controls;
    }
}

// Scripts with references to fill are added singly, the others in bulk. The two trailer shots are
// bare children that give it distinct objects.
void addDeveloperAids(SceneObject& aids) {
    addEach<AudioPlayer, PlayMusic, OpenLink, SlowMotion, SwipeScript, OrbGizmo, particleCollider>(aids);
    aids.add<seeDoors>().myTransform = aids;
    auto& trailer = aids.add<StartTrailer>();
    trailer.Cam1 = aids.addChild("OpeningShot");
    trailer.Cam2 = aids.addChild("SecondShot");
    addEach<SetRotationHead, ShowAds, checkplayerPos, coffinEyes, DestroyInMainScene, ExtraLockPlaceLjud,
            FlashlightButton, HealthBarStretch, OpenMetalBox, PlayHouseLock, PlayerHealthOwn, PressBackButton,
            PressNoThanks, ManiacArmSmash, MovoToNavMesh, MyAppStart, NPCMovement, turnOffFog, LastPlayerSighting,
            turnOffVeyes, CalculatePathTest>(aids);
}

// The zone type must have a gameController field. All zones are named alike, so they can be told
// apart by script but not by name.
template <class Zone>
void addFloorZone(SceneObject& root, SceneObject& gameController) {
    root.addChild("FloorZone").add<Zone>().gameController = gameController;
}

}  // namespace

void addSpareMenuScripts(Scene& scene, SceneObject& sounds) {
    SceneObject& root = createOff(scene, "SpareMenuScripts");
    addTextureMenu(root.addChild("TextureMenu"), sounds);
    addTexturePause(root.addChild("TexturePause"));
    addDeveloperAids(root.addChild("DeveloperAids"));
}

void addSpareSigns(Scene& scene, SceneObject& gameController) {
    SceneObject& root = createOff(scene, "SpareSigns");
    // Each label fills the root, so they all lie over one another. It returns the object, from
    // which a caller takes the Text component or the object itself, as the field requires.
    const auto label = [&](std::string text) -> SceneObject& {
        return addText(root, std::move(text), Type::centredLabel, fillParent);
    };
    auto& books = root.add<CountBooks>();
    books.bookText = label("").get<Text>();
    books.allaBooksSkylt = label("That is all the books.").add<TextInactive2>().self();
    root.add<CountKeys>().keyCounterParent = label("");

    // The picture has its own child so that its scripts and its texture share an object apart from
    // the labels.
    SceneObject& passing = root.addChild("PassingPicture");
    passing.add<DestroyText>();
    auto& fade = passing.add<fadeText1>();
    fade.text = passing.add<ScreenTexture>();
    fade.fadeTextSpeed = 1;

    // This goes on the game controller itself and not under the root, so it follows the
    // controller's state. A second call would add it twice.
    gameController.add<checkMapFloor>();
    addFloorZone<floor1Trigger>(root, gameController);
    addFloorZone<floor2Trigger>(root, gameController);
    addFloorZone<floor3Trigger>(root, gameController);
}

void addSpareHouseScripts(Scene& scene, SceneObject& body) {
    SceneObject& root = createOff(scene, "SpareHouseScripts");
    // The renderer is listed first, so it is already there when the merger is added.
    addEach<MeshRenderer, house::CombineMesh>(root.addChild("MergedSolids"));
    addEach<MeshRenderer, house::CombineMesh2, house::InvinsibleObj>(root.addChild("MergedScenery"));
    addEach<AudioPlayer, SaveSensitivityData>(root);

    auto& opener = root.add<house::SeeDooropener>();
    opener.yellowRay1 = body;
    opener.hitDoorButton = root.addChild("OpenerButton");
    auto& steps = root.add<FootstepScript>();
    steps.concrete = scene.load(art::sounds::stepsOnBoards());
    // The body must already carry its CharacterMover, so the player has to be built before this
    // runs.
    steps.walker = body.get<CharacterMover>();
}

}  // namespace scenes::front
