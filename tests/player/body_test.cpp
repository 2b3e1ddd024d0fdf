/*
 * Drives the player's body through the same touches and keys a player would use, then reads its
 * speed, view, clips and sounds. The Body fixture builds the rig and HUD on a bare floor; push and
 * swipe act for the two thumbs and step frames as they go. The fall test needs death and the next
 * day, so it runs a whole Game instead.
 */
#include "art/sounds/body.h"
#include "antagonist/vorma.h"
#include "daycycle/capture.h"
#include "platform/input/input.h"
#include "platform/physics/physics_body.h"
#include "player/body/controller.h"
#include "player/body/crouch.h"
#include "player/body/footsteps.h"
#include "player/body/look.h"
#include "playing/game.h"

namespace player {
namespace {

/// The real rig and HUD on a wide floor, facing +z.
class Body : public testing::Test, public Stage {
protected:
    Body() {
        add([&](Scene& scene) {
            // The box is 1 high and centred at -0.5, which puts its top at y = 0.
            floor = scene.create("Floor", {{0, -0.5f, 0}});
            floor->add<BoxCollider>(Vec3(200, 1, 200));
            hud = scenes::buildHud(scene);
            rig = scenes::buildPlayer(scene, hud, {});
            // Capture and her mind are switched off so that neither breaks into a walk; the
            // controller still has an object to refer to.
            rig.body->get<daycycle::playerCaught>().setEnabled(false);
            controller().vorma = scene.create("Vorma");
            controller().vorma->add<antagonist::EnemyAIVorma>().setEnabled(false);
        });
        run(0.1_s);
    }

    FPSControllerNEW& controller() const { return rig.body->get<FPSControllerNEW>(); }
    ClipAnimation& eyeClips() const { return rig.camera->get<ClipAnimation>(); }
    float pitch() const { return rig.camera->get<CameraFollowExample>().rotationx; }
    Vec3 velocity() const { return rig.body->get<CharacterMover>().velocity(); }

    // Nothing here lets go of the stick, so he walks on in later frames until releaseStick.
    // Several tests count on that.
    void push(Vec2 deflection, float seconds = 0.1_s) {
        for (float time = 0; time < seconds; time += frameLength) {
            thumbs.pushStick(deflection);
            frame();
        }
    }

    // The finger moves in equal shares and ends exactly at start + pixels: {480, 160} over 30
    // frames is 16 pixels across in each. One more frame runs after the press and one after the
    // lift.
    void swipe(Vec2 pixels, int frames) {
        constexpr Input::FingerId finger = 9;
        const Vec2 start{700, 360};
        input().fingerDown(finger, start);
        frame();
        for (int i = 1; i <= frames; ++i) {
            input().fingerMove(finger, start + pixels * float(i) / float(frames));
            frame();
        }
        input().fingerUp(finger);
        frame();
    }

