/*
 * Follows her from a knock-out to her return: the figure she leaves behind, the notice the player
 * reads, how long she stays away and where she gets up. Tests that need real floors, stairs or the
 * day's end use the whole house through Battlefield; the rest use Battleground, a small arena with
 * the same parts wired in. Both start a knock-out by setting a flag on her brain and then step
 * frames. FigureWatch gathers the extremes of the limbs' movement along the way, and the limits
 * are checked afterwards. It holds plain pointers to the bodies, so it may look only while the
 * figure is in the scene.
 */
#include <fmt/format.h>

#include "antagonist/blind_sensor.h"
#include "antagonist/fallen_figures.h"
#include "antagonist/gone_notice.h"
#include "antagonist/restart.h"
#include "arena.h"
#include "art/sounds/statue.h"
#include "daycycle/capture.h"
#include "daycycle/day_end.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_body.h"
#include "platform/ui/graphic.h"
#include "playing/game.h"
#include "scenes/antagonist/fallen_figures.h"
#include "scenes/house/plan/stairs.h"
#include "scenes/house/plan/waypoints.h"

using namespace antagonist;
using namespace scenes;

namespace {

constexpr std::string_view ragdoll = "VormaRagdoll(Clone)", shotRagdoll = "VormaForceRagdoll(Clone)",
                           statue = "VormaFreezedoll(Clone)";

/// Every limb of a ragdoll, or every piece of a statue.
std::vector<PhysicsBody*> bodiesOf(Scene& scene, std::string_view figure) {
    std::vector<PhysicsBody*> bodies;
    for (const auto& object : scene.objects()) {
        if (object->name() == figure) {
            for (PhysicsBody* body : object->allInTree<PhysicsBody>()) bodies.push_back(body);
        }
    }
    // Pieces that have broken loose have no parent any more, so the walk through the statue's tree
    // would miss them; they are found by name.
    if (figure == statue) {
        for (const char* piece : {"top", "head", "leftArm", "RightArm"}) {
            if (const auto loose = scene.findByName(piece)) bodies.push_back(&loose->get<PhysicsBody>());
        }
    }
    return bodies;
}

/// Watches a fallen figure for what it must never do: fly apart, sink through the floor or twitch once it lies still.
class FigureWatch {
public:
    /// By then a ragdoll lies still; it has lain a while longer when it begins to fade.
    static constexpr float settlingSeconds = 12;

    // The place she fell is the zero point for every distance and depth measured later.
    FigureWatch(Vec3 fallenAt, std::vector<PhysicsBody*> bodies) : fallenAt_(fallenAt), bodies_(std::move(bodies)) {}

    void look(float lifetime) {
        for (const PhysicsBody* body : bodies_) {
            const Vec3 at = body->self().position();
            const Vec3 off = at - fallenAt_;
            // Sideways distance only; height is kept apart in lowest, which starts at 0 and so
            // records nothing but sinking.
            farthest = std::max(farthest, glm::length(Vec3(off.x, 0, off.z)));
            lowest = std::min(lowest, off.y);
            fastest = std::max(fastest, glm::length(body->velocity()));
            // Speed counts as restlessness only after the settling time, since a figure is bound
            // to move while it falls.
            if (lifetime > settlingSeconds) restless = std::max(restless, glm::length(body->velocity()));
        }
    }

    float farthest = 0, lowest = 0, fastest = 0, restless = 0;

private:
    Vec3 fallenAt_;
    std::vector<PhysicsBody*> bodies_;
};

// The caller gives the reach because a shot throws her farther than a plain fall; the other limits
// are the same for both.
void expectSettledCalmly(const FigureWatch& watch, float reach) {
    EXPECT_LT(watch.farthest, reach);
    EXPECT_GT(watch.lowest, -0.1f);
    EXPECT_LT(watch.fastest, 12);
    EXPECT_LT(watch.restless, 0.05f);
}

/// The real house, with the player far out of her way in the gable court.
class Battlefield : public Game {
public:
    explicit Battlefield(Difficulty difficulty) : Game({{keys::difficulty, int(difficulty)}}) {
        // Long frames keep the long waits affordable: 200 s take 6000 frames.
        frameLength = 1.0f / 30;
        parts().player.body->setPose(standingOn({planOf(RoomId::gableCourt).bounds().min + Vec3(3, 0, 3)}));
        run(0.1_s);
    }

