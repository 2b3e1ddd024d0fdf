/*
 * Plays whole games in which he hides in beds, coffins, crawl spaces and wardrobes while she looks
 * for him. HideAndSeek sets both of them in place, sends her on errands and checks that the
 * morning after a capture leaves the controls working. The tests turn on whether she saw him go
 * in: unseen, she must come close and pass by; seen, she must find him. ButtonPlace runs its two
 * tests on each bed and coffin, and the rest build their own game.
 */
#include <fmt/format.h>

#include "art/sounds/doors.h"
#include "daycycle/capture.h"
#include "daycycle/morning.h"
#include "platform/render/camera.h"
#include "player/body/controller.h"
#include "player/hiding/hide_button.h"
#include "player/hiding/wardrobe.h"
#include "playing/game.h"
#include "scenes/house/plan/openings.h"

using namespace scenes;
using namespace common;

namespace {

/// The real house on normal, with her in it.
class HideAndSeek : public Game {
public:
    HideAndSeek() : Game({{keys::difficulty, int(Difficulty::normal)}}) {}

    antagonist::EnemyAIVorma& brain() const { return *parts().vorma.brain; }
    SceneObject& him() const { return *parts().player.body; }
    SceneObject& her() const { return *parts().vorma.root; }
    float day() const { return parts().gameController->get<daycycle::startNewDay>().daysCounter; }

    void putHimAt(const Pose& floor) {
        him().setPose(standingOn(floor));
        run(0.2_s);
    }

    /// She turns up at `where`, looking at `what` and making for it.
    void bringHer(Vec3 where, Vec3 what) {
        // The height is taken out of the direction so that she stands upright whatever she looks
        // at. The two points must differ on the floor plan, or there is no direction left to face.
        her().setPose({where, lookRotation((what - where) * Vec3(1, 0, 1))});
        brain().vormaHearObject = false;
        brain().target = scene().create("Errand", {what});
    }

    void sendHerAway() {
        const SceneObject& loft = *parts().house.waypoints[11];
        // The errand lies one unit to the side because bringHer needs two different points.
        bringHer(loft.position(), loft.position() + axis::right);
    }

    /// She comes right up to `what`, and never notices him.
    ::testing::AssertionResult sheOverlooksHim(Vec3 from, Vec3 what) {
        bringHer(from, what);
        float nearest = glm::distance(from, what);
        // The condition also records how near she gets, so it has to run on every frame. If she
        // never notices him, the full 8 seconds pass.
        const bool noticed = runUntil(
            [&] {
                nearest = std::min(nearest, glm::distance(her().position(), what));
                return brain().huntPlayer || brain().playerGetCaught;
            },
            8_s);
        // She is sent off before the verdict, so that she does not disturb what the test does
        // next.
        sendHerAway();
        if (noticed) return ::testing::AssertionFailure() << "she noticed him";
        // Without this, a walk that never reached his hiding place would pass as overlooking him.
        if (nearest > 4) return ::testing::AssertionFailure() << "she came no nearer than " << nearest;
        return ::testing::AssertionSuccess();
    }

    /// Waits for the second morning, and tries the controls.
    void expectAnotherDay() {
        // Meant for the first capture of a game: the day must be exactly 2, so a second call would
        // not wait for a third. The crosshair shows that he has the controls back, not just that
        // the day has been counted.
        ASSERT_TRUE(runUntil([&] { return day() == 2 && parts().hud.crosshair->isOn(); }, 45_s));
        run(0.5_s);
        EXPECT_FALSE(brain().playerHidingUnderBed || brain().playerHidingInCoffin ||
                     brain().playerHidingInCoffinBackyard || brain().playerHiding);
        EXPECT_TRUE(parts().hud.optionsButton->isActive());
        const HudParts& hud = parts().hud;
        for (const auto& holder : {hud.dropButtonHolder, hud.fireButtonHolder, hud.remoteAndSprayButtonParent})
            EXPECT_TRUE(holder->isActive());
        for (const SceneObject* button : parts().hud.allBedButtons->children()) EXPECT_FALSE(button->isOn());
        EXPECT_TRUE(pilot.setCrouching(true) && pilot.isCrouching());
        EXPECT_TRUE(pilot.setCrouching(false));
        // The goal is 1.5 out on the corridor's side, so he has to be able to leave the box room
        // by its door.
        EXPECT_TRUE(pilot.walkTo(opening(Way::boxRoomDoor).faceIn(RoomId::corridor).apply({0, 0, 1.5f})));
    }
};

struct Place {
    std::string name;
    std::size_t index;
    bool isBed;
    RoomId room;
    Vec2 herStart;  ///< in the room
    float comeOutYaw;
};

class ButtonPlace : public ::testing::TestWithParam<Place> {
protected:
    // The members below refer into this game and are initialised in order, so it has to stay
    // first.
    HideAndSeek house;
    const HidingParts& hiding = house.parts().hiding;
    const HidingPlace& place = GetParam().isBed ? hiding.beds[GetParam().index] : hiding.coffins[GetParam().index];
    // The pair is measured from the room's lowest corner, its second number along z: {8, 11} is 8
    // along x and 11 along z.
    const Vec3 herStart = planOf(GetParam().room).bounds().min + Vec3(GetParam().herStart.x, 0, GetParam().herStart.y);

