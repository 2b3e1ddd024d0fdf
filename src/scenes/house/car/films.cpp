/*
 * Builds the films in which the car plays a part: two escapes through the wall, and the set for
 * the one in which she drives. Everything is made switched off and waits for a script to switch it
 * on; opening clips, sounds and Cues then start by themselves. The two escapes share one caption
 * and one pair of headlamps, while the game-over set fills in fields of a playerDead that must
 * already be on the game controller.
 */
#include "art/sounds/films.h"
#include "art/car/clips.h"
#include "art/car/saloon.h"
#include "art/figures/vorma_clips.h"
#include "art/films/last_words.h"
#include "art/sounds/car.h"
#include "daycycle/game_over.h"
#include "house/car/driving.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "scenes/days/screens.h"
#include "scenes/films/crew.h"
#include "scenes/game_scene.h"
#include "scenes/house/car/rigging.h"

namespace scenes {
namespace {

using namespace rigging;
namespace clips = art::car::clips;
namespace sounds = art::sounds;

/// Calls a function when its object first comes on.
class Cue : public ScriptComponent {
public:
    explicit Cue(std::function<void()> action) : action_(std::move(action)) {}

    void onStart() override { action_(); }

private:
    std::function<void()> action_;
};

SceneObject& addGlare(SceneObject& parent) {
    SceneObject& glare = parent.addChild("Headlamps");
    glare.add<MeshRenderer>(parent.scene().load(art::car::headlampGlare()));
    return glare;
}

SceneObject& addEscapeFilm(const GameParts& parts, std::string_view name, SceneObject& caption, SceneObject& glare) {
    SceneObject& film = caption.scene().create(name, parts.house.cellar.brickWall);
    film.setActive(false);
    films::addCamera(film, "EscapeShot", clips::escapeShot(), {.fieldOfView = 46, .farPlane = 90});
    films::score(film, sounds::breakingOut());
    SceneObject& dust = addBrickDust(film, 22);
    // Replaces the place addBrickDust chose. The dust is then switched on, but its parent is still
    // off, so it waits for the film.
    dust.setLocalPose(films::facing({0, 1.8f, -1.2f}, 180));
    dust.setActive(true);
    // Runs long after this function has returned, so it holds its own references to the crosshair
    // and the lamps.
    film.add<Cue>([crosshair = parts.hud.crosshair, lamps = Ref(glare)] {
        crosshair->setActive(false);
        lamps->setActive(true);
    });

    auto& ending = film.add<house::theEndCarEscape>();
    ending.GameController = parts.gameController;
    ending.VormaHuntMusicHolder = parts.vorma.huntMusic;
    ending.theEndText = caption;
    ending.time = 8;
    ending.time2 = 5;
    return film;
}

void addPursuer(SceneObject& film) {
    SceneObject& walker = film.addChild("Pursuer");
    const Figure her = addVorma(walker);
    films::act(her, "Walk");
    // The walker's clip carries her along while her own clip moves her legs, so the path is made
    // for her walking pace. At the halt event the legs must change to idle, or she would go on
    // walking on the spot.
    addOpeningClip(walker, "Pursuit", clips::pursuit(art::figures::vormaPace))
        .onEvent(std::string(clips::haltEvent), [her] { her.bones->get<ClipAnimation>().crossFade("idle"); });
    walker.add<Cue>([her] { films::fillLight(*her.skin); });
}

/// Hunched over the wheel, with the headlamps lit.
SceneObject& addDriver(SceneObject& car) {
    namespace bone = art::figures::bone;
    SceneObject& driver = addHidden(car, "VormaInCar");
    addGlare(driver);
    const Figure her = addVorma(driver.addChild("Driver", {{art::car::driverEye.x, -0.82f, -0.3f}}));
    her.skin->get<MeshRenderer>().contactShadow = 0;
    // Scaled to nothing, the bone takes whatever hangs on it out of sight.
    her.joint(bone::weapon).setLocalScale(Vec3(0));
    // An offset of 0 picks the left arm, and bone::side the same bones of the other. The upper
    // arms roll 20 and -20 degrees, mirroring each other, while both forearms bend by the same 80.
    for (const int side : {0, bone::side}) {
        her.joint(bone::Index(bone::armLeft + side)).setLocalEulerAngles({-35, 0, side ? -20 : 20});
        her.joint(bone::Index(bone::forearmLeft + side)).setLocalEulerAngles({-80, 0, 0});
    }
    her.joint(bone::head).setLocalEulerAngles({0, 6, 14});
    her.joint(bone::jaw).setLocalEulerAngles({14, 0, 0});
    driver.add<Cue>([her] { films::fillLight(*her.skin); });
    return driver;
}

}  // namespace

SceneObject& addBrickDust(SceneObject& wall, int puffs) {
    SceneObject& dust = addHidden(wall, "BrickDust", {{0, 2, 0.4f}});
    // No steady flow: all the puffs come in one burst, then grow from 1 to 2.6 while only their
    // opacity fades, from 0.5 to 0.
    dust.add<ParticleSystem>(ParticleStyle{.perSecond = 0,
                                           .burst = puffs,
                                           .lifeSeconds = 3,
                                           .speed = 2.5f,
                                           .coneDegrees = 150,
                                           .birthBox = {4, 2.5f, 0.3f},
                                           .acceleration = {0, -0.4f, 0},
                                           .drag = 1.3f,
                                           .startSize = 1,
                                           .endSize = 2.6f,
                                           .startColor = {0.9f, 0.8f, 0.7f, 0.5f},
                                           .endColor = {0.9f, 0.8f, 0.7f, 0}});
    return dust;
}

EscapeFilms addEscapeFilms(const GameParts& parts) {
    const Placement low{
        .anchor = anchor::bottom, .offset = {0, -10}, .size = {630, 210}, .order = screenOrder::caption};
    SceneObject& caption = films::addCard(parts.hud.root->addChild("CarEndText"), art::films::theEndCard(), low).self();
    SceneObject& glare = addGlare(*parts.car.car);
    glare.setActive(false);
    // The order follows the fields of EscapeFilms: the first film is withHer, and it alone is
    // given the pursuer below.
    const EscapeFilms both{addEscapeFilm(parts, "EscapeCam", caption, glare),
                           addEscapeFilm(parts, "EscapeCamNoVorma", caption, glare)};
    addPursuer(*both.withHer);
    return both;
}

void addRunningDownSet(const GameParts& parts, SceneObject& sensors) {
    SceneObject& car = *parts.car.car;
    // The mount stays where the car was parked while the clips move the car inside it. What must
    // stay behind hangs on the mount, such as the crash and the laugh; the engine's sounds travel
    // with the car.
    SceneObject& parked = *car.parent();
    auto& film = parts.gameController->get<daycycle::playerDead>();
    film.Car = car;
    film.CarStartPos = parked;
    film.Motorhuv = parts.car.bonnet;
    film.carBumper = parts.car.bumper;
    film.carSensors = sensors;
    film.vormaInCar = addDriver(car);
    // Where the car's nose has almost got to when the picture goes black.
    film.PlayerendScene3 = addHidden(parked, "PlayerEndScene3", films::facing({-0.3f, 0, 6}, 180));
    films::addCamera(*film.PlayerendScene3, "BeforeTheCar", clips::comingRound(), {.fieldOfView = 50});

    film.carEngineStart = addSound(car, "FilmEngineStart", sounds::carEngineStart());
    film.carEngineSound = addSound(car, "FilmEngine", sounds::carEngineIdle(), true);
    film.carReverseSound = addSound(car, "FilmReverse", sounds::carReverse());
    film.carForwardSound = addSound(car, "FilmForward", sounds::carForward());
    film.carCrashSound = addSound(parked, "FilmCrash", sounds::carCrash());
    // The crash silences the looping engine. The reference is copied here, so carEngineSound has
    // to be filled in first.
    film.carCrashSound->add<Cue>([engine = film.carEngineSound] { engine->setActive(false); });
    film.vormaLaughSound = addSound(parked, "FilmLaugh", sounds::vormaGloats());
}

}  // namespace scenes