    EnemyAIVorma& brain() const { return *parts().vorma.brain; }
    vormaRestart& restart() const { return parts().gameController->get<vormaRestart>(); }
    // Both parts are needed: after a strike her body can stay on for seconds while she already
    // counts as knocked out.
    bool isUp() const { return parts().vorma.body->isOn() && !brain().isKnockedOut(); }

    // Returns the simulated seconds that passed: 0 if the condition already holds, and about
    // atMost if it never does, which is why callers assert that the result is below their limit.
    // The condition is tested before each frame, and the extra callback runs after it. That
    // callback is checked first because calling an empty std::function throws.
    float secondsUntil(const std::function<bool()>& condition, float atMost, const std::function<void()>& each = {}) {
        float waited = 0;
        for (; waited < atMost && !condition(); waited += frameLength) {
            frame();
            if (each) each();
        }
        return waited;
    }

    std::vector<const VormaGoneText*> showing() {
        std::vector<const VormaGoneText*> shown;
        for (const auto& object : scene().objects()) {
            // A notice object may be present without being shown; only one whose text is running
            // counts.
            if (const auto* notice = object->tryGet<VormaGoneText>(); notice && notice->text->isRunning())
                shown.push_back(notice);
        }
        return shown;
    }
};

// One way of knocking her out, with the seconds from the strike until her body disappears and the
// name of the figure left in its place. The shot flag selects the longer absence and its wording.
struct KnockOut {
    std::string_view what;
    std::function<void(EnemyAIVorma&)> strike;
    float secondsToFall;
    std::string_view figure;
    bool shot;
};

// These live at namespace scope because the tables in the tests keep their addresses.
const KnockOut bolt{"bolt", [](EnemyAIVorma& brain) { brain.hitByArrow = true; }, 3, ragdoll, false};
const KnockOut shot{"shot", [](EnemyAIVorma& brain) { brain.hitByGun = true; }, 0, shotRagdoll, true};
const KnockOut car{"car", [](EnemyAIVorma& brain) { brain.hitByCar = true; }, 0, ragdoll, false};
const KnockOut frost{"freeze", [](EnemyAIVorma& brain) { brain.freeze = true; }, 2.5f, statue, false};
// Needs three flags at once, and by far the longest wait before she falls: 18 s, still within the
// 30 s the tests allow.
const KnockOut sauna{"sauna",
                     [](EnemyAIVorma& brain) { brain.vormaInBastu = brain.bastuswitchOn = brain.bastuBomNere = true; },
                     15 + 3, ragdoll, false};

/// Seconds from the notice to her return, as each notice words it.
struct Absence {
    Difficulty difficulty;
    std::string_view notice, shotNotice;
    float away, awayAfterShot;
    std::vector<const KnockOut*> knockOuts;
};

}  // namespace

