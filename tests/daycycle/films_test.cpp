/*
 * Plays the game over films and the endings frame by frame until they reach the menu, checking
 * what is shown on the way. Both kinds go through watch, which steps the stage, looks for missing
 * clips and returns the running time. The settings choose the film, so they are set before the
 * game or scene starts. The menu is an empty scene that only marks the end.
 */
#include <gmock/gmock.h>

#include "art/sounds/films.h"
#include "daycycle/ending.h"
#include "daycycle/game_over.h"
#include "platform/animation/animation.h"
#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "playing/game.h"
#include "scenes/films/end_scene.h"
#include "scenes/films/game_over.h"

using namespace common;
using namespace daycycle;
using testing::IsEmpty;

namespace {

void defineMenu(Application& app) {
    app.defineScene(std::string(sceneNames::menu), [](Scene&) {});
}

/// Runs a film out, calling `eachFrame` with its time, and returns how long it took to reach the menu.
float watch(Stage& stage, const std::function<void(float)>& eachFrame) {
    float time = 0;
    // A film that never reaches the menu is given up after 60 seconds and then fails on its
    // length, instead of hanging the test.
    for (; stage.sceneName() != sceneNames::menu && time < 60; time += stage.frameLength) {
        // Runs before the stage moves on, so the first call sees time 0.
        eachFrame(time);
        EXPECT_THAT(stage.animation().missingClips(), IsEmpty());
        stage.frame();
    }
    return time;
}

struct GameOverFilm {
    const char* name;
    Difficulty difficulty;
    int turn;
    float length;
};

class GameOver : public testing::TestWithParam<GameOverFilm> {};

TEST_P(GameOver, IsSeenFromOpenAirAndEndsInTheMenu) {
    const GameOverFilm& film = GetParam();
    const bool practice = film.difficulty == Difficulty::practice;
    Game game({{keys::difficulty, int(film.difficulty)}, {keys::nextGameOverScene, film.turn}});
    defineMenu(game);
    // Created before the day is lost, so that the film finds it. The reference turns false once
    // the object is gone, which is expected everywhere but in practice.
    const Ref ragdoll = game.scene().create("VormaRagdoll(Clone)");
    const auto& films = game.parts().gameController->get<playerDead>();
    scenes::loseLastDay(game);
    EXPECT_EQ(bool(ragdoll), practice);
    EXPECT_EQ(films.endSceneRunning, film.turn == 3);

    float seen = 0, lastWords = 0;
    // The camera's place in the previous frame, empty at the start and after a black frame.
    std::optional<Vec3> before;
    const float length = watch(game, [&](float time) {
        if (films.gameOverText->isActive()) lastWords += game.frameLength;
        const bool black = films.blackScreenTexture->opacity() > 0.99f;
        const Vec3 eye = game.graphics().drawingCamera()->self().position();
        if (!black && before) {
            seen += game.frameLength;
            // The line between two successive places of the camera must hit nothing, or the view
            // has passed through a wall or an object.
            EXPECT_FALSE(game.physics().linecast(*before, eye)) << "the view goes through something at " << time;
        }
        // Forgetting the place under black lets the film cut to a distant camera without the jump
        // being taken for a movement.
        before = black ? std::nullopt : std::optional(eye);
    });
    EXPECT_NEAR(length, film.length, 0.4f);
    EXPECT_NEAR(lastWords, 7, 0.2f);
    // Only the practice film, 7 seconds in all, shows less than 10 seconds of moving picture.
    EXPECT_EQ(seen > 10, !practice);
}

INSTANTIATE_TEST_SUITE_P(Films, GameOver,
                         testing::Values(GameOverFilm{"Push", Difficulty::normal, 0, 35},
                                         GameOverFilm{"Car", Difficulty::normal, 1, 30.5f},
                                         GameOverFilm{"Guillotine", Difficulty::normal, 2, 22.5f},
                                         GameOverFilm{"CellarStairs", Difficulty::normal, 3, 25.9f},
                                         GameOverFilm{"Practice", Difficulty::practice, 0, 7}),
                         [](const auto& row) { return row.param.name; });

class Ending : public testing::TestWithParam<std::tuple<int, Difficulty>> {};

TEST_P(Ending, ShowsItsOwnCastAndEndsInTheMenu) {
    const auto [teddy, difficulty] = GetParam();
    const bool second = teddy == 1, practice = difficulty == Difficulty::practice;
    Stage stage({.bakedFolder = bakedFolderBesideProgram()});
    stage.settings().set(keys::teddyInCradle, teddy);
    stage.settings().set(keys::difficulty, int(difficulty));
    stage.defineScene(std::string(sceneNames::ending), scenes::buildEndScene);
    defineMenu(stage);
    stage.openScene(sceneNames::ending);
    EXPECT_THAT(stage.scene().unsetReferences(), IsEmpty());
    // The film belongs to the ending scene, so its cast is checked before watch goes on to the
    // menu.
    const startEndScene& film = *stage.scene().all<startEndScene>().at(0);
    // Read before any time passes, as the fog is expected to draw in during the film.
    const float clearAir = stage.graphics().fog.end;

    // Stops shortly before the teddy's setting is cleared, which the checks after one more second
    // expect to have happened.
    stage.run(9.5_s);
    EXPECT_EQ(stage.settings().get(keys::teddyInCradle), teddy) << "leaving now must not lose the second ending";
    EXPECT_EQ(&stage.graphics().drawingCamera()->self(), (second ? film.cam2 : film.cam1).pointer());
    EXPECT_EQ(film.vorma1->isActive(), !second && !practice);
    EXPECT_EQ(film.vorma2Gone->isActive(), second && !practice);
    EXPECT_EQ(film.teddy->isActive(), second && !practice);
    EXPECT_EQ(film.VormaGoneTeddy->isActive(), second && practice);
    EXPECT_EQ(film.vorma3Home->isActive(), practice);
    EXPECT_EQ(film.theEndText1->isActive(), !practice);
    EXPECT_EQ(film.theEndText2->isActive(), practice);
    // The fog should have come 22.5 closer, 2.5 a second for 9 of the 9.5 seconds, and should not
    // have moved in practice.
    EXPECT_NEAR(clearAir - stage.graphics().fog.end, practice ? 0 : 2.5f * 9, 0.5f);
    const LiveMaterial& merovel = film.merovelTexture->get<MeshRenderer>().material();
    // Merovel must be nearly transparent in the second ending, and must not be in the first.
    EXPECT_EQ(merovel.isBlended() && merovel.color.a < 0.2f, second);

    stage.run(1_s);
    EXPECT_EQ(timesSounding(stage, art::sounds::watchedFromTheHouse()), !second && !practice);
    EXPECT_EQ(stage.settings().get(keys::teddyInCradle), 0);
    // The fog goes on closing in, and its far end must not drop below zero before the film is
    // over.
    const float rest = watch(stage, [&](float) { EXPECT_GE(stage.graphics().fog.end, 0); });
    // The 10.5 seconds already run are added to the rest to give the length of the whole film.
    EXPECT_NEAR(10.5f + rest, practice ? 23 : 17, 0.2f);
}

// Two values of the teddy's setting and two difficulties make four endings.
INSTANTIATE_TEST_SUITE_P(Films, Ending,
                         testing::Combine(testing::Values(0, 1),
                                          testing::Values(Difficulty::normal, Difficulty::practice)));

}  // namespace