    bool press() { return house.pilot.press(place.button->name()); }
    // The button has one picture for going in and another while he is inside. Comparing texture
    // names tells which of them is up.
    bool showsHidePicture() const {
        const auto& script = place.button->get<player::HideButton>();
        return script.button->sprite().texture.name() == script.hideTexture.texture.name();
    }
};

// The index counts beds and coffins apart, so 0 occurs twice. The last argument makes the name
// part of the test's name, so names must differ and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Hiding, ButtonPlace,
                         ::testing::Values(Place{"Bed1", 0, true, RoomId::bedroom1, {10.5f, 4}, 90},
                                           Place{"Bed2", 1, true, RoomId::bedroom2, {7, 8}, 0},
                                           Place{"Bed3", 2, true, RoomId::bedroom3, {3, 4}, -90},
                                           Place{"StoreCoffin", 0, false, RoomId::store, {8, 11}, 0},
                                           Place{"YardCoffin", 1, false, RoomId::yard, {11, 10.5f}, 0}),
                         [](const auto& row) { return row.param.name; });

}  // namespace

TEST_P(ButtonPlace, UnseenHeIsSafeAndComesOutBesideIt) {
    house.putHimAt({herStart});
    EXPECT_FALSE(press()) << "the button shows from afar";
    house.give(player::Item::hammare);
    ASSERT_TRUE(house.pilot.walkTo(place.comeOut.position));
    ASSERT_TRUE(press());
    EXPECT_FALSE(house.him().isActive());
    EXPECT_FALSE(house.parts().hud.joystickParent->isActive());
    // He still has the hammer, but in hiding it cannot be dropped. The same press works at the
    // end, once he is out.
    EXPECT_FALSE(house.pilot.press("DropButton"));
    EXPECT_FALSE(showsHidePicture());
    EXPECT_TRUE(isNear(place.view->forward(), place.comeOut.rotation * axis::forward));
    EXPECT_TRUE(house.sheOverlooksHim(herStart, place.comeOut.position));

    // The button that took him in also lets him out.
    ASSERT_TRUE(press());
    house.run(0.3_s);
    EXPECT_FALSE(place.rig->isOn());
    EXPECT_TRUE(isNear(house.pilot.feet(), place.comeOut.position, 0.15f));
    EXPECT_TRUE(isNear(house.him().forward(), fromEuler({0, GetParam().comeOutYaw, 0}) * axis::forward));
    EXPECT_TRUE(house.pilot.walkTo(herStart));
    EXPECT_FALSE(place.button->isOn());
    EXPECT_TRUE(house.pilot.press("DropButton"));
}

