#include "scenes/house/wiring/crow.h"

#include <fmt/format.h>

#include "antagonist/creatures/crow.h"
#include "art/figures/crow.h"
#include "art/mechanisms/crow_cage.h"
#include "art/sounds/crow.h"
#include "house/use/open_doors.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "player/weapons/shotgun.h"
#include "scenes/figures/figures.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::crowCage;
using antagonist::CrowControl;

/// A little larger than the birds outside: it has been fed on what she leaves it.
constexpr float birdScale = 1.2f;

/// The places of a flight, in the cage's coordinates.
struct Course {
    Vec3 perch, door, outside, landing;
};

/// Through the points one after another on a smooth curve that passes each of them, and faces the way it goes.
Pose along(std::span<const Vec3> points, float share) {
    const auto at = [&](float s) {
        const float scaled = glm::clamp(s, 0.0f, 1.0f) * float(points.size() - 1);
        const int i = std::min(int(scaled), int(points.size()) - 2);
        const float t = scaled - float(i);
        const Vec3 p0 = points[std::max(i - 1, 0)], p1 = points[i], p2 = points[i + 1],
                   p3 = points[std::min(i + 2, int(points.size()) - 1)];
        return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
    };
    const Vec3 heading = at(share + 0.02f) - at(share - 0.02f);
    return {at(share), lookRotation(Vec3(heading.x, heading.y * 0.5f, heading.z))};
}

/// One flyer along `moving`, while the other is kept at `resting`, where its own flight begins, so that neither is ever
/// seen to jump when the clips fade into each other.
platform::ClipRecipe flight(std::string_view cue, std::string name, float seconds, std::vector<Vec3> moving,
                            std::string mover, Vec3 resting, std::string other) {
    return {std::move(name), [=] {
                platform::ClipData clip;
                clip.length = seconds;
                // It gathers itself, beats hard and brakes to land.
                clip.pose(mover, [&](float time) {
                    const float share = time / seconds;
                    return along(moving, share * share * (3 - 2 * share));
                });
                clip.move(other, [=](float) { return resting; });
                // The mover's wings keep time with its path from the first step.
                clip.events.push_back({0, std::string(cue)});
                return clip;
            }};
}

/// The seconds into a flight of `seconds` at which it is `share` of the way along its points, as `flight` eases it.
float secondsAt(float share, float seconds) {
    return seconds * (0.5f - std::sin(std::asin(1 - 2 * share) / 3));
}

std::string courseName(const Course& c, std::string_view clip) {
    return fmt::format("crow/flights-{:.2f}-{:.2f}-{:.2f}-{:.2f}-{}", c.perch.z, c.landing.x, c.landing.y, c.landing.z,
                       clip);
}

/// What each flyer's wings and legs do on the flight of that name, timed to the door on its path.
std::vector<std::pair<std::string_view, platform::ClipRecipe>> wingBeats(const Course& c) {
    using C = CrowControl;
    using art::figures::CrowFlight;
    const auto beats = [&](std::string_view flight, const CrowFlight& plan) {
        return std::pair{flight, platform::ClipRecipe{courseName(c, fmt::format("{}-wings", flight)),
                                                      [plan] { return art::figures::crowFlight(plan); }}};
    };
    // The door is the second of the five points out to the bowl and the fourth of those back, the middle of a
    // flutter's.
    return {
        beats(C::flyOutClip,
              {.seconds = 1.1f, .throughDoor = secondsAt(0.25f, 1.1f), .caged = true, .lands = true, .feeds = true}),
        beats(
            C::flyBackClip,
            {.seconds = 1.1f, .throughDoor = secondsAt(0.75f, 1.1f), .caged = false, .takesOff = true, .lands = true}),
        beats(C::flutterOutClip,
              {.seconds = 0.3f, .throughDoor = secondsAt(0.5f, 0.3f), .caged = true, .startled = true}),
        beats(C::flutterInClip,
              {.seconds = 0.3f, .throughDoor = secondsAt(0.5f, 0.3f), .caged = false, .lands = true, .startled = true}),
    };
}

