/*
 * Gathers references to the parts of the playable scene into one struct, which the builders pass
 * along. A builder reads what earlier ones put there, such as her root or the HUD's buttons, and
 * wires its own scripts to that, so the order in which the parts are filled matters.
 */
#pragma once

#include "scenes/antagonist/creaking_floors.h"
#include "scenes/antagonist/merovel_rig.h"
#include "scenes/antagonist/vorma_rig.h"
#include "scenes/hiding/parts.h"
#include "scenes/house/car/car.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/locks/locks.h"
#include "scenes/house/puzzle/layout.h"
#include "scenes/house/traps/bear_traps.h"
#include "scenes/house/wiring/cell.h"
#include "scenes/house/wiring/cogwheels.h"
#include "scenes/house/wiring/crow.h"
#include "scenes/house/wiring/guillotine.h"
#include "scenes/house/wiring/merovel.h"
#include "scenes/house/wiring/random_places.h"
#include "scenes/house/wiring/rats.h"
#include "scenes/house/wiring/sauna.h"
#include "scenes/house/wiring/shotgun_table.h"
#include "scenes/house/wiring/soundscape.h"
#include "scenes/house/wiring/spider.h"
#include "scenes/house/wiring/tile_puzzle.h"
#include "scenes/house/wiring/well.h"
#include "scenes/player/player_rig.h"

namespace scenes {

/// The scene in which the game is played, as the files of house/wiring/ are handed it.
struct GameParts {
    // Unlike the rest it has no default initialiser, so a `GameParts` starts from a house. The
    // `Building` in it cannot be made without a scene.
    HouseParts house;
    // The hiding places look up `playerCaughtUnderBed` and `endDay` on this object with `get`, so
    // both must be on it before `addHidingPlaces` runs.
    platform::Ref<platform::SceneObject> gameController{};
    HudParts hud{};
    PlayerParts player{};
    SoundscapeParts sound{};
    VormaParts vorma{};
    MerovelParts merovel{};
    MerovelStory merovelStory{};
    NoiseParts noises{};
    GuillotineParts guillotine{};
    CogwheelParts cogwheels{};
    CellParts cell{};
    SaunaParts sauna{};
    WellParts well{};
    CreakingFloors creakingFloors{};
    LockParts locks{};
    CarParts car{};
    HidingParts hiding{};
    TrapParts traps{};
    ShotgunTableParts shotgunTable{};
    RandomPlaceParts randomPlaces{};
    TilePuzzleParts tilePuzzle{};
    CrowParts crow{};
    RatParts rats{};
    SpiderParts spider{};
    platform::Ref<platform::SceneObject> window{};  ///< carries PlayerWindowController
    std::array<puzzle::Layout, 5> layouts{};
};

/// The house, everybody in it, and the wiring between them.
GameParts buildGame(platform::Scene& scene);

}  // namespace scenes