TEST_P(ButtonPlace, SeenGoingInHeIsFoundAndCanHideThereAgainNextDay) {
    house.putHimAt(place.comeOut);
    house.give(player::Item::hammare);
    house.bringHer(herStart, place.comeOut.position);
    // She has to be hunting him before he presses, or this would be the unseen case again.
    ASSERT_TRUE(house.runUntil([&] { return house.brain().huntPlayer; }, 1_s));
    ASSERT_TRUE(press());
    // Being found takes the buttons away, so he cannot slip out at the last moment.
    ASSERT_TRUE(house.runUntil([&] { return !house.parts().hud.allBedButtons->isOn(); }, 7_s));
    EXPECT_FALSE(press());

    // The two kinds of place end differently. From a coffin he is pulled out and looks through his
    // own camera; in a bed his body stays off and the bed's camera shows her.
    house.run(GetParam().isBed ? 1.4_s : 0.5_s);
    EXPECT_EQ(house.him().isActive(), !GetParam().isBed);
    const SceneObject& eye = GetParam().isBed ? *place.view->children().front() : *house.parts().player.camera;
    const Vec3 face = house.brain().vormaEyeColor->position();
    const Vec3 inView = eye.get<Camera>().worldToViewport(face);
    // Viewport x and y run from 0 to 1 across the picture and z is the distance ahead. Her face
    // must be well inside the frame and 0.5 to 3.5 away, which also rules out a face behind the
    // camera.
    EXPECT_TRUE(Bounds({0.1f, 0.1f, 0.5f}, {0.9f, 0.95f, 3.5f}).contains(inView))
        << fmt::format("her face is at {:.2f}, {:.2f}, {:.2f}", inView.x, inView.y, inView.z);

    house.expectAnotherDay();
    const auto hammers = house.scene().findAllByTag("hammer");
    // The house may hold several objects with this tag, so one lying near is enough.
    EXPECT_TRUE(std::ranges::any_of(hammers, [&](const auto& hammer) {
        return glm::distance(hammer->position(), place.comeOut.position) < 3;
    })) << "what he held lies where he hid";

    house.sendHerAway();  // she wakes in the workshop, beside the store, and would see him climb in
    house.putHimAt(place.comeOut);
    EXPECT_TRUE(showsHidePicture());
    ASSERT_TRUE(press());
    EXPECT_TRUE(place.rig->isOn());
    EXPECT_TRUE(isNear(place.view->forward(), place.comeOut.rotation * axis::forward));
    driving::Thumbs thumbs(house);
    // The drag has to turn the view by more than the tolerance of 0.1 in the check below, so a
    // single small step would not do.
    for (int frame = 0; frame < 10; ++frame) thumbs.dragView({3, 0}), house.frame();
    EXPECT_FALSE(isNear(place.view->forward(), place.comeOut.rotation * axis::forward, 0.1f)) << "he cannot look about";
}

TEST(Hiding, ADyingPlayerCannotClimbIntoACoffin) {
    HideAndSeek house;
    house.putHimAt(house.parts().hiding.coffins[0].comeOut);
    house.him().get<daycycle::playerCaught>().explodingPlayer = true;
    house.run(0.1_s);
    // The button still answers, but it must not take him in; the day then ends as after other
    // deaths.
    ASSERT_TRUE(house.pilot.press("CoffinButton"));
    EXPECT_TRUE(house.him().isActive());
    house.expectAnotherDay();
}

TEST(Hiding, InACrawlSpaceHeIsOutOfHerReachAndCannotStandUp) {
    constexpr struct {
        Way hole;
        RoomId from;
        float depth;  ///< how far in he crawls
    } holes[] = {{Way::ductFromBoxRoom, RoomId::boxRoom, 1.5f},    {Way::ductFromBathroom, RoomId::bathroom, 1.5f},
                 {Way::crawlFromBedroom3, RoomId::bedroom3, 1.5f}, {Way::crawlFromStairs, RoomId::upperStairs, 1.5f},
                 {Way::pantryCrawlHole, RoomId::parlour, 0.25f},   {Way::coalHole, RoomId::store, 1.5f},
                 {Way::oldCoalHole, RoomId::oldHall, 1.5f},        {Way::grating, RoomId::store, 1.5f}};
    for (const auto& [hole, from, depth] : holes) {
        SCOPED_TRACE(fmt::format("hole {} from the {}", int(hole), planOf(from).name));
        // A new game for each hole, so that nothing opened or noticed at one carries over to the
        // next.
        HideAndSeek house;
        house.sendHerAway();
        // In this frame the hole is at the origin and +z points into the room, so a positive z is
        // in front of it and a negative one inside.
        const Pose mouth = opening(hole).faceIn(from);
        house.putHimAt(mouth * Pose{{0, 0, 1.5f}});
        // The grating has to be opened first. He stands back and a little aside to use it, then
        // waits 3.5 seconds before trying the way in.
        if (hole == Way::grating) {
            ASSERT_TRUE(house.pilot.stepTo(mouth.apply({0.3f, 0, 2.6f})) && house.pilot.use(mouth.apply({0, 1.7f, 0})));
            house.run(3.5_s);
        }
        // Standing up he does not fit, and failing to get in must not count as being in the hole.
        EXPECT_FALSE(house.pilot.stepTo(mouth.apply({0, 0, -depth})));
        EXPECT_FALSE(house.brain().playerInHole) << "he only stands before it";

        ASSERT_TRUE(house.pilot.setCrouching(true));
        ASSERT_TRUE(house.pilot.stepTo(mouth.apply({0, 0, -depth})));
        // Inside there is no room to rise, so the request fails and he stays crouched.
        EXPECT_FALSE(house.pilot.setCrouching(false));
        // Her eye is switched off while he is in a hole that joins the duct; in the other holes it
        // stays on.
        EXPECT_EQ(house.parts().vorma.eye->isOn(), !opening(hole).touches(RoomId::duct));
        EXPECT_TRUE(house.sheOverlooksHim(mouth.apply({0, 0, 2}), mouth.apply({0, 0, 0.7f})));

        // Out in the room again, what the hole changed must be undone: the flags, her eye and his
        // being unable to stand.
        ASSERT_TRUE(house.pilot.stepTo(mouth.apply({0, 0, 1})));
        EXPECT_FALSE(house.brain().playerInHole || house.brain().playerHiding);
        EXPECT_TRUE(house.parts().vorma.eye->isOn());
        EXPECT_TRUE(house.pilot.setCrouching(false));
    }
}

