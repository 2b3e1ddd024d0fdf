/*
 * Runs the game from a capture or death, through the dark, to the next morning, and checks what a
 * night costs, resets and keeps. Days is a Game with shortcuts: a test brings the antagonist up or
 * sets a flag on the capture, waits in reachDay for the counter to turn, and then calls wake,
 * which expects the screen to be still dark or fading. After that expectWorkingControls shows that
 * the player is himself again. Other tests look at how stored settings shape the house as it is
 * built, and at what outlives it.
 */
#include "daycycle/capture.h"
#include "daycycle/capture_under_bed.h"
#include "daycycle/leaving.h"
#include "daycycle/morning.h"
#include "driving/bot.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "player/body/controller.h"
#include "player/items/inventory.h"
#include "player/items/item_table.h"
#include "playing/game.h"
#include "scenes/house/plan/waypoints.h"
#include "scenes/items/items.h"

namespace {

using namespace daycycle;
using scenes::Item;

class Days : public Game {
public:
    using Game::Game;

    startNewDay& days() const { return parts().gameController->get<startNewDay>(); }
    playerCaught& capture() const { return body().get<playerCaught>(); }
    SceneObject& body() const { return *parts().player.body; }
    Camera& camera() const { return parts().player.camera->get<Camera>(); }

    /// She steps up behind his back, and does the rest herself.
    void bringVorma(float behind = 1.4f) {
        // She is given his own rotation, so she looks at his back from the given distance behind
        // his feet.
        SceneObject& vorma = *parts().vorma.root;
        vorma.setPosition(pilot.feet() - body().forward() * behind);
        vorma.setRotation(body().rotation());
    }

    /// Picks it up from the floor in front of the spot where he wakes.
    bool take(Item item) {
        // The spot is fixed to the place where he wakes and not to where he stands, so he has to
        // be near that place and within reach of it.
        const Vec3 spot = parts().house.playerStart.apply({0, 0, 1.8f});
        add([&](Scene& scene) { scenes::layItem(scene, item, {spot}); });
        return pilot.lookAt(spot + axis::up * 0.1f) && pilot.press("PickUpButton") &&
               runUntil([&] { return isHolding(); }, 1_s);
    }

    // Tells that something is in his hand, but not what; a take with a full hand can therefore
    // succeed without a new item.
    bool isHolding() const { return parts().gameController->get<player::InventoryController>().held().has_value(); }

    bool reachDay(int day) {
        // Small whole numbers are exact as floats, so comparing with == is sound here.
        return runUntil([&] { return days().daysCounter == float(day); }, 12_s);
    }

    /// Checks on the way that the view passes from the bed to his own eyes without a jump.
    void wake() {
        // Follows the morning in order: the dark lifts, the bed's camera draws, his body is
        // switched on, and shortly afterwards her brain. An ASSERT that fails here ends this
        // function and not the test that called it.
        ASSERT_TRUE(runUntil([&] { return days().blackScreenTexture->opacity() < 0.9f; }, 6_s));
        // Holds on to the object that draws now. Once he is up another camera draws, and this one
        // is still needed for the comparison below.
        const SceneObject& bedEye = graphics().drawingCamera()->self();
        EXPECT_LT(glm::distance(bedEye.position(), parts().house.upper.pillow.position), 0.4f);
        ASSERT_TRUE(runUntil([&] { return body().isOn(); }, 11_s));
        // At the moment of the handover both cameras must agree in place and direction, or the
        // player would see a jump.
        EXPECT_TRUE(isNear(bedEye.position(), camera().self().position(), 0.05f));
        EXPECT_TRUE(isNear(bedEye.forward(), camera().self().forward(), 0.02f));
        // She has to be still asleep when he gets up and awake at most 1.2 seconds later, which
        // gives him a short start.
        EXPECT_FALSE(parts().vorma.brain->enabled());
        ASSERT_TRUE(runUntil([&] { return parts().vorma.brain->enabled(); }, 1.2_s));
    }

