/*
 * Assembles the whole playing scene by calling the builders in a fixed order around one GameParts
 * record. The first ones create the house, the interface, the player and the antagonists and store
 * them; later ones take the record and connect or extend what is in it. A builder can rely only on
 * the members stored before its turn, so the order of calls is part of the design. The finished
 * record goes back to the caller.
 */
#include "scenes/game_scene.h"

#include "daycycle/game_over.h"
#include "scenes/antagonist/fallen_figures.h"
#include "scenes/days/day_cycle.h"
#include "scenes/films/game_over.h"
#include "scenes/front/spare_scripts.h"
#include "scenes/hiding/hiding_places.h"
#include "scenes/house/props/loose_furniture.h"
#include "scenes/house/puzzle/layouts.h"
#include "scenes/house/traps/hazards.h"
#include "scenes/house/wiring/boarded_door.h"
#include "scenes/house/wiring/drain_water.h"
#include "scenes/house/wiring/fan.h"
#include "scenes/house/wiring/footing.h"
#include "scenes/house/wiring/generator.h"
#include "scenes/house/wiring/get_out_sign.h"
#include "scenes/house/wiring/hands.h"
#include "scenes/house/wiring/nailed_planks.h"
#include "scenes/house/wiring/open_action.h"
#include "scenes/house/wiring/painting_frame.h"
#include "scenes/house/wiring/rats.h"
#include "scenes/house/wiring/remote_lock.h"
#include "scenes/house/wiring/scares.h"
#include "scenes/house/wiring/screw_plates.h"
#include "scenes/house/wiring/secret_ways.h"
#include "scenes/house/wiring/shotgun_table.h"
#include "scenes/house/wiring/slide_plate.h"
#include "scenes/house/wiring/sliding_door.h"
#include "scenes/house/wiring/startles.h"
#include "scenes/house/wiring/tunnel_hatch.h"
#include "scenes/house/wiring/yard_window.h"
#include "scenes/hud/pause_panel.h"
#include "scenes/weapons/weapons.h"

namespace scenes {

GameParts buildGame(platform::Scene& scene) {
    // Comes before anything is created, so that what follows is built with the physics layers
    // already arranged.
    common::layers::arrange(scene.app().physics());
    // The house is first because it supplies the start positions, waypoints, rooms and cellar that
    // are read below.
    GameParts parts{buildHouse(scene)};
    parts.gameController = scene.create(common::names::gameController);
    parts.gameController->add<daycycle::playerDead>();
    parts.hud = buildHud(scene);
    // The player is given the HUD and a place in the house, so both must be ready.
    parts.player = buildPlayer(scene, parts.hud, parts.house.playerStart);
    parts.sound = buildSoundscape(scene);
    parts.vorma = buildVorma(scene, parts.house.vormaStart);
    // Index 6 is the seventh waypoint, and it is dereferenced at once: the house must have at
    // least that many, with this one set.
    parts.merovel = buildMerovel(scene, {parts.house.waypoints[6]->position()});
    // The noises need the root of the figure just built, and the creaking floors after them need
    // the noises.
    parts.noises = buildNoises(scene, *parts.vorma.root);
    parts.creakingFloors = buildCreakingFloors(scene, parts.noises);
    // At this point the record has no window, traps or later parts yet, so the car is only built
    // here. It is wired further down, once those are stored.
    parts.car = buildCar(scene, parts);

    // Connects four parts that have to exist already; the game controller is dereferenced, so it
    // cannot be left unset.
    wireVorma(parts.vorma, parts.player, parts.hud, *parts.gameController);
    wireHands(scene, parts);
    wireDayCycle(scene, parts);
    addHazards(scene, parts);
    addFallenFigures(scene, parts);
    addPausePanel(scene, parts);
    // These lend the controller and the player's body to the spare scripts, which look up a
    // component on the body. They cannot move above buildPlayer.
    front::addSpareSigns(scene, *parts.gameController);
    front::addSpareHouseScripts(scene, *parts.player.body);
    wireFooting(scene, parts);
    addLooseFurniture(scene, parts);
    addDrainWater(scene, parts.house.building.room(RoomId::drainTunnel), parts.house.cellar.drainMouth);
    parts.window = addYardWindow(scene, parts);
    wireOpenAction(scene, parts);
    addExitDoor(scene, parts);
    parts.traps = addBearTraps(scene, parts);
    addKeyedLocks(scene, parts);
    parts.guillotine = addGuillotine(scene, parts);
    parts.cogwheels = addCogwheelHatch(scene, parts);
    parts.well = addWell(scene, parts);
    parts.cell = addCell(scene, parts);
    addNailedPlanks(scene, parts);
    addFan(scene, parts);
    addMicrowave(scene, parts);
    addLocker(scene, parts);
    addScares(scene, parts);
    addGetOutSign(scene, parts);
    parts.sauna = addSauna(scene, parts);
    stageGameOver(scene, parts);
    // By now the window, traps, guillotine, cogwheels, well, cell and sauna are stored. The hiding
    // places, the crow and the tile puzzle are not, and nothing in this call can count on them.
    wireCar(scene, parts);
    parts.hiding = addHidingPlaces(scene, parts);
    parts.merovelStory = addMerovelStory(scene, parts);
    // Runs after the hiding places and the Merovel story are stored, but before the crow, rats and
    // spider are.
    wireWeapons(scene, parts);
    parts.crow = addCrow(scene, parts);
    parts.rats = addRats(scene, parts);
    parts.spider = addSpiderLoft(scene, parts);
    addSlidePlate(scene, parts);
    addRemoteLock(scene, parts);
    addTunnelHatch(scene, parts);
    addScrewPlates(scene, parts);
    addPaintingFrame(scene, parts);
    parts.shotgunTable = addShotgunTable(scene, parts);
    addGenerator(scene, parts);
    // The inner call runs first: the boarded door is built, and its result is what the sliding
    // door is added to or works with.
    addSlidingDoor(scene, addBoardedDoor(scene, parts));
    addSecretWays(scene, parts);
    parts.tilePuzzle = addTilePuzzle(scene, parts);
    // Unlike its neighbours it gets no scene, only the record, so the doors it is to deal with
    // must be within reach from there by now.
    wireDoorReset(parts);
    parts.randomPlaces = addRandomPlaces(scene, parts);
    // Last of all, so the items are laid out with every part stored above at hand, the random
    // places among them.
    layOutItems(scene, parts);
    return parts;
}

}  // namespace scenes