TEST(Hiding, SheOpensASingleWardrobeOnlyIfSheSawHimGoIn) {
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        HideAndSeek house;
        const Compartment& wardrobe = house.parts().house.upper.wardrobes[i];
        const Pose inside = wardrobe.spot->pose(), floor = inside * Pose{{0, -0.2f, 0}};
        // The point is worked out anew for each use, because the door's collider moves with the
        // door.
        const auto useDoor = [&] {
            return house.pilot.use(wardrobe.mover->pose().apply(wardrobe.mover->get<BoxCollider>().centre()));
        };
        house.putHimAt(floor * Pose{{0, 0, 3}});
        ASSERT_TRUE(useDoor());
        house.run(0.7_s);
        // He lines up in front of the opening before he steps in.
        ASSERT_TRUE(house.pilot.stepTo(floor.apply({0, 0, 1.5f})) && house.pilot.stepTo(floor.apply({0, 0, -0.1f})));
        ASSERT_TRUE(useDoor());
        house.run(0.7_s);
        ASSERT_EQ(wardrobe.mover->tag(), "garde1Closed");
        EXPECT_TRUE(house.brain().playerHiding);
        EXPECT_TRUE(house.sheOverlooksHim(floor.apply({0, 0, 4}), floor.apply({0, 0, 1.4f})));

        ASSERT_TRUE(useDoor());
        house.run(0.7_s);
        // He aims at the open door before she arrives, so that one press shuts it as soon as she
        // has seen him.
        ASSERT_TRUE(house.pilot.lookAt(wardrobe.mover->pose().apply(wardrobe.mover->get<BoxCollider>().centre())));
        house.bringHer(floor.apply({0, 0, 6.5f}), inside.position);
        ASSERT_TRUE(house.runUntil([&] { return house.brain().huntPlayer; }, 1_s));
        ASSERT_TRUE(house.pilot.press("UseButton"));
        EXPECT_TRUE(house.runUntil([&] { return wardrobe.mover->tag() == "garde1Closed"; }, 1_s));
        // The shut door holds her off for a while, but having seen him she opens it, which is why
        // it is no longer closed when he is caught.
        EXPECT_FALSE(house.brain().playerGetCaught);
        ASSERT_TRUE(house.runUntil([&] { return house.brain().playerGetCaught; }, 6_s));
        EXPECT_NE(wardrobe.mover->tag(), "garde1Closed");
        house.expectAnotherDay();
    }
}

