/*
 * Builds both endings on the shared farm set and hands their objects to one startEndScene
 * component, which buildEndScene creates before anything is staged. The two staging functions and
 * addHomecoming supply cameras, figures and sounds, and buildEndScene then switches off the ones
 * that wait their turn. Titles follow, then sound, which hangs the music on events of both cameras
 * and so needs them stored in the component already. The picture strips come last and reopen this
 * scene with chosen settings.
 */
#include "scenes/films/end_scene.h"

#include <fmt/format.h>

#include "art/figures/vorma_clips.h"
#include "art/films/camera_work.h"
#include "art/films/farmstead.h"
#include "art/films/last_words.h"
#include "art/sounds/ambience.h"
#include "art/sounds/films.h"
#include "art/sounds/music.h"
#include "daycycle/ending.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/figures/figures.h"
#include "scenes/films/crew.h"
#include "scenes/films/farm_set.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::films;
using namespace films;
using daycycle::startEndScene;

// Both cameras look across open country, where the default far plane of 35 would cut off the
// distant trees. At 90 it lies beyond the end of the mist, which buildFarmSet puts at 74.
constexpr Lens wideOpen{.fieldOfView = 52, .farPlane = 90};

SceneObject& addTeddy(SceneObject& parent, std::string_view name, const Pose& seat) {
    SceneObject& teddy = parent.addChild(name, seat);
    teddy.add<MeshRenderer>(parent.scene().load(itemModel(player::Item::teddy)));
    return teddy;
}

/// She watches him go from the open door. Then the mist closes, and she is no longer at the door.
void stageFirstEnding(Scene& scene, startEndScene& film) {
    film.cam1 = addCamera(scene.create("Lane"), "LaneCamera", downTheLane(), wideOpen);
    // The same object serves as the thing to switch on and as the carrier of the "VormaMoveCamera"
    // clip. The figure is its child and plays "Look" by itself, so her gesture is added to the
    // movement of her parent.
    film.vorma1 = film.vorma1Anim = scene.create("VormaAtTheDoor", {doorstep});
    film.vorma1->add<ClipAnimation>().addClip("VormaMoveCamera", scene.load(upToTheLens()));
    film.vormaAnim = act(addVorma(*film.vorma1), "Look").self();
    film.soundEffects = score(scene.create("Seen"), art::sounds::watchedFromTheHouse()).self();
}

/// The teddy has been brought to the small grave, and Merovel can go. Vorma is left alone with it.
void stageSecondEnding(Scene& scene, startEndScene& film) {
    film.cam2 = addCamera(scene.create("Graveside"), "GraveCamera", towardTheGrave(), wideOpen, "EndBookCamera");
    film.cam2->add<daycycle::animationSpeed1>().CameraAnim = film.cam2;

    // Positions below are measured from the grave. The second teddy therefore sits at (1.7, 0.95,
    // -0.6) from it, on top of the stump that layOutGrave stands with the same offset.
    SceneObject& cast = scene.create("Mourners", {graveSide});
    film.vorma2 = cast;
    film.vorma2Gone = cast.addChild("VormaAtTheGrave", facing({2.6f, 0, -2.6f}, -35));
    act(addVorma(*film.vorma2Gone), "idle");
    film.teddy = addTeddy(cast, "TeddyOnTheGrave", facing({0, 0.2f, -0.1f}, 10));
    film.VormaGoneTeddy = addTeddy(cast, "TeddyOnTheStump", facing(stumpByTheGrave + Vec3(0, 0.95f, 0), -15));

    const Figure merovel = addMerovel(cast.addChild("Merovel", facing({-1.5f, 0, -1.3f}, 28)));
    act(merovel, "idle");
    merovel.skin->get<MeshRenderer>().contactShadow = 0;
    film.merovelTexture = merovel.skin;
    film.fadeSpeed = 1.2f;
    // He keeps his ordinary shader until the camera's cue. The handler holds its own copy of the
    // skin reference, because it runs long after this function and its local Figure are gone.
    on(*film.cam2, cue,
       [skin = merovel.skin] { skin->get<MeshRenderer>().material().shader = findShader("transparent"); });
}

SceneObject& addHomecoming(Scene& scene) {
    SceneObject& walker = scene.create("VormaComingHome", facing(Vec3(0), 184));
    auto& way = walker.add<ClipAnimation>();
    way.addClip("Homeward", scene.load(homeward()));
    way.playWhenSwitchedOn("Homeward");
    // The walking clip is slowed or hurried by the ratio of the two speeds, so that her feet don't
    // slide. If she came home at half her usual pace, the clip would run at half speed.
    act(addVorma(walker), "Walk").setSpeed("Walk", homewardSpeed / art::figures::vormaPace);
    return walker;
}

void addTitles(Scene& scene, startEndScene& film) {
    SceneObject& black = scene.create("BlackScreen");
    black.add<UiRect>();
    film.blackScreen = black.add<Image>(Sprite(), rgb(0x000000));
    // The two cards can share one place because addCard leaves both switched off.
    constexpr Placement low{.anchor = anchor::bottomLeft, .offset = {-10, 0}, .size = {570, 190}, .order = 1};
    film.theEndText1 = addCard(scene.create("TheEndText"), theEndCard(), low).self();
    film.theEndText2 = addCard(scene.create("PracticeEndText"), practiceEndCard(), low).self();
}

void addSound(Scene& scene, const startEndScene& film) {
    score(scene.create("Morning air"), art::sounds::nightSound(), 0.3f).loop = true;
    SceneObject& music = scene.create("Music");
    // score has just set the music to start with its object. That is undone here, since the music
    // must wait for the first `action` event of either camera.
    score(music, art::sounds::endingMusic(), 0.8f).playWhenSwitchedOn = false;
    const Ref band = music.add<daycycle::playEndMusic>();
    for (const auto& camera : {film.cam1, film.cam2}) on(*camera, action, [band] { band->play(); });
}

void addStrips(Scene& scene) {
    // 0 and 1 are the values of the setting, but the pictures count from one: teddy 1 in practice
    // gives "ending-2-practice".
    for (const int teddy : {0, 1}) {
        const auto opening = [teddy](Difficulty difficulty) {
            return [=](Application& app) {
                // The settings must be in place before the scene opens, for its ending follows
                // from them.
                app.settings().set(keys::teddyInCradle, teddy);
                app.settings().set(keys::difficulty, int(difficulty));
                app.openScene(sceneNames::ending);
            };
        };
        addStrip(scene, fmt::format("ending-{}", teddy + 1), {3, 7, 8.4f, 9.6f, 10.3f, 11.5f},
                 opening(Difficulty::normal));
        addStrip(scene, fmt::format("ending-{}-practice", teddy + 1), {4, 9, 15}, opening(Difficulty::practice));
    }
}

}  // namespace

void buildEndScene(Scene& scene) {
    buildFarmSet(scene);
    auto& film = scene.create("Ending").add<startEndScene>();
    stageFirstEnding(scene, film);
    stageSecondEnding(scene, film);
    film.vorma3Home = addHomecoming(scene);
    // A camera plays its move and a scored object its sound on coming on, so one left on would
    // start too early. Switching off vorma2 takes the mourners and both teddies with it, as they
    // are its children.
    for (const auto& waiting : {film.cam1, film.cam2, film.vorma1, film.vorma2, film.vorma3Home, film.soundEffects}) {
        waiting->setActive(false);
    }
    addTitles(scene, film);
    addSound(scene, film);
    addStrips(scene);
}

}  // namespace scenes