TEST(FallenFigures, OnEachDifficultyEachKnockOutLeavesItsFigureAndSheReturnsWhenItsNoticeSaid) {
    const Absence absences[] = {
        {Difficulty::normal, "a minute.", "a minute and a half.", 60, 90, {&bolt, &shot, &frost, &car, &sauna}},
        {Difficulty::easy, "two minutes.", "two and a half minutes.", 120, 150, {&bolt, &shot, &frost}},
        {Difficulty::hard, "half a minute.", "in a minute.", 30, 60, {&frost, &shot, &bolt}},
        {Difficulty::extreme, "twenty seconds.", "thirty-five seconds.", 20, 35, {&shot, &bolt, &frost}},
    };
    for (const Absence& absence : absences) {
        // One house serves all knock-outs of a difficulty, so each later one also proves that she
        // came back fit to be struck again.
        Battlefield house(absence.difficulty);
        int waypoint = 0;
        for (const KnockOut* knockOut : absence.knockOuts) {
            SCOPED_TRACE(fmt::format("difficulty {}, {}", int(absence.difficulty), knockOut->what));
            // Each knock-out takes the next waypoint, so the figures fall in different places.
            const Vec3 struckAt = waypoints[waypoint++].position();
            house.parts().vorma.root->setPosition(struckAt);
            // He shoots from a few steps away, and is then out of her way again.
            if (knockOut->shot) house.parts().player.body->setPose(standingOn({struckAt + Vec3(0, 0, -4)}));
            // Lets the new positions take effect before the strike.
            house.frame();
            knockOut->strike(house.brain());
            EXPECT_NEAR(house.secondsUntil([&] { return !house.parts().vorma.body->isOn(); }, 30),
                        knockOut->secondsToFall, 0.15f);
            const Vec3 fellAt = house.parts().vorma.root->position();
            // Has to stop the test on failure, as the next line dereferences the same lookup.
            ASSERT_TRUE(house.scene().findByName(knockOut->figure));
            EXPECT_TRUE(isNear(house.scene().findByName(knockOut->figure)->position(), fellAt, 0.05f));
            // Two frames give the notice time to appear. They are added back when her absence is
            // measured below.
            house.frame();
            house.frame();
            house.parts().player.body->setPose(standingOn({planOf(RoomId::gableCourt).bounds().min + Vec3(3, 0, 3)}));

            const auto shown = house.showing();
            ASSERT_EQ(shown.size(), 1u);
            const std::string words = shown.front()->get<Text>().text();
            EXPECT_TRUE(words.ends_with(knockOut->shot ? absence.shotNotice : absence.notice)) << words;

            FigureWatch watch(fellAt, bodiesOf(house.scene(), knockOut->figure));
            float lifetime = 0;
            // The figure vanishes before she is back, so the callback looks only while it can
            // still be found; after that the body pointers would dangle.
            const float away = house.secondsUntil([&] { return house.isUp(); }, 200,
                                                  [&] {
                                                      if (house.scene().findByName(knockOut->figure))
                                                          watch.look(lifetime += house.frameLength);
                                                  });
            // The wait began two frames after the fall, 2/30 or about 0.07 s, which is added so
            // that the time runs from her disappearance.
            EXPECT_NEAR(away + 2 * house.frameLength, knockOut->shot ? absence.awayAfterShot : absence.away, 0.25f);
            // The statue is left out, since its pieces are meant to come apart.
            if (knockOut->figure != statue) expectSettledCalmly(watch, knockOut->shot ? 6.0f : 3.5f);
            EXPECT_TRUE(house.showing().empty());

            const Vec3 back = house.parts().vorma.root->position();
            EXPECT_TRUE(std::ranges::any_of(house.restart().VormaStartPos,
                                            [&](const auto& spot) { return isNear(spot->position(), back, 0.3f); }));
            EXPECT_FALSE(house.brain().ragdollSpawn);
            EXPECT_FALSE(house.scene().findByName(knockOut->figure));
        }
        EXPECT_TRUE(house.takeFaults().empty());
    }
}

// On easy she would stay away for two minutes or more, so a return after 5 or 30 s can only come
// from his death. The statue takes longer because it stands for 25 s before its pieces lie for 5.
TEST(FallenFigures, HisDeathWhileSheIsDownBringsHerBackAsSoonAsHerFigureIsDone) {
    const struct {
        const KnockOut* knockOut;
        float away;  ///< from the figure's appearance
    } cases[] = {{&bolt, 5}, {&shot, 5}, {&frost, 25 + 5}};
    for (const auto& [knockOut, away] : cases) {
        SCOPED_TRACE(knockOut->what);
        Battlefield house(Difficulty::easy);
        knockOut->strike(house.brain());
        ASSERT_LT(house.secondsUntil([&] { return !house.parts().vorma.body->isOn(); }, 30), 30);
        house.restart().playerFallDead = true;
        EXPECT_NEAR(house.secondsUntil([&] { return house.isUp(); }, 200), away, 0.1f);
        // Her return uses the flag up, so it cannot shorten a later absence.
        EXPECT_FALSE(house.restart().playerFallDead);
    }
}