TEST(Hiding, TheTwoLeafWardrobeShutsOnHimAndEitherLeafOpensBoth) {
    HideAndSeek house;
    const auto& [zone, leafV, leafH] = house.parts().hiding.wardrobe;
    const Pose floor = house.parts().house.oldWing.wardrobe;
    const auto& legs = house.him().get<player::FPSControllerNEW>();
    // A shut leaf is not turned against its parent, so its own right axis still points right.
    const auto isShut = [](const SceneObject& leaf) { return isNear(leaf.localRotation() * axis::right, axis::right); };
    // The first way uses the button. The second plays the clip of one leaf directly, and the other
    // leaf has to follow.
    const std::function<void()> waysOut[] = {
        [&] { EXPECT_TRUE(house.pilot.press("WardrobeButton")); },
        [&, leaf = leafH] { leaf->get<ClipAnimation>().play(player::wardrobeLeafH.openClip); }};

    house.putHimAt(floor * Pose{{0, 0, 3}});
    for (const auto& letHimOut : waysOut) {
        ASSERT_TRUE(house.pilot.stepTo(floor.apply({0, 0, -0.2f})));
        // He touches neither leaf: they shut behind him by themselves within this second, and shut
        // in he is slowed to 1.
        house.run(1_s);
        EXPECT_TRUE(isShut(*leafV) && isShut(*leafH));
        EXPECT_EQ(leafV->tag(), "garderobDoorV");
        EXPECT_EQ(leafH->tag(), "garderobDoorH");
        EXPECT_EQ(legs.forwardSpeed, 1);
        EXPECT_FALSE(house.pilot.stepTo(floor.apply({0, 0, 3})));

        letHimOut();
        house.run(0.2_s);
        // Both leaves open, but the sound is heard once and not once for each.
        EXPECT_EQ(timesSounding(house, art::sounds::oldWardrobeOpen()), 1) << "whichever leaf opens first";
        house.run(0.8_s);
        EXPECT_FALSE(isShut(*leafV) || isShut(*leafH));
        EXPECT_EQ(leafV->tag(), untagged);
        EXPECT_EQ(legs.forwardSpeed, 8);
        EXPECT_FALSE(house.pilot.press("WardrobeButton"));
        // Back outside, so that the next round starts with him stepping in.
        ASSERT_TRUE(house.pilot.stepTo(floor.apply({0, 0, 3})));
    }

    ASSERT_TRUE(house.pilot.stepTo(floor.apply({0, 0, -0.2f})));
    // This time he dies inside. The next day must not keep the button or the slow walk of the shut
    // wardrobe.
    house.him().get<daycycle::playerCaught>().explodingPlayer = true;
    house.expectAnotherDay();
    EXPECT_FALSE(house.pilot.press("WardrobeButton"));
    EXPECT_EQ(legs.forwardSpeed, player::standing.speeds.forward);
}

TEST(Hiding, CaughtInTheTwoLeafWardrobeHeStaysWhereSheFindsHimThoughHisThumbIsOnTheStick) {
    HideAndSeek house;
    const Pose floor = house.parts().house.oldWing.wardrobe;
    auto& capture = house.him().get<daycycle::playerCaught>();
    house.putHimAt(floor * Pose{{0, 0, 3}});
    ASSERT_TRUE(house.pilot.stepTo(floor.apply({0, 0, -0.2f})));
    house.run(1_s);
    ASSERT_EQ(house.parts().hiding.wardrobe.leafV->tag(), "garderobDoorV");

    house.bringHer(floor.apply({0, 0, 2.5f}), floor.apply({0, 0, 0}));
    driving::Thumbs thumbs(house);
    // Pushes the stick before each frame until the condition holds or the time is up. The
    // condition is asked once more for the result, so it must bear being called again.
    const auto walkOn = [&](const std::function<bool()>& until, float seconds) {
        for (float passed = 0; passed < seconds && !until(); passed += house.frameLength) {
            thumbs.pushStick({0.6f, 1});
            house.frame();
        }
        return until();
    };
    ASSERT_TRUE(walkOn([&] { return capture.vormaTakePlayer; }, 8));
    const Vec3 caughtAt = house.him().position();
    const auto awayFromHer = [&] {
        const Vec3 toHer = capture.vormaEye->position() - capture.playerEye->position();
        // The angle between his view and the line to her eyes. Rounding can take the dot product
        // just past 1, where acos has no answer, hence the clamp.
        return glm::degrees(
            std::acos(std::clamp(glm::dot(capture.playerEye->forward(), glm::normalize(toHer)), -1.0f, 1.0f)));
    };
    // Taken in the frame he is caught, as the measure for how far the view turns afterwards.
    const float atFirst = awayFromHer();
    float farthest = 0, nearestLook = atFirst;
    EXPECT_TRUE(walkOn(
        [&] {
            if (!house.him().isActive()) return true;  // the day's end has taken him home
            // Only movement across the floor counts; the capture may change his height.
            farthest =
                std::max(farthest, glm::distance(caughtAt * Vec3(1, 0, 1), house.him().position() * Vec3(1, 0, 1)));
            nearestLook = std::min(nearestLook, awayFromHer());
            return false;
        },
        10));
    thumbs.releaseStick();
    // The thumb pushed the stick the whole time, so this shows that the capture overrules it.
    EXPECT_LT(farthest, 0.02f);
    EXPECT_LT(nearestLook, atFirst / 2) << "the view turned to her";
    house.expectAnotherDay();
    EXPECT_EQ(house.him().get<player::FPSControllerNEW>().forwardSpeed, player::standing.speeds.forward);
}