/// Out to the bowl and back, and the flutter out of the door and in again.
std::vector<std::pair<std::string_view, platform::ClipRecipe>> flights(const Course& c) {
    const auto named = [&](std::string_view clip) { return courseName(c, clip); };
    const Vec3 high = glm::mix(c.door, c.landing, 0.5f) + Vec3(0, 1.4f, 0);
    const Vec3 low = glm::mix(c.door, c.landing, 0.85f) + Vec3(0, 0.5f, 0);
    const std::string out = "CrowFlyEat", back = "CrowFlyBack";
    using C = CrowControl;
    return {
        {C::flyOutClip, flight(C::flyOutClip, named(C::flyOutClip), 1.1f, {c.perch, c.door, high, low, c.landing}, out,
                               c.landing, back)},
        {C::flyBackClip, flight(C::flyBackClip, named(C::flyBackClip), 1.1f, {c.landing, low, high, c.door, c.perch},
                                back, c.perch, out)},
        {C::flutterOutClip,
         flight(C::flutterOutClip, named(C::flutterOutClip), 0.3f, {c.perch, c.door, c.outside}, out, c.outside, back)},
        {C::flutterInClip,
         flight(C::flutterInClip, named(C::flutterInClip), 0.3f, {c.outside, c.door, c.perch}, back, c.perch, out)},
    };
}

/// A crow figure under `parent`, whose bones play `clip` whenever it comes on.
SceneObject& addBird(SceneObject& parent, std::string_view name, const Pose& local, std::string_view clip) {
    SceneObject& bird = parent.addChild(name, local);
    bird.setLocalScale(Vec3(birdScale));
    const Figure figure = addCrow(bird);
    figure.bones->get<ClipAnimation>().playWhenSwitchedOn(std::string(clip));
    return bird;
}

/// A solid target that shots hit and the player's look passes through.
void makeShotTarget(SceneObject& bird, std::string_view tag, Vec3 size, Vec3 centre) {
    bird.setTag(tag);
    bird.setLayer(layers::shotOnly);
    bird.add<BoxCollider>(size, centre);
}

SceneObject& addLooping(SceneObject& object, const SoundClip& sound) {
    auto& source = object.add<AudioPlayer>();
    source.clip = sound;
    source.loop = source.playWhenSwitchedOn = true;
    return object;
}

Vec3 toLocal(const Pose& frame, Vec3 world) {
    return glm::inverse(frame.rotation) * (world - frame.position);
}
Pose toLocalPose(const Pose& frame, const Pose& world) {
    return {toLocal(frame, world.position), glm::inverse(frame.rotation) * world.rotation};
}

void addBowl(Scene& scene, GameParts& parts, CrowParts& crow, CrowControl& control) {
    const Pose& place = parts.house.cellar.crowBowl;
    parts.house.building.room(RoomId::crowRoom).put(bowl(), place);
    crow.bowl = scene.create("SeedPlate", place);
    crow.bowl->setTag(CrowControl::bowlTag);
    crow.bowl->setLayer(layers::seenOnly);
    crow.bowl->add<BoxCollider>(Vec3(0.7f, 0.3f, 0.7f), Vec3(0, 0.12f, 0));
    SceneObject& seed = crow.bowl->addChild("Seed");
    seed.add<MeshRenderer>(scene.load(seedHeap()));
    seed.setActive(false);
    control.seedPlate = crow.bowl;
    control.Seed = seed;
}

SceneObject& addDoor(Scene& scene, const Pose& cage, CrowControl& control) {
    // The leaf turns on its hinge, which holds it to the cage.
    SceneObject& door = scene.create("BurDoorHinge", cage * Pose{hinge}).addChild("BurDoor");
    door.add<MeshRenderer>(scene.load(art::crowCage::door()));
    door.add<ClipAnimation>().addClip(std::string(CrowControl::doorClip), scene.load(doorSwingsOpen()));
    door.setTag("burdoor");
    door.setLayer(layers::seenOnly);
    door.add<BoxCollider>(Vec3(doorSize.x + 0.06f, doorSize.y + 0.06f, 0.08f), Vec3(doorSize.x / 2, doorSize.y / 2, 0));
    control.BurDoor = door;
    return door;
}