TEST(FallenFigures, HerFourSpotsLieOnHerFloorsOutOfSightOfWhereHeWakes) {
    Game house;
    const auto& spots = house.parts().gameController->get<vormaRestart>().VormaStartPos;
    // The height of his eyes above the point where he wakes.
    const Vec3 eye = playerStart.position() + Vec3(0, 2.5f, 0);
    std::set<float> floors;
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot->name());
        const auto onMesh = house.navigation().sample(spot->position(), 0.5f);
        ASSERT_TRUE(onMesh);
        EXPECT_LT(glm::distance(*onMesh, spot->position()), 0.2f);
        // Something must block the line of sight at three heights of her body, so that neither her
        // feet nor her head shows.
        for (const float height : {0.5f, 1.5f, 2.8f})
            EXPECT_TRUE(house.physics().linecast(eye, spot->position() + Vec3(0, height, 0)));
        // Rounding makes small differences within one storey count as one: 2.9 and 3.1 both become
        // 3. Four entries then mean that no two spots share a floor.
        floors.insert(std::round(spot->position().y));
    }
    EXPECT_EQ(floors.size(), 4u);
}

namespace {

/// The arena, with her fallen figures and her return wired as in the house.
struct Battleground : Arena {
    explicit Battleground(Difficulty difficulty = Difficulty::normal) : Arena(difficulty) {
        add([&](Scene& scene) {
            const FallenFigures figures = makeFallenFigures(scene, vorma.bones);
            brain().vormaRagdoll = figures.ragdoll;
            brain().vormaForceRagdoll = figures.shotRagdoll;
            brain().vormaFreezedoll = figures.statue;
            addGoneNotices(hud, brain());
            auto& back = gameController->add<vormaRestart>();
            back.Vorma = vorma.root;
            back.VormaBody = vorma.body;
            back.VormaEyeLock = brain().vormaLock;
            // Four spots in a row, 3 apart, so that every entry her return may choose is filled.
            for (int i = 0; i < 4; ++i) back.VormaStartPos[i] = scene.create("Spot", {herStart + Vec3(3.0f * i, 0, 5)});
            auto& sensor = vorma.blindSensor->add<VormaCloseSensor>();
            sensor.vorma = vorma.root;
            sensor.vormaEye = vorma.eye;
        });
        // Gives the new parts one frame before a test strikes her.
        frame();
    }

    vormaRestart& restart() const { return gameController->get<vormaRestart>(); }
};

}  // namespace

TEST(FallenFigures, AShotThrowsHerAgainstAWallThatHoldsHer) {
    // Three places along the wall, on both sides of the doorway, so that she is thrown at solid
    // wall and not through the opening.
    for (const float sideways : {-8.0f, -5.0f, 4.0f}) {
        SCOPED_TRACE(sideways);
        Battleground arena;
        // A step north of the wall's face, facing it, and shot from farther north.
        const Vec3 struckAt = Arena::doorway + Vec3(sideways, 0, 0.85f);
        arena.vorma.root->setPose({struckAt, fromEuler({0, 180, 0})});
        arena.putPlayer(struckAt + Vec3(0, 0, 6));
        arena.frame();
        arena.brain().hitByGun = true;
        arena.frame();
        arena.frame();
        const auto bodies = bodiesOf(arena.scene(), shotRagdoll);
        // Makes sure that limbs were found, for the checks below would pass on an empty list.
        ASSERT_EQ(bodies.size(), 11u);
        FigureWatch watch(struckAt, bodies);
        float nearestToWall = 10;
        // Fifteen seconds leave three after the settling time in which twitching can be caught.
        for (float lifetime = 0; lifetime < 15; lifetime += arena.frameLength) {
            arena.frame();
            watch.look(lifetime);
            for (const PhysicsBody* body : bodies)
                nearestToWall = std::min(nearestToWall, body->self().position().z - Arena::doorway.z);
        }
        expectSettledCalmly(watch, 3);
        // Measured from the middle of the wall to the middle of the nearest limb. She stood at
        // 0.85, so ending between 0.25 and 0.6 means that she was thrown forward and stopped at
        // the wall's face.
        EXPECT_GT(nearestToWall, 0.25f) << "a limb is in the wall";
        EXPECT_LT(nearestToWall, 0.6f) << "the shot did not throw her";
    }
}