    Ref<SceneObject> floor;
    scenes::HudParts hud;
    scenes::PlayerParts rig;
    // These are initialised before the constructor's body runs, when hud and rig are still
    // unfilled, so they are given the stage and not its parts.
    driving::Thumbs thumbs{*this};
    driving::Pilot pilot{*this};
};

TEST_F(Body, GaitFollowsTheStick) {
    // About 1.77 on each axis, which makes 2.5 in all: half a push walks as fast slantwise as
    // straight ahead.
    const float diagonal = 0.5f * 5 / std::sqrt(2.0f);
    // Up to a point speed is 5 times the deflection, so 0.3 gives 1.5. A deflection of 2 gives not
    // 10 but the limit of its direction: 5.955 ahead, 4 back, 6.075 right, 4.825 left. 0.05 is too
    // little to move him.
    const struct {
        Vec2 stick;
        Vec3 velocity;
        float bob;
    } gaits[] = {
        {{0, 0.3f}, {0, 0, 1.5f}, 0.6f},      {{0, 0.6f}, {0, 0, 3}, 0.7f},
        {{0, 2}, {0, 0, 5 * 1.191f}, 1},      {{0, -0.2f}, {0, 0, -1}, 0.6f},
        {{2, 0}, {5 * 1.215f, 0, 0}, 0.7f},   {{0, -2}, {0, 0, -4}, 0.6f},
        {{-2, 0}, {-5 * 0.965f, 0, 0}, 0.7f}, {{0.5f, 0.5f}, {diagonal, 0, diagonal}, 0.7f},
        {{0.05f, 0}, {0, 0, 0}, 0.7f},
    };
    for (const auto& gait : gaits) {
        push(gait.stick);
        EXPECT_TRUE(isNear(velocity(), gait.velocity, 0.02f));
        EXPECT_EQ(eyeClips().speed("HeadBobAnimation"), gait.bob) << gait.stick.x << ", " << gait.stick.y;
    }
}

TEST_F(Body, AnExactDiagonalObeysTheSpeeds) {
    // Switched off, the stick leaves the position written by hand alone, so exact values reach the
    // controller.
    hud.stick->setEnabled(false);
    hud.stick->position = {0, -0.3f};
    run(0.1_s);
    EXPECT_NEAR(velocity().z, -0.3f * 4, 0.01f);

    hud.stick->position = {0.5f, 0.5f};
    // With the other speeds at 0, what is left is half a push at speed 2, which is 1.
    controller().setSpeeds({2, 0, 0});
    run(0.1_s);
    EXPECT_NEAR(glm::length(velocity()), 1, 0.01f);
    controller().setSpeeds(held);
    run(0.1_s);
    EXPECT_EQ(velocity(), Vec3(0));
}

TEST_F(Body, WalksAndLooksWithTwoFingersAtOnce) {
    push({0, 1});
    // 480 pixels across turn him a quarter to the right and 160 upwards tilt the view by 15
    // degrees. The stick is still pushed ahead, so he now walks along +x.
    swipe({480, 160}, 30);
    EXPECT_TRUE(isNear(rig.body->forward(), axis::right));
    EXPECT_NEAR(pitch(), 15, 0.01f);
    run(0.05_s);
    EXPECT_TRUE(isNear(velocity(), {5, 0, 0}, 0.02f));
}

TEST_F(Body, ALookingFingerThatCrossesTheKnobDoesNotWalk) {
    // The finger goes down on the view and ends 50 above the stick's centre, where a fresh press
    // would walk him ahead. What it steers must be settled where it lands.
    swipe(hud.stick->guiCenter + Vec2(0, 50) - Vec2(700, 360), 30);
    EXPECT_TRUE(isNear(pilot.feet() * Vec3(1, 0, 1), Vec3(0)));
}

TEST_F(Body, LookIsTheSameAtAnyFrameRateFollowsTheSensitivityAndStopsShortOfStraightUp) {
    frameLength = 1.0f / 144;
    // Four times the 150 of the test with two fingers, so a quarter turn takes 120 pixels instead
    // of 480. By the same measure 300 upwards would come to 112.5 degrees, and the pitch stops at
    // 80.
    rig.sensitivity->get<saveSensitivityData>().sliderValue = 600;
    swipe({120, 300}, 7);
    EXPECT_TRUE(isNear(rig.body->forward(), axis::right));
    EXPECT_EQ(pitch(), 80);
    EXPECT_NEAR(rig.camera->forward().y, std::sin(glm::radians(80.0f)), 1e-3f);
}

TEST_F(Body, TiltTurnsHimOnlyIfTheSceneAsksForIt) {
    input().setAcceleration({-0.5f, 1, -0.5f});
    run(1_s);
    EXPECT_TRUE(isNear(rig.camera->forward(), axis::forward));
    // The tilt has not changed since the first second; setting these speeds is what makes it turn
    // him.
    controller().rotationSpeed = {90, 25};
    run(1_s);
    EXPECT_TRUE(isNear(rig.body->forward(), axis::left, 0.05f));
}

TEST_F(Body, TheStickKeepsItsPlaceAndItsKeysWhenTheWindowIsResized) {
    input().keyDown(Key::w);
    run(0.5_s);
    input().setScreenSize({2560, 1440});
    run(1_s);
    // Both sides of the ring come from the width, 0.13 * 2560 = 332.8, so it stays square. The key
    // went down before the resize and is not pressed again, yet he still walks at full speed.
    EXPECT_EQ(hud.stickRing->rect(), (Rect{0.09f * 2560, 0.13f * 1440, 0.13f * 2560, 0.13f * 2560}));
    EXPECT_TRUE(isNear(velocity(), {0, 0, 5 * 1.191f}, 0.02f));
}

TEST_F(Body, AStickLetGoWhileHiddenIsFreeWhenItShowsAgainThoughAnotherFingerIsDown) {
    push({0, 1});
    thumbs.dragView({});
    hud.joystickParent->setActive(false);
    // The stick is hidden when its finger lifts, so it has to find that out once it shows. The
    // finger on the view is still down and must not pass for the lost one.
    thumbs.releaseStick();
    run(0.1_s);
    hud.joystickParent->setActive(true);
    run(0.1_s);
    EXPECT_EQ(velocity(), Vec3(0));
}

TEST_F(Body, ADoubleTapJumpsOnceAndOnlyIfTheJumpOutweighsGravity) {
    for (const float jumpSpeed : {8, 14}) {
        controller().jumpSpeed = jumpSpeed;
        push({}, 0.05_s);
        thumbs.releaseStick();
        run(0.05_s);
        // The second touch is held until after the landing. A speed of 8 never lifts him, 14 does,
        // and being grounded 1.2 seconds later shows that a resting thumb does not jump again.
        push({}, 0.2_s);
        EXPECT_EQ(controller().PlayerIsGrounded, jumpSpeed == 8);
        push({}, 1.2_s);
        EXPECT_TRUE(controller().PlayerIsGrounded);
        thumbs.releaseStick();
        run(0.5_s);
    }
}

TEST_F(Body, StepsSoundLikeTheLastKnownGround) {
    using namespace art::sounds;
    // The order of the rows matters: Untagged names no ground, so it keeps the gravel of the row
    // before it. The last row differs from the first only in the nightmare setting, which turns
    // boards sticky.
    const struct {
        std::string_view tag;
        int nightmare;
        std::vector<SoundRecipe> takes;
    } grounds[] = {{"golv", 0, stepsOnBoards()},
                   {"grus", 1, stepsOnGravel()},
                   {"Untagged", 0, stepsOnGravel()},
                   {"water", 1, stepsInWater()},
                   {"golv", 1, stepsSticky()}};
    for (const auto& [tag, nightmare, takes] : grounds) {
        floor->setTag(tag);
        settings().set(keys::nightmare, nightmare);
        push({0, 1}, 0.8_s);
        int steps = 0;
        for (const SoundRecipe& take : takes) steps += timesSounding(*this, take);
        EXPECT_GT(steps, 0) << tag;
        // Equal counts mean that no voice but these takes is sounding, such as a step from another
        // ground.
        EXPECT_EQ(steps, int(audio().voices().size())) << tag;

        thumbs.releaseStick();
        run(0.4_s);
        EXPECT_TRUE(audio().voices().empty());
        EXPECT_FALSE(eyeClips().isPlaying());
    }
}

TEST_F(Body, TheDaysHeadBobWaitsForAFlinchAndStopsWhenHeIsHeld) {
    rig.camera->get<Footsteps>().day3 = controller().day3 = true;
    // The flinch outlasts the first half second of walking. Only when it is over may the third
    // day's bob take its place.
    eyeClips().play("playerHurt");
    push({0, 1}, 0.5_s);
    EXPECT_TRUE(eyeClips().isPlaying("playerHurt"));
    push({0, 1}, 0.5_s);
    EXPECT_TRUE(eyeClips().isPlaying("HeadBobAnimation3"));
    controller().setSpeeds(held);
    push({0, 1});
    EXPECT_FALSE(eyeClips().isPlaying());
}

TEST_F(Body, CrouchingLowersAndSlowsHimUntilTheNextPress) {
    EXPECT_NEAR(pilot.eye().y, 2.5f, 0.05f);
    input().keyDown(Key::c);
    run(0.1_s);
    EXPECT_NEAR(pilot.eye().y, 1.75f, 0.05f);
    EXPECT_EQ(timesSounding(*this, art::sounds::crouch()), 1);
    EXPECT_EQ(hud.crouchButton->get<Image>().sprite().texture.name(), "interface/crouch");
    push({0, 1});
    EXPECT_NEAR(velocity().z, 1, 0.01f);
    EXPECT_EQ(eyeClips().speed("HeadBobAnimation"), 0.6f);

    // The C key is still down here, so it is a new press and not a release that stands him up. The
    // stick is still pushed too, which takes his speed from 1 back to 5.
    ASSERT_TRUE(pilot.press("PlayerHukarSigButton"));
    run(0.05_s);
    EXPECT_EQ(rig.body->get<CharacterMover>().height(), 2.76f);
    EXPECT_NEAR(velocity().z, 5, 0.01f);
}

TEST_F(Body, ShovesLooseThingsButNotFixedOnes) {
    SceneObject& crate = scene().create("Crate", {{0, 0.75f, 2}});
    crate.add<BoxCollider>(Vec3(1.5f));
    auto& weight = crate.add<PhysicsBody>().setKinematic(true);
    // The crate's near face is at z = 1.25, well within a second's walk, so he does push against
    // it while it is fixed.
    push({0, 1}, 1_s);
    EXPECT_EQ(crate.position().z, 2);
    weight.setKinematic(false);
    push({0, 1}, 1_s);
    EXPECT_GT(crate.position().z, 2.5f);
}

TEST(Falling, OnlyArmedAirTimeKillsAndItAddsUp) {
    Game game;
    SceneObject& body = *game.parts().player.body;
    auto& controller = body.get<FPSControllerNEW>();
    const auto& brain = *game.parts().vorma.brain;
    // An ASSERT that fails in here leaves the lambda, not the test.
    const auto dropFrom = [&](float height) {
        body.setPose(scenes::standingOn({game.scene().named("Nav6").position() + axis::up * height}));
        // Leaves the ground behind first; otherwise the wait could end at once on the grounded
        // flag from before the drop.
        game.run(0.05_s);
        ASSERT_TRUE(game.runUntil([&] { return controller.PlayerIsGrounded; }, 3_s));
    };
    dropFrom(20);
    ASSERT_EQ(game.room(), scenes::RoomId::yard);
    EXPECT_EQ(timesSounding(game, art::sounds::fallWind()), 0);
    // The fall of 20 above went unpunished because this was not set. From here air time is
    // counted: one drop of 4 is survived, and the second, no higher, kills because the first is
    // added to it.
    controller.fallTimerStarted = true;
    dropFrom(4);
    EXPECT_EQ(timesSounding(game, art::sounds::fallWind()), 1);
    EXPECT_FALSE(brain.playerGetCaught);

    dropFrom(4);
    EXPECT_TRUE(brain.playerGetCaught && brain.playerFallDeath);
    EXPECT_EQ(timesSounding(game, art::sounds::fatalLanding()), 1);
    EXPECT_FALSE(controller.fallTimerStarted);
    game.run(0.6_s);
    EXPECT_EQ(controller.FallsoundHolder->get<AudioPlayer>().volume(), 0);
    game.run(7_s);
    EXPECT_EQ(game.room(), scenes::RoomId::boxRoom);
    EXPECT_FALSE(brain.playerGetCaught || brain.playerFallDeath);
}

TEST_F(Body, AStoredSensitivityOutsideTheSliderIsHeldToItsEnds) {
    // The limits are 10 and 600, but 0 is a case of its own: it gives 150 and not the lower end.
    for (const auto& [stored, look] : {std::pair{0, 150.f},
                                       {310, 310.f},
                                       {3, 10.f},
                                       {-40, 10.f},
                                       {std::numeric_limits<int>::min(), 10.f},
                                       {99999999, 600.f}}) {
        settings().set(keys::sensitivity, stored);
        EXPECT_EQ(storedSensitivity(settings()), look) << stored;
    }
}

TEST_F(Body, TheSliderStartsFromTheStoreAndFeedsTheLook) {
    scene().create("Slider").add<SensitivitySlider>().savedValue = rig.sensitivity;
    run(0.1_s);
    EXPECT_EQ(settings().get(keys::sensitivity), 150);
    input().fingerDown(1, {640, 345});
    frame();
    input().fingerMove(1, {1200, 345});
    run(0.1_s);
    EXPECT_EQ(rig.camera->get<CameraFollowExample>().YawSpeed, 600);
    // The finger is still down on the slider: the look has followed it to 600 while the store
    // keeps 150.
    EXPECT_EQ(settings().get(keys::sensitivity), 150);
}

}  // namespace
}  // namespace player