/// The perched bird, its flights and the bird at the bowl, with the dead birds that the shotgun leaves in their place.
void addBirds(Scene& scene, const Course& course, SceneObject& root, CrowParts& crow, CrowControl& control) {
    crow.perched = addBird(root, "CrowBur", {course.perch}, CrowControl::idleState);
    control.CrowBur = crow.perched;
    makeShotTarget(*crow.perched, "crowbur", {0.45f, 0.8f, 0.75f}, {0, 0.4f, 0.05f});
    SceneObject& bones = *crow.perched->findDescendant("CrowBone");
    control.CrowAnimHolder = bones.add<platform::StateAnimator>(std::string(CrowControl::idleState));
    addLooping(crow.perched->addChild("CrowMutters", {{0, 0.6f, 0}}), scene.load(art::sounds::crowMutters()));

    SceneObject& flying = root.addChild("CrowFlyAnim");
    auto& clips = flying.add<ClipAnimation>();
    for (const auto& [name, recipe] : flights(course)) clips.addClip(std::string(name), scene.load(recipe));
    const SoundClip beats = scene.load(art::sounds::crowWingBeats());
    control.CrowFlyAnim = flying;
    control.CrowFlyEat = addLooping(addBird(flying, "CrowFlyEat", {course.perch}, "Fly"), beats);
    control.CrowFlyBack = addLooping(addBird(flying, "CrowFlyBack", {course.landing}, "Fly"), beats);
    control.CrowFlyEat->setActive(false);
    control.CrowFlyBack->setActive(false);
    // Each flight starts its flyer's wing beats over, from the first step.
    for (const auto& [name, recipe] : wingBeats(course)) {
        const bool outward = name == CrowControl::flyOutClip || name == CrowControl::flutterOutClip;
        SceneObject& flyer = outward ? *control.CrowFlyEat : *control.CrowFlyBack;
        auto& wings = flyer.findDescendant("CrowBone")->get<ClipAnimation>();
        wings.addClip(std::string(name), scene.load(recipe));
        clips.onEvent(std::string(name), [flyer = Ref<SceneObject>(&flyer), clip = std::string(name)] {
            auto& beats = flyer->findDescendant("CrowBone")->get<ClipAnimation>();
            beats.stop();
            beats.play(clip);
        });
    }

    const Vec3 toBowl = course.landing - course.perch;
    const Pose atBowl{course.landing, lookRotation(level(toBowl))};
    crow.eating = addBird(root, "CrowEat", atBowl, "Peck");
    crow.eating->findDescendant("CrowSkin")->get<MeshRenderer>().contactShadow = 0.5f;
    makeShotTarget(*crow.eating, "croweat", {0.5f, 0.7f, 0.8f}, {0, 0.35f, 0.1f});
    addLooping(crow.eating->addChild("Pecking", {{0, 0.1f, 0.45f}}), scene.load(art::sounds::crowPecking()));
    SceneObject& zone = crow.eating->addChild("ArrowZone");
    zone.add<BoxCollider>(Vec3(1, 1, 1.2f), Vec3(0, 0.45f, 0.1f)).setTrigger();
    zone.add<AudioPlayer>();
    zone.add<antagonist::crowArrowShotEat>().crowShootLjud = scene.load(art::sounds::crowShotAt());
    crow.eating->setActive(false);
    control.CrowEat = crow.eating;
}

/// Off until the shotgun shows one in place of the living bird.
SceneObject& addDeadBird(Scene& scene, std::string_view name, const Pose& cage, const Pose& local) {
    SceneObject& dead = scene.create(name, cage);
    addBird(dead, "Body", local, "CrowDead");
    dead.setActive(false);
    return dead;
}

void addDeadBirds(Scene& scene, const Pose& cage, GameParts& parts, const CrowParts& crow) {
    auto& gun = parts.player.camera->findDescendant("ShootRay")->get<player::shootGun>();
    gun.crow = crow.crow;
    gun.crowBurDead = addDeadBird(scene, "CrowBurDead", cage, {{-0.25f, floorHeight, 0.05f}, fromEuler({0, 30, 0})});
    SceneObject& atBowl = addDeadBird(scene, "CrowEatDead", cage, crow.eating->localPose());
    atBowl.findDescendant("CrowSkin")->get<MeshRenderer>().contactShadow = 0.5f;
    gun.crowEatDead = atBowl;
}