TEST(FallenFigures, TheStatueBreaksOnceAtItsTimeOrWhenAFloorComesUpToItAndArmsHerReturnLater) {
    Battleground arena;  // Cutting the statue without a bake takes a while: both breaks are in one arena.
    for (const bool early : {true, false}) {
        SCOPED_TRACE(early);
        arena.brain().freeze = true;
        ASSERT_LT(arena.timeUntil([&] { return arena.scene().findByName(statue); }, 5), 5);
        auto& breaking = arena.scene().findByName(statue)->get<VormaBreak>();
        float standing = 0;
        if (early) {
            // A condition that is never met turns this into a plain wait of 3 s that also returns
            // the time passed.
            standing += arena.timeUntil([] { return false; }, 3);
            // The small block comes up at 1.5 above her feet, in the middle of the statue; its
            // floor tag is what makes it count as a floor.
            SceneObject& floor = arena.scene().create("Golv", {arena.herPlace() + Vec3(0, 1.5f, 0)});
            floor.setTag(tags::floor);
            floor.add<BoxCollider>(Vec3(0.3f));
            // Kinematic, so the block hangs where it was put instead of falling.
            floor.add<PhysicsBody>().setKinematic(true);
        }
        standing += arena.timeUntil([&] { return breaking.haveBreaked; }, 30);
        EXPECT_NEAR(standing, early ? 3 : 25, 0.1f);
        arena.frame();
        EXPECT_FALSE(breaking.top->parent());
        EXPECT_FALSE(breaking.head->get<PhysicsBody>().isKinematic());
        EXPECT_TRUE(breaking.top->get<MeshCollider>().isConvex());
        EXPECT_EQ(timesSounding(arena, art::sounds::vormaShatters()), 1);

        // The sum keeps running from the statue's appearance. Broken at 3 s or at 25 s, it arms
        // her return at 30 s, so an early break must not bring her back sooner.
        standing += arena.timeUntil([&] { return arena.restart().startTimer; }, 60);
        EXPECT_NEAR(standing, 25 + 5, 0.1f);
        arena.frame();
        for (const char* piece : {"top", "head", "leftArm", "RightArm"}) EXPECT_FALSE(arena.scene().findByName(piece));
        // Thirty seconds more complete the full minute she stays away on normal difficulty.
        EXPECT_NEAR(arena.timeUntil([&] { return arena.vorma.body->isOn(); }), 30, 0.1f);
    }
}

// Each row gives the two rage flags before her return, then the same flags and her speed after it.
// In the third row the dead creature clears the teddy's flag as well; only in the last, with the
// teddy alone, do the rage and the chase speed last.
TEST(FallenFigures, HerReturnEndsARageOverACreatureButNotOneOverTheTeddy) {
    const struct {
        bool teddy, creatureKilled;
        bool teddyAfter, creatureAfter, atChaseSpeed;
    } cases[] = {{false, false, false, false, false},
                 {false, true, false, false, false},
                 {true, true, false, false, false},
                 {true, false, true, false, true}};
    for (const auto& row : cases) {
        Battleground arena;
        auto& brain = arena.brain();
        // Set by hand to 7 and 2, so that finding these numbers on her agent and her walk later
        // shows that chase speed was restored.
        brain.vormasVarSpeed = 7;
        brain.vormasAnimSpeed = 2;
        brain.hitByArrow = true;
        // A bolt takes 3 s to fell her, so the flags below are set once she is down.
        arena.run(3.1_s);
        brain.playerHaveTeddy = row.teddy;
        brain.spiderIsDead = row.creatureKilled;
        // Called directly, which tests the return itself without waiting for its timer.
        arena.restart().noArrow();
        EXPECT_EQ(brain.playerHaveTeddy, row.teddyAfter);
        EXPECT_EQ(brain.spiderIsDead, row.creatureAfter);
        EXPECT_EQ(arena.agent().speed == 7, row.atChaseSpeed);
        EXPECT_EQ(arena.clips().speed("Walk") == 2, row.atChaseSpeed);
        EXPECT_FALSE(brain.isKnockedOut());
        EXPECT_TRUE(brain.waypointStop);
    }
}

