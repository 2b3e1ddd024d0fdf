/*
 * Builds the start menu over a room with a camera and a trap: title, consent page, main buttons,
 * options, help and loading screen. buildMenu collects references in a MenuParts as it goes, and
 * the add functions read from it what earlier steps have made, so their order matters. Behaviour
 * lies in small scripts on the buttons, which are given the objects they switch and the shared
 * click sounds. Some buttons and one sentence of the privacy text depend on which Addresses are
 * filled in.
 */
#include "scenes/front/menu_scene.h"

#include "art/interface/theme.h"
#include "art/interface/title.h"
#include "art/sounds/music.h"
#include "art/sounds/stings.h"
#include "frontend/menu/consent.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/settings_controls.h"
#include "frontend/menu/sounds.h"
#include "frontend/touch_buttons/panel_buttons.h"
#include "platform/ui/interface.h"
#include "scenes/front/help_panel.h"
#include "scenes/front/menu_set.h"
#include "scenes/front/options_panel.h"
#include "scenes/front/spare_scripts.h"

namespace scenes::front {
namespace {

using namespace frontend;

/// Keeps the rectangle of its object centred over something in the room, whatever the screen's shape.
class OverObject : public ScriptComponent {
public:
    // Both references must be set before the first frame, because onFrame uses them unchecked.
    Ref<Camera> camera;
    Ref<SceneObject> target;