void addViews(const CrowParts& crow, const Course& course) {
    SceneObject& root = *crow.crow;
    // In the cage's coordinates, as the views hang under the crow.
    const auto from = [](Vec3 eye, Vec3 toward) { return Pose{eye, lookRotation(toward - eye)}; };
    root.addChild("View", from({0.3f, 2.5f, 3.6f}, {0, 1.6f, 0})).add<Viewpoint>("room-crow-room-cage", 55);
    root.addChild("View", from({1.2f, 2.2f, 2.2f}, course.perch + Vec3(0, 0.5f, 0)))
        .add<Viewpoint>("room-crow-room-perched", 40);
    // As a hand reaches in: wings out, it lunges at the bars.
    root.addChild("View", from({1.4f, 2.3f, 2.4f}, course.perch + Vec3(0, 0.5f, 0.2f)))
        .add<Viewpoint>("room-crow-room-attack", 45)
        .prepare = [crow](Application&) {
        crow.perched->findDescendant("CrowBone")->get<ClipAnimation>().sample(CrowControl::attackState, 0.55f);
    };
    // Out of the door that it has just flung open, on its way to the bowl and on a shot's flutter.
    const auto flyingOut = [crow](std::string_view clip, float time) {
        return [crow, clip, time](Application& app) {
            SceneObject& flyer = *crow.crow->findDescendant("CrowFlyEat");
            crow.perched->setActive(false);
            flyer.setActive(true);
            app.advance(0.02f);
            crow.cageDoor->get<ClipAnimation>().sample(CrowControl::doorClip, 0.35f);
            crow.crow->findDescendant("CrowFlyAnim")->get<ClipAnimation>().sample(clip, time);
            flyer.findDescendant("CrowBone")->get<ClipAnimation>().sample(clip, time);
        };
    };
    // Halfway to the bowl it is near the top of its climb.
    const Vec3 middle = glm::mix(course.door, course.landing, 0.45f) + Vec3(0, 1.5f, 0);
    root.addChild("View", from(middle + Vec3(2.8f, -0.3f, 1.6f), middle))
        .add<Viewpoint>("room-crow-room-flight", 50)
        .prepare = flyingOut(CrowControl::flyOutClip, 0.55f);
    root.addChild("View", from({0.3f, 2.6f, 4.2f}, {0, 1.6f, 0.8f}))
        .add<Viewpoint>("room-crow-room-flutter", 50)
        .prepare = flyingOut(CrowControl::flutterOutClip, 0.2f);
    root.addChild("View", from(course.landing + Vec3(1.4f, 1.3f, 1.4f), course.landing + Vec3(0, 0.3f, 0)))
        .add<Viewpoint>("room-crow-room-bowl", 45)
        .prepare = [crow](Application& app) {
        crow.perched->setActive(false);
        crow.eating->setActive(true);
        crow.bowl->findDescendant("Seed")->setActive(true);
        app.advance(0.3f);
    };
}

}  // namespace

CrowParts addCrow(Scene& scene, GameParts& parts) {
    const Pose& cage = parts.house.cellar.crowCage;
    parts.house.building.room(RoomId::crowRoom).put(art::crowCage::cage(), cage);
    const Vec3 bowlHere = toLocal(cage, parts.house.cellar.crowBowl.position);
    const Vec3 fromBowl = glm::normalize(Vec3(-bowlHere.x, 0, -bowlHere.z));
    const Course course{.perch = perch,
                        .door = hinge + Vec3(doorSize.x / 2, doorSize.y * 0.45f, 0.15f),
                        .outside = hinge + Vec3(doorSize.x / 2, doorSize.y * 0.8f, 1.4f),
                        .landing = bowlHere + fromBowl * 0.42f};

    CrowParts crow;
    SceneObject& root = scene.create("Crow", cage);
    crow.crow = root;
    root.add<AudioPlayer>();
    auto& control = root.add<CrowControl>();
    control.crowShootLjud = scene.load(art::sounds::crowShotAt());
    control.VormaHear = parts.noises.source;
    control.VormaHearSP = root.addChild("VormaHearSP", {{0, 0, size.z / 2 + 1.6f}});

    addBirds(scene, course, root, crow, control);
    crow.cageDoor = addDoor(scene, cage, control);
    addBowl(scene, parts, crow, control);

    // Over the guarded item, from the tray up past the crow's reach.
    crow.guard = root.addChild("CrowGone", toLocalPose(cage, parts.house.cellar.crowCageFloor));
    crow.guard->setTag("playersteal");
    crow.guard->setLayer(layers::seenOnly);
    crow.guard->add<BoxCollider>(Vec3(0.9f, 0.8f, 0.9f), Vec3(0, 0.35f, 0));
    control.crowGone = crow.guard;

    SceneObject& cageZone = root.addChild("CageArrowZone", {{0, floorHeight + size.y / 2, 0}});
    cageZone.add<BoxCollider>(size - Vec3(0.1f)).setTrigger();
    cageZone.add<antagonist::crowArrowShot>().crow = root;

    addDeadBirds(scene, cage, parts, crow);
    parts.player.body->get<player::PickUp>().crow = root;
    parts.player.body->get<house::openDoors>().Crow = root;
    addViews(crow, course);
    return crow;
}

}  // namespace scenes
