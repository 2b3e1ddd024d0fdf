/*
 * Stages three films for a lost run, on the cellar stairs, at the guillotine and at the broken
 * gable, and gives their objects to the playerDead component on the game controller. stageGameOver
 * first copies in what the house already has, then adds the screens, then the films. That order
 * matters to stagePush, which copies the controller, the black screen and the game over card back
 * out of playerDead. The sets and cameras are built switched off, and handlers on camera events
 * light the figures and change what is in view once a film runs.
 */
#include "scenes/films/game_over.h"

#include "art/figures/vorma_clips.h"
#include "art/films/camera_work.h"
#include "art/films/last_words.h"
#include "art/films/trap_bed.h"
#include "art/interface/day_screens.h"
#include "art/sounds/films.h"
#include "art/sounds/music.h"
#include "art/sounds/vorma.h"
#include "daycycle/day_end.h"
#include "daycycle/ending.h"
#include "daycycle/game_over.h"
#include "daycycle/leaving.h"
#include "daycycle/morning.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/days/day_cycle.h"
#include "scenes/days/screens.h"
#include "scenes/films/crew.h"

namespace scenes {
namespace {

using namespace daycycle;
using namespace art::films;
using namespace films;
namespace sounds = art::sounds;

/// The middle of the cellar stairs' top step. They go down toward +z.
constexpr Vec3 stairHead{25.9f, 0, 18};

// Returns the object it was given, so that it fits inside a longer expression. Where it wraps the
// object passed to score, the object is already off when its player is added, and the sound waits
// to be switched on.
SceneObject& switchedOff(SceneObject& object) {
    object.setActive(false);
    return object;
}

void addScreens(const HudParts& hud, playerDead& films) {
    films.gameOverTexture = addCard(hud.root->addChild("GameOverText"), gameOverCard(),
                                    {.size = {960, 320}, .order = screenOrder::caption});
    films.gameOverText = films.gameOverTexture->self();
    // The music sits on the card's own object, so showing the card also starts it.
    score(*films.gameOverText, sounds::gameOverMusic());
    Image& blood = addCard(hud.root->addChild("BloodScreenEnd"), art::bloodOverlay(art::Gore::wound),
                           {.stretch = {1, 1}, .order = screenOrder::blood});
    blood.setOpacity(0.5f);
    films.bloodscreenEnd = blood.self();
}

/// The Vorma who walks the house strikes the first blow, and a double the last.
void stageCellarStairs(Scene& scene, const VormaParts& vorma, playerDead& films) {
    // What follows is placed from the top step: the foot of the stairs comes to x 25.6 and z 29.4,
    // one storey down.
    SceneObject& head = scene.create("StairHead", {stairHead});
    films.VormaEndPos = head.addChild("VormaEndPos", {{-0.1f, 0, -2.3f}});
    films.soundHolder = score(switchedOff(head.addChild("CellarFilmSound")), sounds::cellarFilm()).self();
    films.cam1 = switchedOff(addCamera(head, "StairCamera", downTheStairs()));
    // This is the Vorma of the house herself, so her agent is disabled before she is posed, or it
    // could go on steering her. fillLight waits for the event because it loads her materials. The
    // parts are captured by value, since the handler outlives this call.
    on(*films.cam1, action, [vorma] {
        vorma.root->get<NavAgent>().setEnabled(false);
        vorma.body->setActive(true);
        vorma.bones->get<ClipAnimation>().play("idle");
        fillLight(*vorma.skin);
    });
    // Blends from the idle pose begun at `action`, so the cue has to come after it in the camera's
    // move.
    on(*films.cam1, cue, [vorma] { vorma.bones->get<ClipAnimation>().crossFade("Hit", 0.1f); });

    SceneObject& foot = head.addChild("StairFoot", {{-0.3f, -storey, 11.4f}});
    films.cam2 = switchedOff(addCamera(foot, "FloorCamera", atTheStairFoot()));
    films.vormaOverPlayer = switchedOff(foot.addChild("VormaOverPlayer", {{0, 0, -1.8f}}));
    const Figure over = addVorma(*films.vormaOverPlayer);
    films.vormaOverPlayerAnim = act(over, "VormaEnd").self();
    on(*films.cam2, action, [over] { fillLight(*over.skin); });
}

void stageGuillotine(const GuillotineParts& guillotine, playerDead& films) {
    // A child of the guillotine, so figure and camera are placed in the machine's coordinates.
    // Only this parent is switched off: turning it on starts the camera, the figure and the dread
    // together.
    SceneObject& set = switchedOff(guillotine.root->addChild("EndScene2"));
    score(set, sounds::guillotineDread());
    const Figure vorma = addVorma(set.addChild("Headswoman", facing({2, 0, 0.75f}, -90)));
    on(addCamera(set, "BladeCamera", underTheBlade(), {.fieldOfView = 68}), action, [guillotine, vorma] {
        guillotine.cuttingPlace->setActive(false);
        fillLight(*vorma.skin);
    });
    films.endScene2 = set;
    films.vormaAnimHolder = act(vorma, "idle").self();
    // The machine itself, as it stands in the house, not a copy made for the film.
    films.giljoAnimHolder = guillotine.root;
    // Switched off separately from the set, so this sound stays silent when the set comes on and
    // needs a switch of its own.
    films.giljoSoundHolder = score(switchedOff(set.addChild("Execution")), sounds::guillotineExecution()).self();
}

Figure addPusher(SceneObject& set) {
    // Sets her back so that the point where she makes contact falls at z 0.1 in the set. With a
    // contact 0.6 in front of her she would stand at -0.5, and -0.5 + 0.6 gives 0.1.
    const Figure vorma = addVorma(set.addChild("Pusher", {{0, 0, 0.1f - art::figures::pushContact.z}}));
    vorma.skin->get<MeshRenderer>().contactShadow = 0;
    // The player rides on her hips, so her steps are heard from where she is. They come from the
    // clip's footfall events and thus keep time with the animation, using just the first of the
    // step sounds.
    const Ref feet = vorma.joint(art::figures::bone::hips).add<AudioPlayer>();
    feet->clip = set.scene().load(sounds::vormaSteps().front());
    vorma.bones->get<ClipAnimation>().onEvent(std::string(art::figures::footfallEvent), [feet] { feet->play(); });
    return vorma;
}

SceneObject& addTraps(SceneObject& set, std::string_view name, const MeshRecipe& traps) {
    // Two storeys below the gable, raised by 0.1, and 3.7 out from it. The ordinary and the
    // nightmare bed occupy this same place, so both start switched off.
    SceneObject& bed = switchedOff(set.addChild(name, {{0, -2 * storey + 0.1f, 3.7f}}));
    bed.add<MeshRenderer>(set.scene().load(traps));
    return bed;
}

void stagePush(Scene& scene, const Pose& gable, playerDead& films) {
    SceneObject& set = switchedOff(scene.create("GameOverScene4", gable));
    films.GameOverScene4 = set;
    const Figure vorma = addPusher(set);

    // The scripts ride on the camera, so that their sounds fall with him. The fog would hide the traps.
    SceneObject& camera = addCamera(set, "GableCamera", offTheGable());
    const Ref clearAir = camera.add<endSound>();
    clearAir->playerEnd = scene.load(sounds::overTheEdge());
    on(camera, cue, [clearAir] { clearAir->startEndSound(); });

    auto& push = camera.add<GameOverScene4>();
    // playerDead must hold these references by now. They are copied here once, and a later change
    // in playerDead would not reach this script.
    push.AdsController = films.gameController;
    push.Vorma = vorma.bones;
    push.vindSound = set.addChild("Wind");
    score(*push.vindSound, sounds::heightWind(), 0.7f).loop = true;
    push.smack = scene.load(sounds::shovedOff());
    push.VormaSound = scene.load(sounds::vormaBehind());
    push.playerLand = scene.load(sounds::landingInTraps());
    push.blackScreenTexture = films.blackScreenTexture;
    push.gameOverText = films.gameOverText;
    push.gameOverTexture = films.gameOverTexture;
    push.Beartrap = addTraps(set, "TrapBed", trapBed());
    push.BeartrapNM = addTraps(set, "TrapBedNM", nightmareTrapBed());
}

void addStrips(Scene& scene) {
    // The returned function keeps the key as a view, not as a string of its own, so the key's text
    // must live as long as the strips do. The constants passed below do.
    const auto losing = [](std::string_view key, int value) {
        return [=](Application& app) {
            app.settings().set(key, value);
            loseLastDay(app);
        };
    };
    addStrip(scene, "stairs", {1.2f, 1.65f, 2.2f, 3.2f, 4.7f, 11.5f, 14.5f, 15.45f, 15.85f},
             losing(keys::nextGameOverScene, 3));
    addStrip(scene, "guillotine", {3, 6, 9.2f, 10.7f, 11.7f, 12.4f}, losing(keys::nextGameOverScene, 2));
    addStrip(scene, "push", {4, 9.5f, 18.5f, 21.8f, 24, 25.4f, 26.3f, 27.75f}, losing(keys::nextGameOverScene, 0));
    // Chosen by the difficulty alone; no film is asked for.
    addStrip(scene, "practice", {2}, losing(keys::difficulty, int(Difficulty::practice)));
}

}  // namespace

void stageGameOver(Scene& scene, const GameParts& parts) {
    auto& films = parts.gameController->get<playerDead>();
    const auto& days = parts.gameController->get<startNewDay>();
    films.gameController = parts.gameController;
    // Copied from startNewDay, which therefore has to be wired before this function runs.
    films.blackScreenTexture = days.blackScreenTexture;
    films.playerInBed = days.playerInBed;
    films.player = parts.player.body;
    films.vorma = parts.vorma.root;
    films.cellarDoor = parts.house.doors.at(Way::garageDoor);
    films.musicHolder = parts.sound.music;
    films.musicHolderNM = parts.sound.nightmareMusic;
    films.BGnoiceHolder = parts.sound.bed(Ambience::house);

    addScreens(parts.hud, films);
    stageCellarStairs(scene, parts.vorma, films);
    stageGuillotine(parts.guillotine, films);
    stagePush(scene, parts.house.attic.brokenGable, films);
    // Each keeps its object across scene loads from its creation step, which needs the object on. A later visit finds
    // the first one's.
    if (scene.all<gameOverScenes>(true).empty()) scene.create("GameOverScenes").add<gameOverScenes>();
    if (scene.all<BetweenScenesValues>(true).empty()) scene.create("BetweenScenesValues").add<BetweenScenesValues>();
    addStrips(scene);
}

void loseLastDay(Application& app) {
    // The first morning is played through before the day is changed, so that the counter is set on
    // a house already under way.
    sitThroughFirstMorning(app);
    const SceneObject& controller = app.scene().named(names::gameController);
    controller.get<startNewDay>().daysCounter = 6;
    auto& end = controller.get<endDay>();
    // Starts the end of the day directly, then steps the clock until enDayStart drops. The loop
    // relies on the flag being up when startRoutine returns: were it down, no time would pass. It
    // has no other limit.
    end.startRoutine(end.EndDay());
    while (end.enDayStart) app.advance(Clock::longestFrame);
}

}  // namespace scenes