    void onFrame() override {
        const Vec2 pixel(camera->worldToScreen(target->position()));
        // Turns a pixel into interface units counted from the middle of the screen, so the
        // rectangle has to be anchored at the centre. On a screen 1280 wide with a scale of 2, a
        // target at pixel 840 gives (840 - 640) / 2 = 100.
        get<UiRect>().placement.offset = (pixel - app().ui().screen().centre()) / app().ui().scale();
    }
};

// Filled step by step in buildMenu. A member is empty until its step has run, so a function that
// reads it must be called later.
struct MenuParts {
    MenuSet set;
    Ref<SceneObject> root;
    Ref<SceneObject> sounds;  ///< carries both click players
    Ref<SceneObject> background, buttons;
    OptionsPanel options;
};

SceneObject& addSounds(SceneObject& listener) {
    Scene& scene = listener.scene();
    // Hung on the camera, and not placed in the room, so a click sounds the same wherever the view
    // is.
    SceneObject& sounds = listener.addChild("MenuSounds");
    sounds.add<AudioPlayer>().carry.placed = false;
    auto& clicks = sounds.add<ButtonClicks>();
    // One loaded clip serves both scripts.
    clicks.buttonclick = sounds.add<soundEffectsMenu>().knappLjud = scene.load(art::sounds::menuClick());
    clicks.bearTrap = scene.load(art::sounds::menuBearTrap());
    return sounds;
}

SceneObject& addMusic(Scene& scene) {
    SceneObject& music = scene.create("MenuMusic");
    auto& source = music.add<AudioPlayer>();
    source.clip = scene.load(art::sounds::menuTheme());
    source.loop = true;
    source.carry.placed = false;
    source.setVolume(0.7f);
    music.add<MenuMusic>();
    return music;
}

SceneObject& addTitle(SceneObject& root) {
    namespace title = art::title;
    // The title's height, 600 * 3 / 8 = 225, and the head's place and size are taken from this
    // width, so changing it scales the whole title together.
    constexpr float width = 600;
    SceneObject& background = root.addChild("MenuBackground");
    // Lies on the background and not on the page, and covers the left 58 hundredths of the screen
    // at full height.
    addPicture(background, "Shade", title::shade(), {.anchor = anchor::left, .stretch = {0.58f, 1}});
    SceneObject& page = addPage(background, "TitlePage");
    SceneObject& name = addPicture(page, "Title", title::name(), box(48, 40, width, width * 3 / 8)).self();

    auto& turning = name.add<movHead>();
    turning.headL = root.scene().load(title::profile(title::Facing::left));
    turning.head = addPicture(name, "Head", title::profile(title::Facing::right),
                              {.anchor = anchor::bottomLeft,
                               .offset = title::frameCentre * width,
                               .size = Vec2(title::profileSide * width),
                               .pivot = anchor::centre});
    // Takes the sprite the picture already shows, so this must come after `head` is set.
    turning.headR = turning.head->sprite();
    return background;
}

ConsentSwitch addConsent(const MenuParts& menu, const Addresses& addresses) {
    SceneObject& page = addPage(*menu.root, "ConsentMenu");
    SceneObject& panel = addPanel(page, box(56, 278, 620, 412));
    addText(panel, "Your privacy", Type::heading, box(40, 26, 540, 56));
    std::string text =
        "This game collects nothing about you and shows no advertisements. Your settings stay on this device. "
        "That holds whichever way you answer.";
    // Added only where there is a server to ask, so that the text agrees with what the game does.
    if (!addresses.url.empty()) text += " It asks its maker's server for news as it starts.";
    addText(panel, text, Type::prose, box(40, 96, 540, 170));

    // Needs the main buttons to exist already, since the switch pairs them with this page.
    const ConsentSwitch consent{page, menu.buttons};
    // The cast assigns just the ConsentSwitch part that the script inherits, and leaves the rest
    // of the script as it was built. StartTheApp, CheckingGDPR and the Privacy button get the same
    // pair this way.
    static_cast<ConsentSwitch&>(menu.root->add<StartTheApp>()) = consent;
    auto& answers = page.add<CheckingGDPR>();
    static_cast<ConsentSwitch&>(answers) = consent;
    // The buttons share the 540 units that the text above them takes. Two of them need 2 * 262 +
    // 16 = 540, three need 3 * 169 + 2 * 16 = 539. The test must match the one that adds the third
    // button below.
    const float width = addresses.infoPageUrl.empty() ? 262 : 169;
    const auto place = [&](int index) { return box(40 + float(index) * (width + 16), 300, width, controlHeight); };
    addButton(panel, "AcceptButton", "Accept", place(0)).onClick([answers = Ref(answers)] {
        answers->AcceptGdprButton();
    });
    addButton(panel, "RejectButton", "Reject", place(1)).onClick([answers = Ref(answers)] {
        answers->RejectGdprButton();
    });
    if (!addresses.infoPageUrl.empty()) handle<clickMoreInfo2>(addButton(panel, "ConsentInfoButton", "More", place(2)));
    return consent;
}

void addMainLines(const MenuParts& menu, const ConsentSwitch& consent) {
    // Rows begin 80 apart and are 76 high, which leaves a gap of 4: row 0 is at 336 and row 3 at
    // 576.
    const auto line = [](int row) { return box(64, 336 + 80 * float(row), 380, 76); };
    addText(*menu.buttons, "Five days. Do not make a sound.", Type::aside, box(78, 272, 560, 30));

    auto& play = handle<ClickPlayButton>(addMenuLine(*menu.buttons, "PlayButton", "Play", line(0)));
    play.allButtons = menu.buttons;
    play.Menubackground = menu.background;
    // The options panel must have been added before this, or Play would be given empty references.
    play.OptionButtons = menu.options.controls;
    play.optionbackground = menu.options.background;

    SceneObject& helpButton = addTextureLine(*menu.buttons, "HelpButton", "Help", line(1));
    static_cast<ConsentSwitch&>(
        handle<clickPrivacyOption>(addMenuLine(*menu.buttons, "PrivacyButton", "Privacy", line(2)))) = consent;
    auto& quit = handle<clickQuitButton>(addMenuLine(*menu.buttons, "QuitButton", "Quit", line(3)));
    play.ljudHolder = quit.ljudHolder = menu.sounds;

    const HelpPanel help = addHelpPanel(*menu.root);
    // Opening and closing help are two scripts with a common base. Both get the same objects, so
    // that the back button can undo what the help button did.
    for (HelpSwitch* button : std::initializer_list<HelpSwitch*>{&helpButton.add<pressHelpButton>(),
                                                                 &help.backButton->add<pressBackButtonHelpmenu>()}) {
        button->HelpMenu = help.root;
        button->playButton = play.self();
        button->quitButton = quit.self();
        button->helpButton = helpButton;
        button->ljudHolder = menu.sounds;
    }
}

void addLinks(const MenuParts& menu, const Addresses& addresses) {
    float top = 24;
    const auto addLink = [&](std::string_view name, std::string caption) -> Button& {
        // The exchange uses the current `top` and moves it on by 84 for the next link. With both
        // links they sit at 24 and 108; if the first is left out, the second takes 24 and no gap
        // remains.
        const Placement topRight{
            .anchor = anchor::topRight, .offset = {-24, -std::exchange(top, top + 84)}, .size = {230, controlHeight}};
        return addButton(*menu.buttons, name, std::move(caption), topRight);
    };
    if (!addresses.infoPageUrl.empty()) handle<clickMoreInfo>(addLink("InfoButton", "About"));
    if (!addresses.moreGamesUrl.empty()) handle<ClickMoregamesButton>(addLink("MoreGamesButton", "More games"));
}

void addTrapButton(const MenuParts& menu) {
    // Only the size is given, since OverObject rewrites the offset each frame.
    SceneObject& area = addGroup(*menu.buttons, "TrapButton", {.size = {340, 170}});
    auto& over = area.add<OverObject>();
    over.camera = menu.set.camera;
    // The button follows the open trap even while the shut one is shown, so the two should stand
    // in the same spot.
    over.target = menu.set.openTrap;
    auto& trap = handle<clickBeartrapMenu>(area.add<Button>());
    trap.beartrapOpen = menu.set.openTrap;
    trap.beartrapClose = menu.set.shutTrap;
    trap.SoundHolder = menu.sounds;
}

void addLoadingScreen(const MenuParts& menu) {
    SceneObject& screen = addVeil(*menu.root, "LoadingScreen", 1);
    addPicture(screen, "Head", art::title::profile(art::title::Facing::right), {.offset = {0, 70}, .size = {200, 200}});
    addText(screen, "She is locking the doors...", Type::centredLabel, {.offset = {0, -70}, .size = {900, 50}});

    // The continue button, made earlier by addOptionsPanel, carries two scripts. They share the
    // loading screen and the sounds, but only this one is given the menu's buttons and the options
    // background.
    auto& clearing = handle<ClickContinueButton2>(*menu.options.continueButton);
    auto& loading = handle<ClickContinueButton>(*menu.options.continueButton);
    clearing.LoadingScreen = loading.LoadingScreen = screen;
    clearing.ljudHolder = loading.ljudHolder = menu.sounds;
    clearing.allButtons = menu.buttons;
    clearing.optionBackground = menu.options.background;
    loading.button = loading.self();
}

void addViews(SceneObject& root) {
    // Presses Accept for the player, so that the consent page is dealt with before a picture of
    // what comes after it.
    const auto answer = [](Application& app) {
        app.scene().named("ConsentMenu").get<CheckingGDPR>().AcceptGdprButton();
    };
    addScreenView(root, "consent", [](Application&) {});
    addScreenView(root, "menu", answer);
    addScreenView(root, "menu-links", [](Application& app) {
        // buildMenu reads the addresses while it builds, so they are set first and the scene is
        // then opened again to gain its link buttons. The trap is looked up after that, in the new
        // scene.
        app.shared<Addresses>() = {.infoPageUrl = "https://example.org", .moreGamesUrl = "https://example.org"};
        app.settings().set(keys::consentAnswered, 1);
        app.openScene(sceneNames::menu);
        app.scene().named("TrapButton").get<clickBeartrapMenu>().TaskOnClick();
    });
    addScreenView(root, "options", [](Application& app) {
        app.scene().named("ConsentMenu").setActive(false);
        // The settings are written before Play is pressed, so that they are already in force when
        // the options come up.
        app.settings().set(keys::difficulty, int(Difficulty::extreme));
        app.settings().set(keys::nightmare, 1);
        app.scene().named("PlayButton").get<ClickPlayButton>().TaskOnClick();
    });
    for (const auto& [view, panel] : {std::pair("help", "HelpMenu"), std::pair("loading", "LoadingScreen")}) {
        // `panel` points to a string literal, so the copy kept by the view stays valid after the
        // loop has ended.
        addScreenView(root, view, [answer, panel = panel](Application& app) {
            answer(app);
            app.scene().named(panel).setActive(true);
        });
    }
}

}  // namespace

void buildMenu(Scene& scene) {
    Application& app = scene.app();
    // Set before the widgets are made, so that they are built under this theme.
    app.ui().setTheme(art::interfaceTheme(app.assets()));
    const Addresses& addresses = app.shared<Addresses>();

    MenuParts menu{.set = buildMenuSet(scene), .root = scene.create("Menu")};
    menu.root->add<setGameQuality>();
    menu.root->add<backToMenu>();
    menu.sounds = addSounds(menu.set.camera->self());
    menu.background = addTitle(*menu.root);
    menu.buttons = addPage(*menu.root, "MenuButtons");
    // The music is created here and handed straight to the options panel. This step comes before
    // the main lines and the loading screen, which both wire themselves to the panel's parts.
    menu.options = addOptionsPanel(*menu.root, addMusic(scene));
    addTrapButton(menu);
    // addConsent runs first, as an argument, and its result goes to the Privacy button.
    addMainLines(menu, addConsent(menu, addresses));
    addLinks(menu, addresses);
    addLoadingScreen(menu);
    addSpareMenuScripts(scene, *menu.sounds);
    addViews(*menu.root);
}

}  // namespace scenes::front