    void expectWorkingControls() {
        EXPECT_EQ(graphics().drawingCamera(), &camera());
        EXPECT_EQ(camera().fieldOfView, 60);
        EXPECT_TRUE(days().optionButton->isActive() && days().mittPrick->isActive());
        // Down and up again, so it leaves him standing. The step below also moves him, so a test
        // that needs him at the start has to send him back.
        EXPECT_TRUE(pilot.setCrouching(true) && pilot.setCrouching(false));
        EXPECT_TRUE(pilot.stepTo(parts().house.playerStart.apply({-0.5f, 0, 2})));
        EXPECT_TRUE(pilot.lookAt(parts().house.playerStart.apply({0, 2.5f, 30})));
    }
};

TEST(Days, SheCatchesHimFiveTimesAndHeWakesFour) {
    Days game({{keys::nextGameOverScene, 9}});
    game.expectWorkingControls();
    const auto& controller = game.body().get<player::FPSControllerNEW>();
    // The game starts on day 1, so the captures lead to days 2 to 6. The last of them ends the
    // game and has no morning, hence the break before wake.
    for (int day = 2; day <= 6; ++day) {
        SCOPED_TRACE(day);
        game.bringVorma();
        ASSERT_TRUE(game.runUntil([&] { return game.capture().vormaTakePlayer; }, 5_s));
        game.run(0.6_s);
        // The view has narrowed from 60 degrees to close in on her.
        EXPECT_LE(game.camera().fieldOfView, 30);
        // In the viewport 0.5 is the middle and a positive z lies in front of the camera, so her
        // eye must be between 0.3 and 0.7 across and anywhere from bottom to top.
        const Vec3 face = game.camera().worldToViewport(game.parts().vorma.eye->position());
        EXPECT_TRUE(face.z > 0 && std::abs(face.x - 0.5f) < 0.2f && std::abs(face.y - 0.5f) < 0.5f) << face.y;
        ASSERT_TRUE(game.reachDay(day));
        if (day == 6) break;

        game.wake();
        game.expectWorkingControls();
        EXPECT_EQ(game.days().daysCounter, day);
        // The first flag holds for day 2 alone, whereas the second stays on from day 3 onwards.
        EXPECT_EQ(controller.day2, day == 2);
        EXPECT_EQ(controller.day3, day >= 3);
        EXPECT_EQ(game.days().doorRoom2->tag() == "innerdoorLocked", day >= 3);
        EXPECT_EQ(game.days().bloodOnBed->isOn(), day >= 4);
        EXPECT_EQ(game.days().day5LastDayText->isOn(), day < 5) << "a caption is switched off once it has shown";
    }
    EXPECT_EQ(game.settings().get(keys::nextGameOverScene), 1) << "a stray number counts as the first game over";
    // Checked at the end, so that it covers the clips of all the captures and mornings above.
    EXPECT_EQ(game.animation().missingClips(), std::set<std::string>());
}

TEST(Days, EachMorningSheSetsOutOnHerRoundsAndNotAfterHim) {
    Days game({{keys::difficulty, int(common::Difficulty::normal)}});
    auto& brain = *game.parts().vorma.brain;
    brain.setEnabled(true);  // she would sleep through the first hours of the first day
    for (int day = 2; day <= 3; ++day) {
        SCOPED_TRACE(day);
        SceneObject& vorma = *game.parts().vorma.root;
        // In front of him and turned towards him, unlike bringVorma, because this test needs her
        // to see him and give chase first.
        vorma.setPosition(game.pilot.feet() + game.body().forward() * 3.5f);
        vorma.setRotation(lookRotation(-game.body().forward()));
        ASSERT_TRUE(game.runUntil([&] { return brain.vormaIsFollow; }, 2_s)) << "she has seen him, and runs";
        ASSERT_TRUE(game.runUntil([&] { return game.capture().vormaTakePlayer; }, 5_s));
        ASSERT_TRUE(game.reachDay(day));
        game.wake();
        // The chase of the evening before must not survive the night, and her target must be a
        // point of her rounds and not the player.
        EXPECT_FALSE(brain.vormaIsFollow);
        EXPECT_TRUE(brain.target->name().starts_with("Nav")) << "she makes for " << brain.target->name();
    }
}

TEST(Days, DeathsThatComeTogetherOrWhileTheDayEndsCostOneDay) {
    Days game;
    playerCaught& capture = game.capture();
    int day = 1;
    // Seconds between the first deaths and the next ones: at once, and twice while the day is
    // already ending. The counter has to go 1, 2, 3, 4 all the same.
    for (const float later : {0.0f, 5.5f, 7.9f}) {
        SCOPED_TRACE(later);
        // Three causes in the same frame, followed below by an explosion and a fall.
        capture.vormaTakePlayer = capture.spiderBitePlayer = capture.explodingPlayer = true;
        game.run(later);
        capture.explodingPlayer = true;
        capture.startRoutine(capture.fallingDead());
        ASSERT_TRUE(game.reachDay(++day));
        game.wake();
        // Long enough for a routine left over from the second death to turn the day again, if
        // there were one.
        game.run(9_s);
        EXPECT_EQ(game.days().daysCounter, day);
        game.expectWorkingControls();
    }
    EXPECT_NE(game.days().doorRoom2->tag(), "innerdoorLocked") << "not in practice";
}

TEST(Days, ACaptureWhileCrouchingOrArmedCostsOneDayAndEveryButtonComesBack) {
    struct Case {
        const char* name;
        // The order matters for the weapons: the weapon comes first and what loads it second.
        std::vector<Item> held;        ///< picked up in this order before she comes
        const char* button = nullptr;  ///< the weapon's button, which must show again once it is taken up again
        bool crouching = false;
    };
    for (const Case& state :
         {Case{"crouching", {}, nullptr, true}, Case{"shotgun", {Item::oldShotgun, Item::ammo}, "ShootButton"},
          Case{"crossbow", {Item::armborst, Item::arrow}, "ArrowButton"},
          Case{"spray", {Item::pepperspray}, "SprayButton", true}}) {
        SCOPED_TRACE(state.name);
        Days game({{keys::difficulty, int(Difficulty::normal)}});  // in practice she neither sees nor strikes
        // Loading leaves the weapon in his hand, so a take that loads is judged by the hand.
        for (const Item item : state.held) ASSERT_TRUE(game.take(item) || game.isHolding());
        // He crouches after the pick-ups, so that taking things is done standing.
        if (state.crouching) {
            ASSERT_TRUE(game.pilot.setCrouching(true));
        }

        game.bringVorma(3.5f);  // from right behind she would look over a crouching head
        ASSERT_TRUE(game.runUntil([&] { return game.capture().vormaTakePlayer; }, 5_s));
        ASSERT_TRUE(game.reachDay(2));
        game.wake();
        game.run(9_s);
        EXPECT_EQ(game.days().daysCounter, 2);
        EXPECT_FALSE(game.isHolding());
        EXPECT_FALSE(game.pilot.isCrouching());
        // All three are looked for whatever he carried, so a button left over from any weapon
        // would be found.
        for (const char* button : {"ShootButton", "ArrowButton", "SprayButton"}) {
            EXPECT_FALSE(game.scene().findByName(button)) << button << " shows with nothing in his hand";
        }
        game.expectWorkingControls();

        // The case without a weapon has nothing to take up again.
        if (!state.button) continue;
        // What he dropped lies about the spot where fresh ones are laid; take it out of the way.
        for (const Item item : state.held) {
            for (const auto& dropped : game.scene().findAllByTag(player::kindOf(item).tag)) dropped->destroy();
        }
        // The check of the controls moved him, and take lays its items in front of this spot.
        ASSERT_TRUE(game.pilot.stepTo(game.parts().house.playerStart.position));
        for (const Item item : state.held) ASSERT_TRUE(game.take(item) || game.isHolding());
        EXPECT_TRUE(game.pilot.press(state.button)) << "the weapon works again";
    }
}

TEST(Days, WhatHeHeldWhenCaughtCanBeFetchedTheNextMorningWhereverItFell) {
    // Every floor that he can walk, and the lip of the loft's hole, where what he drops falls to the floor below.
    std::vector<std::pair<std::string, Vec3>> places;
    // Gathered first and played afterwards, with a fresh game for each place, so that one drop
    // cannot affect the next.
    for (const scenes::Waypoint& waypoint : scenes::waypoints) {
        if (waypoint.room != scenes::RoomId::oldChamber)
            places.emplace_back(scenes::planOf(waypoint.room).name, waypoint.position());
    }
    const Bounds hole = scenes::opening(scenes::Way::loftHole).box;
    // The point is level with the top of the opening, midway along x and 0.6 outside its edge.
    places.emplace_back("the loft's hole", Vec3{hole.centre().x, hole.max.y, hole.min.z - 0.6f});

    for (const auto& [name, floor] : places) {
        SCOPED_TRACE(name);
        Days game;
        // With the keys that the house lays put away, the one he dropped is the one left to fetch.
        for (const Ref<SceneObject>& laid : game.scene().findAllByTag("exitkey")) laid->setActive(false);
        game.standAt(floor);
        game.give(Item::exitKey);
        game.run(0.2_s);
        // Ends the day where he stands, without having to bring her to every floor.
        game.capture().explodingPlayer = true;
        ASSERT_TRUE(game.reachDay(2));
        game.wake();
        driving::Bot bot{game.pilot, game.parts()};
        // Asks for the key in his hand as well, and not just for a fetch that reports success.
        EXPECT_TRUE(bot.fetch(Item::exitKey) && bot.holds(Item::exitKey));
    }
}

TEST(Days, TheWholePaintingBuysASixthDayAndNoMore) {
    Days game({{keys::nextGameOverScene, 3}});
    startNewDay& days = game.days();
    // Starts on the fourth day, so that the next death leads to the fifth.
    days.daysCounter = 4;
    // Set by hand here; the pieces are carried to the frame in a later test.
    days.tavelbit1 = days.tavelbit2 = days.tavelbit3 = days.tavelbit4 = true;
    game.run(0.1_s);
    EXPECT_TRUE(days.playerGetExtraDay->get<Text>().enabled());
    // The deaths on days 4 and 5 are followed by a morning; the one on day 6, below, is not.
    for (const int day : {5, 6}) {
        game.capture().explodingPlayer = true;
        ASSERT_TRUE(game.reachDay(day));
        game.wake();
    }
    // A caption goes off once it has shown. With the painting whole, days 5 and 6 each used their
    // own, and the one for a last fifth day was not needed.
    EXPECT_TRUE(days.day5LastDayText->isOn() && !days.day5Text->isOn() && !days.day6Text->isOn());
    // Still 3 while he wakes; when the game over does come, the number goes round from 3 to 0.
    EXPECT_EQ(game.settings().get(keys::nextGameOverScene), 3);
    game.capture().explodingPlayer = true;
    ASSERT_TRUE(game.reachDay(7));
    EXPECT_EQ(game.settings().get(keys::nextGameOverScene), 0);
}

/// Hard and extreme hang no painting: there is no frame to mend and no piece to find.
TEST(Days, OnlyTheGentlerDifficultiesHangThePaintingAndLayOneSetOfItsPieces) {
    using enum Difficulty;
    // The 9 is no difficulty at all and is expected to act like the gentler ones.
    const std::pair<int, bool> rows[] = {{int(normal), true}, {int(easy), true},     {int(practice), true},
                                         {int(hard), false},  {int(extreme), false}, {9, true}};
    for (const auto& [stored, painting] : rows) {
        SCOPED_TRACE(stored);
        Days game({{keys::difficulty, stored}});
        const startNewDay& days = game.days();
        EXPECT_EQ(days.tavla->isActive(), painting);
        EXPECT_EQ(game.scene().findByName("PaintingFrameTrigger") != nullptr, painting);
        const auto sets = std::ranges::count_if(days.tavelBitPlace, [](auto& set) { return set->isActive(); });
        EXPECT_EQ(sets, painting ? 1 : 0);
        // The number counts from 1, so 3 stands for index 2. Without a painting it can be 0, and 0
        // - 1 would wrap round to a huge index; the test for the painting comes first to avoid
        // that.
        EXPECT_TRUE(!painting || days.tavelBitPlace.at(std::size_t(days.RandomNRTavelbitar) - 1)->isActive());
        std::size_t pieces = 0;
        for (const char* tag : {"tb1", "tb2", "tb3", "tb4"}) pieces += game.scene().findAllByTag(tag).size();
        // One piece for each of the four tags, so a second set left active would raise the sum.
        EXPECT_EQ(pieces, painting ? 4 : 0);
    }
}

/// Every piece carried to the frame: on normal the fifth capture wakes him to a sixth day, and on hard, where he has
/// nowhere to put them, it is the end.
TEST(Days, OnlyWhereThereIsAPaintingCanItBuyASixthDay) {
    for (const auto& [difficulty, sixthDay] : {std::pair{Difficulty::normal, true}, {Difficulty::hard, false}}) {
        SCOPED_TRACE(int(difficulty));
        Days game({{keys::difficulty, int(difficulty)}, {keys::nextGameOverScene, 3}});
        startNewDay& days = game.days();
        // She would otherwise be free to catch him on the way to the frame.
        game.parts().vorma.brain->setEnabled(false);
        const Pose& frame = game.parts().house.ground.emptyFrame;
        // A point straight out from the frame, brought down to the parlour's floor because the
        // frame's own height is no place to stand.
        const auto floorAt = [&](float out) {
            const Vec3 point = frame.apply({0, 0, out});
            return Vec3(point.x, scenes::planOf(scenes::RoomId::parlour).bounds().min.y, point.z);
        };
        for (const Item piece : {Item::tb1, Item::tb2, Item::tb3, Item::tb4}) {
            game.standAt(floorAt(4));
            game.give(piece);
            game.run(0.3_s);
            ASSERT_TRUE(game.pilot.walkTo(floorAt(0.9f)));
            game.run(0.1_s);
            // The frame takes the piece from his hand when he comes near. On hard there is no
            // frame, so he still holds it.
            EXPECT_EQ(game.isHolding(), !sixthDay);
        }
        EXPECT_EQ(days.allaTavelbitarOnPlace, sixthDay);

        // Both rows go on from day 4: the first death leads to a morning on day 5, and the second
        // either to a sixth day or to the end.
        days.daysCounter = 4;
        game.capture().explodingPlayer = true;
        ASSERT_TRUE(game.reachDay(5));
        game.wake();
        EXPECT_EQ(days.day5Text->isOn(), !sixthDay) << "the caption that showed is put away";
        EXPECT_EQ(days.day5LastDayText->isOn(), sixthDay);
        game.capture().explodingPlayer = true;
        ASSERT_TRUE(game.reachDay(6));
        // On normal no game over has started and the stored 3 stands; on hard it has, and 3 goes
        // round to 0.
        EXPECT_EQ(game.settings().get(keys::nextGameOverScene), sixthDay ? 3 : 0) << "the game over has begun";
        if (sixthDay) game.wake();
    }
}

TEST(Days, ACaptureDropsTheTeddyWhichGoesHomeOvernightUntilMerovelHasCome) {
    for (const bool merovel : {false, true}) {
        Days game;
        // Taken before the night, as the place to compare with in the morning.
        const Pose home = game.days().TeddyPos->pose();
        game.days().merovelAppeard = merovel;
        // Removes a teddy that the house may have laid, so that the one found later comes from his
        // hand.
        if (SceneObject* laid = game.scene().findByName("Teddy")) laid->destroy();
        ASSERT_TRUE(game.take(Item::teddy));
        game.capture().explodingPlayer = true;
        ASSERT_TRUE(game.reachDay(2));
        game.wake();
        EXPECT_FALSE(game.isHolding() || game.parts().vorma.brain->playerHaveTeddy);
        // What he drops bears the name of a copy. It stays where it fell once she has come;
        // otherwise it is gone by morning and a plain "Teddy" sits at home.
        EXPECT_EQ(game.scene().findByName("Teddy(Clone)") != nullptr, merovel);
        const SceneObject* teddy = game.scene().findByName("Teddy");
        // A missing teddy makes the left side false, which is what the second round expects.
        EXPECT_EQ(teddy && teddy->position() == home.position, !merovel);
    }
}

TEST(Days, WhereverHeIsCaughtHeWakesToTheSoundOfTheHouseAlone) {
    Days game;
    const auto& beds = game.parts().sound.beds;
    // Makes every bed audible first, so that the silence found later must be the work of the
    // night.
    for (const auto& bed : beds) bed->get<AudioPlayer>().setVolume(0.1f);
    game.capture().explodingPlayer = true;
    ASSERT_TRUE(game.reachDay(2));
    // This has to end before he gets up, which the next line makes sure of.
    game.run(5_s);
    ASSERT_FALSE(game.body().isOn()) << "once he is up, the room's own zone sees to it";
    for (const auto& bed : beds) {
        EXPECT_EQ(bed->get<AudioPlayer>().volume() > 0, bed == game.days().soundHolder2) << bed->name();
    }
}

TEST(Days, FoundUnderABedHeLosesWhatHeHeldAndWakesStandingTheNextMorning) {
    for (const bool crouched : {false, true}) {
        SCOPED_TRACE(crouched ? "crouched" : "standing");
        Days game;
        ASSERT_TRUE(game.take(Item::hammare));
        ASSERT_TRUE(game.pilot.setCrouching(crouched));
        // His body is switched off, as it is while he hides, so the routine below is run by her
        // brain, which stays active.
        game.body().setActive(false);
        auto& brain = *game.parts().vorma.brain;
        brain.vormaLookUnderBed = true;
        brain.startRoutine(game.parts().gameController->get<playerCaughtUnderBed>().EndDayUnderBed());
        ASSERT_TRUE(game.reachDay(2));
        game.wake();
        EXPECT_FALSE(game.isHolding() || brain.vormaLookUnderBed);
        EXPECT_FALSE(game.pilot.isCrouching());
        // A crouch from the evening must not leave him with its slower pace.
        EXPECT_EQ(game.body().get<player::FPSControllerNEW>().forwardSpeed, player::standing.speeds.forward);
        // Shows that his hand is free again after the loss of the hammer.
        EXPECT_TRUE(game.take(Item::safeKey));
        game.expectWorkingControls();
    }
}

TEST(Days, TheSettingsShapeTheHouse) {
    Days plain({{keys::difficulty, int(Difficulty::easy)}, {keys::musicOff, 1}});
    // No layout was given, so one was drawn, and its number is stored.
    EXPECT_EQ(plain.settings().get(keys::itemLayout), plain.days().RandomNR) << "the second run repeats the first";
    EXPECT_GE(plain.days().RandomNR, 1);
    EXPECT_GE(plain.days().RandomNRTavelbitar, 1);
    EXPECT_FALSE(plain.days().KnarrandeGolv->isOn() || plain.days().bloodHanging->isOn());
    EXPECT_FALSE(plain.days().musicHolder->isOn() || plain.graphics().fog.enabled);
    EXPECT_EQ(plain.camera().farPlane, 35);

    Days grim({{keys::difficulty, int(Difficulty::extreme)},
               {keys::nightmare, 1},
               {keys::darkerFog, 1},
               {keys::itemLayout, 5}});
    EXPECT_EQ(grim.settings().get(keys::itemLayout), 1);
    // Extreme hangs no painting, so no set of pieces is drawn.
    EXPECT_EQ(grim.days().RandomNRTavelbitar, 0);
    EXPECT_TRUE(grim.days().KnarrandeGolvExtreme->isOn() && !grim.days().KnarrandeGolv->isOn());
    EXPECT_TRUE(grim.days().bloodHanging->isOn() && grim.days().musicHolderNightmare->isOn());
    EXPECT_TRUE(grim.graphics().fog.enabled);
    // The darker fog brings the far plane in from 35 to 18.
    EXPECT_EQ(grim.camera().farPlane, 18);

    for (const scenes::RoomPlan& plan : scenes::roomPlans()) {
        const auto texture = [&](Days& game, int slot) {
            return game.parts()
                .house.building.room(plan.id)
                .object()
                .get<MeshRenderer>()
                .material(slot)
                .mainTexture.name();
        };
        // Without nightmare both materials must keep the texture named in the room's own mesh;
        // with it the same name ends in "_nightmare", so a texture "wall" would become
        // "wall_nightmare".
        for (const int slot : {0, 1}) {
            const auto& mesh = *plain.parts().house.building.room(plan.id).object().get<MeshRenderer>().mesh();
            EXPECT_EQ(texture(plain, slot), mesh.parts[slot].material.texture.name) << plan.name;
            EXPECT_EQ(texture(grim, slot), texture(plain, slot) + "_nightmare") << plan.name;
        }
    }
}

TEST(Days, ALayoutNumberThatNoRunStoresDrawsAFreshLayout) {
    for (const int stored : {6, -1, std::numeric_limits<int>::max()}) {
        Days game({{keys::itemLayout, stored}});
        // An ASSERT, since the next line takes 1 from the number to get an index, and 0 would wrap
        // round.
        ASSERT_GE(game.days().RandomNR, 1) << stored;
        EXPECT_TRUE(game.days().OP.at(std::size_t(game.days().RandomNR) - 1).front()->isOn()) << stored;
        // The stray number must be replaced by the layout drawn, or the next run could not repeat
        // it.
        EXPECT_EQ(game.settings().get(keys::itemLayout), game.days().RandomNR) << stored;
    }
}

TEST(Days, LeavingFromAPauseSetsTheClockGoingAgainAndKeepsWhatOutlivesTheHouse) {
    Days game;
    game.defineScene(std::string(sceneNames::menu), [](Scene&) {});
    // Stands for the pause: at scale 0 the game's time stands still, and the menu would inherit
    // that.
    game.clock().setTimeScale(0);
    game.parts().gameController->get<FetchAds>().toMainMenu();
    // A single frame has to be enough for the change of scene.
    game.frame();
    EXPECT_EQ(game.sceneName(), sceneNames::menu);
    EXPECT_EQ(game.clock().timeScale(), 1);
    for (const char* kept : {"GameOverScenes", "BetweenScenesValues"}) {
        EXPECT_TRUE(game.scene().findByName(kept)) << kept;
    }
}

}  // namespace