TEST(FallenFigures, InPracticeSheReturnsAsSoonAsTheRagdollHasFaded) {
    Battleground arena(Difficulty::practice);
    auto& brain = arena.brain();
    // The second round shows that the first left nothing behind that would hasten or hinder her.
    for (int time = 0; time < 2; ++time) {
        brain.hitByGun = true;
        arena.frame();
        EXPECT_NEAR(arena.timeUntil([&] { return arena.vorma.body->isOn(); }, 60), 25 + 5, 0.1f);
        EXPECT_LT(arena.restart().timerCount, 0);
        EXPECT_EQ(arena.count(shotRagdoll), 0);
    }
}

TEST(FallenFigures, BlunderingIntoHerWhileSheIsBlindGivesHerBackHerSight) {
    Battleground arena;
    auto& brain = arena.brain();
    brain.hitByPepper = brain.hitByPepperStart = true;
    arena.vorma.blindSensor->setActive(true);
    // The checks after this wait prove that she really is blind, so that regaining her sight below
    // means something.
    arena.run(1_s);
    ASSERT_TRUE(brain.vormaLock->isOn());
    ASSERT_FALSE(arena.vorma.eye->get<EnemyEye>().isRunning());
    // Close enough to set off the sensor, which then has to undo the blindness and switch itself
    // off.
    arena.putPlayer(arena.herPlace() + Vec3(0, 0, 0.8f));
    arena.run(0.1_s);
    EXPECT_FALSE(brain.hitByPepper);
    EXPECT_FALSE(brain.vormaLock->isOn());
    EXPECT_FALSE(arena.vorma.blindSensor->isOn());
    EXPECT_TRUE(arena.vorma.eye->get<EnemyEye>().isRunning());
}

TEST(FallenFigures, ADayThatEndsBeforeHerFigureHasFallenLetsHerGetUpForTheNextMorning) {
    // Both are shorter than the 3 s a bolt needs to fell her. Struck 1 s before going home, she
    // would fall 2 s after it; struck 2.5 s before, half a second after it.
    for (const float beforeHome : {1.0f, 2.5f}) {
        SCOPED_TRACE(beforeHome);
        Battlefield house(Difficulty::normal);
        auto& ending = house.parts().gameController->get<daycycle::endDay>();
        house.parts().player.body->get<daycycle::playerCaught>().explodingPlayer = true;
        ASSERT_LT(house.secondsUntil([&] { return ending.enDayStart; }, 5), 5);
        // The day's end sends her home 7 s after it begins; the bolt strikes this long before.
        house.run(7 - beforeHome);
        house.brain().hitByArrow = true;
        // Her brain being disabled marks the day's end taking hold of her, and its running again
        // marks the next morning.
        ASSERT_LT(house.secondsUntil([&] { return !house.brain().enabled(); }, 5), 5);
        ASSERT_LT(house.secondsUntil([&] { return house.brain().isRunning(); }, 60), 60);
        // Longer than the bolt's 3 s, so a fall carried over from the day before would have shown
        // itself by now.
        house.run(4_s);
        EXPECT_TRUE(house.isUp());
        EXPECT_FALSE(house.scene().findByName(ragdoll));
        // Being up is not enough; she must also start to walk.
        EXPECT_LT(
            house.secondsUntil([&] { return house.parts().vorma.root->get<NavAgent>().velocity() != Vec3(0); }, 30),
            30);
    }
}

