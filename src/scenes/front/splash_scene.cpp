/*
 * Builds the opening scene: a camera, a logo that fades in, and the objects for quality, remote
 * news and diagnostics. The remote notice is a DURL with two veiled panels, both off at first,
 * whose buttons call back into that same DURL. The diagnostics hang on one inactive object that is
 * kept across scenes, which lets a later call find it by name and switch it on.
 */
#include "scenes/front/splash_scene.h"

#include "art/interface/theme.h"
#include "art/interface/title.h"
#include "art/sounds/stings.h"
#include "frontend/addresses.h"
#include "frontend/diagnostics/frame_rate.h"
#include "frontend/diagnostics/tracers.h"
#include "frontend/menu/settings_controls.h"
#include "frontend/remote_notice.h"
#include "frontend/scene_entry.h"
#include "frontend/splash.h"
#include "platform/render/camera.h"
#include "platform/ui/interface.h"
#include "scenes/front/widgets.h"

namespace scenes::front {
namespace {

using namespace frontend;

// Used both to create the overlays and to find them again, so the two cannot drift apart.
constexpr std::string_view diagnosticsName = "Diagnostics";
/// Over whatever any scene shows.
constexpr int noticeOrder = 1000, offlineOrder = 1001, diagnosticsOrder = 1002;

void addLogo(SceneObject& root) {
    using art::title::Logo;
    Scene& scene = root.scene();
    Image& logo =
        addPicture(root, "Logo", art::title::studioLogo(Logo::clean), {.offset = {0, 30}, .size = {480, 480}});
    // The fade needs this start: from full opacity, a fade to 1 would show no change.
    logo.setOpacity(0);
    logo.crossFadeOpacity(1, 2.5f);
    addText(root, "Best played in the dark, with headphones.", Type::centredAside,
            {.anchor = anchor::bottom, .offset = {0, 44}, .size = {900, 40}});

    root.add<AudioPlayer>().carry.placed = false;
    auto& splash = root.add<splashScreenStart>();
    splash.sound2 = scene.load(art::sounds::splashSting());
    splash.kelbrin = logo;
    // The script gets the sprite now on show as well as the smeared one, so it can use either on
    // the same image.
    splash.kelbrinVanlig = logo.sprite();
    splash.kelbrinUtsmetad = scene.load(art::title::studioLogo(Logo::smeared));
    // Sets the logo to full at once, since the view is taken only a few steps later and cannot
    // wait out the 2.5 of the fade.
    addScreenView(root, "splash", [logo = Ref(logo)](Application&) { logo->setOpacity(1); });
}

// What differs between the two panels. The action is a pointer to a member of DURL, so one
// function can wire either button.
struct Message {
    std::string_view name;
    int order;
    std::string heading, text, action;
    void (DURL::*act)();
};

// The contents are 584 wide with 48 at each side, which makes up the panel's 680. The veil comes
// back switched off.
SceneObject& addMessage(DURL& fetcher, const Message& message) {
    SceneObject& veil = addVeil(fetcher.self(), message.name, 0.85f, message.order);
    SceneObject& panel = addPanel(veil, {.size = {680, 350}});
    addText(panel, message.heading, Type::heading, box(48, 36, 584, 56));
    addText(panel, message.text, Type::prose, box(48, 112, 584, 100));
    // The action is copied out of the message, which is a temporary and gone by the time the
    // button is pressed.
    addButton(panel, std::string(message.name) + "Button", message.action, box(48, 234, 584, controlHeight))
        .onClick([fetcher = Ref(fetcher), act = message.act] { (*fetcher.*act)(); });
    return veil;
}

}  // namespace

// The offline panel has the higher order of the two, so their stacking does not depend on which
// was made first.
DURL& addRemoteNotice(Scene& scene, std::string url) {
    auto& fetcher = scene.create("RemoteNotice").add<DURL>();
    fetcher.url = std::move(url);
    fetcher.DarkPanel2 = addMessage(fetcher, {"Notice", noticeOrder, "A word from the maker",
                                              "This copy of the game can no longer be played. Its page tells why, and "
                                              "what to do.",
                                              "Open the page", &DURL::Link});
    fetcher.DarkPanel = addMessage(fetcher, {"Offline", offlineOrder, "No connection",
                                             "This copy of the game looks for news from its maker, and needs a "
                                             "network to do so.",
                                             "Try again", &DURL::Check});
    return fetcher;
}

namespace {

void addMessageViews(SceneObject& root) {
    // Each view makes its notice only when it is prepared, so registering the views adds no
    // panels. The member pointer picks which of the two panels to switch on.
    for (const auto& [name, panel] : {std::pair("notice", &DURL::DarkPanel2), std::pair("offline", &DURL::DarkPanel)}) {
        addScreenView(root, name, [panel = panel](Application& app) {
            app.scene().build([&] { (addRemoteNotice(app.scene(), "").*panel)->setActive(true); });
        });
    }
}

// All overlays share this one parent, so a single switch governs them.
void addDiagnostics(Scene& scene) {
    SceneObject& overlays = scene.create(diagnosticsName);
    overlays.setActive(false);
    scene.keepAcrossScenes(overlays);
    overlays.add<TestFPS>();
    overlays.add<FPSDisplay>();
    overlays.add<ScreenTracer>();
    addText(overlays, "", Type::centredAside, {.anchor = anchor::top, .size = {160, 36}, .order = diagnosticsOrder})
        .add<FPS>();
}

}  // namespace

void buildSplash(Scene& scene) {
    Application& app = scene.app();
    app.ui().setTheme(art::interfaceTheme(app.assets()));
    SceneObject& root = scene.create("Splash");
    root.add<Camera>();
    root.add<setGameQuality>();
    root.add<PlayVideoAds>();
    addLogo(root);
    addMessageViews(root);
    addDiagnostics(scene);
    // With no url no fetcher is made, and neither panel can appear. The url is passed by value, so
    // the notice keeps its own copy.
    if (const std::string& url = app.shared<Addresses>().url; !url.empty()) addRemoteNotice(scene, url);
}

// Looks in whichever scene is current, which works after a change of scene because the overlays
// were kept.
void showDiagnostics(Application& app) {
    app.scene().named(diagnosticsName).setActive(true);
}

}  // namespace scenes::front