TEST(FallenFigures, AtEveryWaypointAndHalfwayUpEveryFlightHerRagdollComesToRestOnTheFloor) {
    Battlefield house(Difficulty::hard);
    struct Place {
        std::string name;
        Vec3 at;
        // Almost nothing on level ground, but 1.5 on a flight, where she may slide down some
        // steps.
        float drop;  ///< how far she may fall below where she stood
    };
    std::vector<Place> places;
    for (int i = 0; i < EnemyAIVorma::waypointCount; ++i)
        places.push_back({fmt::format("Nav{}", i + 1), waypoints[i].position(), 0.05f});
    for (const Flight& flight : stairs().flights) {
        const Vec3 halfway = flight.pose().apply({0, 0, 1.5f});
        // Searches from a point one unit higher, so the nearest walkable place is found even if
        // the computed one lies beneath the steps. A flight without such a place is left out.
        if (const auto onStep = house.navigation().sample(halfway + Vec3(0, 1, 0), 2))
            places.push_back(
                {fmt::format("the flight at {:.0f} {:.0f} {:.0f}", halfway.x, halfway.y, halfway.z), *onStep, 1.5f});
    }
    // Keeps the test from passing on a short list of places.
    ASSERT_GE(places.size(), 20u);
    for (const auto& [name, place, drop] : places) {
        SCOPED_TRACE(name);
        house.parts().vorma.root->setPosition(place);
        // Lets her settle on the spot first, since all distances are measured from where she then
        // stands.
        house.run(0.2_s);
        const Vec3 fellAt = house.parts().vorma.root->position();
        // The car fells her at once, so she has no time to walk away from the place under test.
        house.brain().hitByCar = true;
        house.frame();
        const auto bodies = bodiesOf(house.scene(), ragdoll);
        FigureWatch watch(fellAt, bodies);
        // The start of -10 stands for no floor found yet, and the last check tells it apart from a
        // real reading.
        float lifetime = 0, sunk = -10;  // how far the floor stands above a limb's middle
        const auto look = [&] {
            // The bodies go with the ragdoll, so nothing may be read from them once it can no
            // longer be found.
            if (!house.scene().findByName(ragdoll)) return;
            watch.look(lifetime += house.frameLength);
            // A window of about three frames, well after the settling time, is enough for a figure
            // that lies still, and it saves casting rays on every frame.
            if (lifetime < 20 || lifetime > 20.1f) return;
            for (const PhysicsBody* body : bodies) {
                const Vec3 centre = body->self().position();
                // The ray starts 0.4 above the limb's middle, so a floor that the limb has sunk
                // below is still hit from above. Items and the player are masked out so as not to
                // be taken for floor.
                const auto floor = house.physics().raycast(centre + Vec3(0, 0.4f, 0), axis::down, 3,
                                                           ~layerBit(layers::item) & ~layerBit(layers::player));
                // Positive means under the floor. With the floor at 0, a limb's middle at 0.1
                // gives -0.1 and passes, while one at -0.05 gives 0.05 and fails. The worst limb
                // is kept.
                if (floor) sunk = std::max(sunk, floor->point.y - centre.y);
            }
        };
        ASSERT_LT(house.secondsUntil([&] { return house.isUp(); }, 60, look), 60);
        EXPECT_LT(watch.farthest, 3.5f);
        EXPECT_GT(watch.lowest, -drop);
        EXPECT_LT(watch.fastest, 9);
        EXPECT_LT(watch.restless, 0.05f);
        EXPECT_LT(sunk, 0.02f) << "a limb lies under the floor";
        EXPECT_GT(sunk, -1) << "she lies on nothing";
    }
}

TEST(FallenFigures, ASpawnerLeavesItsRagdollInItsOwnPlaceFiveSecondsOnAndGoes) {
    Battleground arena;
    // Turned by 70 degrees, so that a copy which took only the position would be noticed.
    const Pose spot{Arena::herStart + Vec3(4, 0, 2), fromEuler({0, 70, 0})};
    Ref<SceneObject> spawner = arena.add([&](Scene& scene) -> SceneObject& {
        SceneObject& made = scene.create("Spawner", spot);
        made.add<spawnRagdoll>().vormaRagdoll = arena.brain().vormaRagdoll;
        return made;
    });
    EXPECT_NEAR(arena.timeUntil([&] { return arena.count(ragdoll) > 0; }, 10), 5, 0.05f);
    // The reference turns false when its object is gone, which shows that the spawner removed
    // itself.
    EXPECT_FALSE(spawner);
    const SceneObject& copy = arena.scene().named(ragdoll);
    EXPECT_TRUE(isNear(copy.position(), spot.position));
    // The angle of the turn that leads from one rotation to the other, which is 0 when they agree.
    EXPECT_NEAR(glm::angle(copy.rotation() * glm::inverse(spot.rotation)), 0, 1e-3f);
}
