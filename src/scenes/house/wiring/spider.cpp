#include "scenes/house/wiring/spider.h"

#include "antagonist/spider/hatch.h"
#include "antagonist/spider/spider.h"
#include "antagonist/spider/zones.h"
#include "antagonist/vorma.h"
#include "art/figures/spider.h"
#include "art/mechanisms/spider_nest.h"
#include "art/sounds/spider.h"
#include "daycycle/capture.h"
#include "daycycle/day_end.h"
#include "platform/animation/state_animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "player/weapons/shotgun.h"
#include "scenes/figures/figures.h"
#include "scenes/game_scene.h"
#include "scenes/house/wiring/zones.h"
#include "scenes/items/items.h"

// The loft, 16 by 11, in its own coordinates: x runs east from the door's wall, z north. The den's mouth is at x 13,
// from z 6.4 to 9.6, and the spider waits just inside it.
//
// A player who walks in is hunted from x 5 on, and from x 9 on the hunt holds until he is back at the door. The spider
// walks a little faster than he does, so one who goes for the crate at the south wall meets it there. From the strip
// by the door (x below 5) the plate at x 7 is within reach of his hand: with the meat on it, the hunt zones are off
// while the spider eats, and come back only as a zone over the whole loft when its meal is over.
namespace scenes {
namespace {

using namespace common;
using namespace antagonist;
using namespace art::spiderNest;

/// Units a second: more than his walk, so that a thief who has gone as far as the crate cannot outrun it.
constexpr float spiderSpeed = 4.5f;
/// The share of its turn that it makes in a second: enough to turn about within a stride of its own length.
constexpr float damping = 6;

constexpr float headHeight = 4;
/// How near the walls its middle comes: its legs touch them.
constexpr float bodyReach = 1;

/// Floor to `headHeight`, between two corners of the loft's floor.
Bounds area(const Room& loft, Vec2 from, Vec2 to) {
    return {loft.toWorld({from.x, 0, from.y}), loft.toWorld({to.x, headHeight, to.y})};
}

/// A trigger of `size` standing on `pose`, under `parent`.
SceneObject& addZone(SceneObject& parent, std::string_view name, const Pose& pose, Vec3 size) {
    SceneObject& zone = parent.addChild(name);
    zone.setPose(pose);
    zone.add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).setTrigger();
    return zone;
}

/// One that only the player sets off. The group stands at the world's origin.
SceneObject& addPlayerZone(SceneObject& group, std::string_view name, const Bounds& box) {
    SceneObject& zone = addZone(group, name, {box.centre() - Vec3(0, box.size().y / 2, 0)}, box.size());
    zone.setLayer(layers::meetsPlayerOnly);
    return zone;
}

/// The spider and what it carries: its figure, the collider that a shot strikes, its feet for the zones that wait for
/// it, and its jaws, which bite whoever is in front of them while it hunts.
SceneObject& addCreature(Scene& scene, SpiderParts& spider, const Pose& start) {
    SceneObject& body = scene.create(std::string(tags::spider), start);
    spider.spider = body;
    const Figure figure = addSpider(body);
    auto& clips = figure.bones->get<ClipAnimation>();
    clips.setSpeed("Walk", spiderSpeed / art::figures::spiderPace);
    auto& animator = figure.bones->add<StateAnimator>("idle");
    animator.addTransition({.from = "attack", .to = "idle"});

    SceneObject& shell = body.addChild("SpiderShell");
    shell.setTag(tags::spider);
    shell.setLayer(layers::shotOnly);
    shell.add<BoxCollider>(Vec3(1.5f, 0.7f, 1.7f), Vec3(0, 0.55f, 0));

    SceneObject& feet = body.addChild("SpiderFeet");
    feet.setTag(tags::spider);
    feet.add<SphereCollider>(0.5f, Vec3(0, 0.5f, 0)).setTrigger();

    SceneObject& jaws = body.addChild("SpiderJaws");
    jaws.setLayer(layers::meetsPlayerOnly);
    jaws.add<BoxCollider>(Vec3(1.7f, 2, 1.6f), Vec3(0, 1, 0.9f)).setTrigger();
    jaws.setActive(false);

    spider.head = body.addChild("SpiderHead", {{0, 0.6f, 0.7f}});

    auto& control = body.add<spiderControll>();
    control.spiderParent = body;
    control.spider2AnimHolder = animator;
    control.foodCollider = feet;
    control.playerCollider = jaws;
    control.spiderSpeed = spiderSpeed;
    control.damping = damping;
    control.soundEffectHolder = body;
    control.inactivateSpider = body;

    auto& voice = body.add<spiderSoundEffects>();
    voice.spiderSee = scene.load(art::sounds::spiderSees());
    voice.SpiderAttack = scene.load(art::sounds::spiderBites());
    voice.SpiderDie = scene.load(art::sounds::spiderDies());
    return body;
}

/// The hatch hangs raised between the den's posts; its parent is where it comes to rest.
void addHatch(Scene& scene, SpiderParts& spider, const Pose& den) {
    SceneObject& rest = scene.create("SpiderHatchFrame", den * Pose{{0, 0, denSize.z / 2 + 0.12f}});
    SceneObject& leafObject = rest.addChild("SpiderHatch", {{0, leafRaised, 0}});
    leafObject.add<MeshRenderer>(scene.load(leaf()));
    leafObject.add<ClipAnimation>().addClip(std::string(shootSpiderButton::closeClip), scene.load(drops()));
    leafObject.add<AudioPlayer>();
    spider.hatch = leafObject;

    // A bolt is stopped by the board, having passed the zone before it; a shot strikes the board.
    SceneObject& target = leafObject.addChild("SpiderHatchTarget", {targetCentre});
    target.setTag("shootbutton");
    target.add<BoxCollider>(Vec3(targetRadius * 2, targetRadius * 2, 0.06f));
    target.add<BoxCollider>(Vec3(targetRadius * 2 + 0.2f, targetRadius * 2 + 0.2f, 0.6f), Vec3(0, 0, 0.3f))
        .setTrigger();
    spider.target = target;

    // The den itself, to a shot that goes into its mouth.
    SceneObject& mouthTarget = scene.create("SpiderNestMouth", den * Pose{{0, mouth.y / 2, denSize.z / 2 - 0.4f}});
    mouthTarget.setTag("spidernest");
    mouthTarget.setLayer(layers::shotOnly);
    mouthTarget.add<BoxCollider>(Vec3(mouth.x, mouth.y, 0.2f));
}

/// The meat is laid on the dish, and the spider stops to eat at its rim. The zone that stops it comes and goes with the
/// meat, since it stops the spider whether there is anything to eat or not, and the way home from the back-off point
/// may cross it.
void addPlate(Scene& scene, SpiderParts& spider, const Pose& dishPose) {
    SceneObject& plate = scene.create("SpiderPlate", dishPose);
    spider.plate = plate;

    SceneObject& use = plate.addChild("PlateUse");
    use.setTag("platevind");
    use.setLayer(layers::seenOnly);
    use.add<BoxCollider>(Vec3(0.9f, 0.35f, 0.9f), Vec3(0, 0.17f, 0));

    SceneObject& meat = plate.addChild("MeatOnPlate", {{0, 0.06f, 0}, fromEuler({0, 30, 0})});
    meat.add<MeshRenderer>(scene.load(itemModel(player::Item::meat)));
    spider.meat = meat;
    spider.plateZone = addZone(meat, "SpiderPlateZone", dishPose, {1.4f, 1.2f, 1.4f});
    meat.setActive(false);
}

/// The hatch moves the nest and the start spot to two fixed points in their parent's coordinates, once it has come
/// down behind the spider. The parent turns and stands so that the new start spot is at `newStart` on the floor, and
/// the new nest lies on toward `toward`, which it reaches within a hand's breadth.
Pose spotsParent(Vec3 newStart, Vec3 toward) {
    const Vec3 step = shootSpiderButton::movedNest - shootSpiderButton::movedStart;
    const auto heading = [](Vec3 along) { return glm::degrees(std::atan2(along.x, along.z)); };
    const Quat turn = fromEuler({0, heading(toward - newStart) - heading(step), 0});
    return {newStart - turn * shootSpiderButton::movedStart, turn};
}

void addSpots(Scene& scene, SpiderParts& spider, const Room& loft, const Pose& den) {
    SceneObject& spots =
        scene.create("SpiderSpots", spotsParent(loft.toWorld({7, 0, 8.5f}), loft.toWorld({13, 0, 3.5f})));
    // Home is deep in the den, so that it walks in through the mouth. It is put back just inside the mouth, clear of
    // the nest zone: a spider put back inside that zone would stop in it as soon as its feet came on again, on its way
    // out to the meat.
    spider.nest = addZone(spots, "SpiderNest", den * Pose{{0, 0, -0.6f}}, {mouth.x, 2, 1.8f});
    SceneObject& start = spots.addChild("SpiderStart");
    start.setPose(den * Pose{{0, 0, denSize.z / 2 - 0.3f}});
    spider.start = start;
}

/// Where it is shown a second after a bite, and where it waits when it gives up.
void addRoomSpots(Scene& scene, SpiderParts& spider, const Room& loft, Ref<SceneObject>& bitten) {
    // Facing the crate, where a thief is most likely caught.
    bitten = scene.create("SpiderBitePosition", loft.at({9.6f, 3, 140}));
    SceneObject& zones = scene.create("SpiderWaits");
    spider.backOff = addZone(zones, "SpiderBackoff", loft.at({9.5f, 7}), {1.2f, 2, 1.2f});
    spider.backOff->setActive(false);
}

/// The hunt zones, the zone at the door, and one more on the landing that calls the hunt off whatever has become of
/// the first: the spider walks straight at him through anything, and must not follow him out of its loft.
void addHuntZones(Scene& scene, SpiderParts& spider, const Room& loft) {
    SceneObject& group = scene.create("SpiderHuntZones");
    spider.huntZones = group;
    spider.startZone = addPlayerZone(group, "SpiderStartZone", area(loft, {5, 0}, {16, 11}));
    spider.growZone = addPlayerZone(group, "SpiderGrowZone", area(loft, {9, 0}, {16, 11}));
    spider.largeZone = addPlayerZone(group, "SpiderLargeZone", area(loft, {1.8f, 0}, {16, 11}));
    spider.largeZone->setActive(false);

    SceneObject& others = scene.create("SpiderZones");
    spider.afterMeal = addPlayerZone(others, "SpiderAfterMeal", area(loft, {1.8f, 0}, {16, 11}));
    spider.afterMeal->setActive(false);
    spider.leave = addPlayerZone(others, "SpiderLeave", area(loft, {0, 0.3f}, {1.3f, 3.7f}));
    spider.leaveLanding = addPlayerZone(others, "SpiderLeaveLanding", area(loft, {-2.6f, 0}, {-0.25f, 4}));
}

void wireCreature(const GameParts& parts, const SpiderParts& spider, const Ref<SceneObject>& bitten) {
    auto& control = spider.spider->get<spiderControll>();
    control.gameController = parts.gameController;
    control.spiderStartPosition = spider.start;
    control.spiderPlayerPosition = bitten;
    control.PlayerPos = parts.player.body;
    control.Player = parts.player.body;
    control.Vorma = parts.vorma.root;
    control.FoodPlate = spider.plate;
    control.playerHukaKnapp = parts.hud.crouchButton;
    control.playerHukaKnappParent = parts.hud.crouchButtonParent;
    control.inactivateSpiderTrigger = spider.huntZones;
    control.spiderTrigger2 = spider.afterMeal;
    control.meatOnPlate = spider.meat;
    control.leavetrigger = spider.leave;
    control.spiderNestPosition = spider.nest;
    control.spiderNotHuntPosition = spider.backOff;
    const Vec3 inset(bodyReach, 0, bodyReach);
    control.walkArea = {spider.floor.min + inset, spider.floor.max - inset};
}

void wireZones(const GameParts& parts, const SpiderParts& spider) {
    for (const auto& zone : {spider.startZone, spider.largeZone, spider.afterMeal}) {
        auto& hunt = zone->add<spiderTrigger>();
        hunt.Spider = spider.spider;
        hunt.spiderbackOfPoint = spider.backOff;
    }
    auto& grow = spider.growZone->add<spiderHuntPlayer>();
    grow.Spider = spider.spider;
    grow.largeTrigger = spider.largeZone;
    grow.startTrigger = spider.startZone;

    for (const auto& door : {spider.leave, spider.leaveLanding}) {
        auto& leave = door->add<playerLeaveSpider>();
        leave.Spider = spider.spider;
        leave.SpiderTrigger1 = spider.startZone;
        leave.SpiderTrigger2 = spider.afterMeal;
        leave.spiderbackOfPoint = spider.backOff;
    }

    auto& bite = spider.spider->findDescendant("SpiderJaws")->add<spiderHitPlayer>();
    bite.Spider = spider.spider;
    bite.Player = parts.player.body;
    spider.plateZone->add<spiderFoodTrigger>().Spider = spider.spider;
    spider.backOff->add<SpiderBackoff>().Spider = spider.spider;
    auto& home = spider.nest->add<resetSpider>();
    home.Spider = spider.spider;
    home.SpiderTrigger1 = spider.startZone;
    home.SpiderTrigger2 = spider.afterMeal;
    home.spiderbackOfPoint = spider.backOff;
}

void wireHatch(Scene& scene, const SpiderParts& spider) {
    auto& button = spider.target->add<shootSpiderButton>();
    button.luckaAnim = spider.hatch;
    button.spider = spider.spider;
    button.spiderTrigger1 = spider.startZone;
    button.spiderTrigger2 = spider.afterMeal;
    button.leaveTrigger = spider.leave;
    button.shootbutton = spider.target;
    button.foodPos = spider.plate;
    button.spiderNestpos = spider.nest;
    button.spiderStartpos = spider.start;
    button.luckaFaller = scene.load(art::sounds::spiderHatchFalls());
}

/// Those who reach for it: his hands, the shotgun, Vorma's catch, the end of the day and the bite's last look.
void wireOthers(const GameParts& parts, const SpiderParts& spider) {
    auto& hands = parts.player.body->get<player::PickUp>();
    hands.spider = spider.spider;
    hands.meatOnPlate = spider.meat;
    hands.spiderTrigger = spider.huntZones;
    parts.player.camera->findDescendant("ShootRay")->get<player::shootGun>().Spider = spider.spider;
    parts.vorma.brain->Spider = spider.spider;
    parts.gameController->get<daycycle::endDay>().Spider = spider.spider;
    parts.player.body->get<daycycle::playerCaught>().spiderPos = spider.head;
}

/// As he sees it coming for him from the den, and eating at its dish.
void addViews(Scene& scene, const SpiderParts& spider, const Room& loft) {
    const auto from = [&](Vec3 eye, Vec3 toward) {
        const Vec3 a = loft.toWorld(eye), b = loft.toWorld(toward);
        return Pose{a, lookRotation(b - a)};
    };
    const auto pose = [](const Ref<SceneObject>& creature, Vec3 feet, Vec3 facing, std::string_view state) {
        return [=](Application& app) {
            creature->setPose({feet, lookRotation((facing - feet) * Vec3(1, 0, 1))});
            creature->findDescendant("SpiderBone")->get<StateAnimator>().play(state);
            for (int frame = 0; frame < 25; ++frame) app.advance(0.02f);
        };
    };
    const Ref<SceneObject> creature = spider.spider;
    scene.create("View", from({3.2f, 2.5f, 2.6f}, {8, 0.8f, 4})).add<Viewpoint>("room-spider-loft-hunt").prepare =
        pose(creature, loft.toWorld({7, 0, 3.8f}), loft.toWorld({3.2f, 0, 2.6f}), "Walk");
    const Ref<SceneObject> meat = spider.meat, plate = spider.plate;
    auto& eating =
        scene.create("View", from({4.3f, 2.5f, 3.8f}, {8, 0.4f, 5.4f})).add<Viewpoint>("room-spider-loft-plate");
    const Ref<SceneObject> target = spider.target;
    scene.create("View", from({6.5f, 2.6f, 4.5f}, {14, 1.4f, 8})).add<Viewpoint>("room-spider-loft-shut").prepare =
        [=](Application& app) {
            target->get<shootSpiderButton>().closeSpiderlucka();
            for (int frame = 0; frame < 60; ++frame) app.advance(0.02f);
        };
    eating.prepare = [=](Application& app) {
        meat->setActive(true);
        pose(creature, plate->pose().apply({1.1f, 0, 0.5f}), plate->position(), "idle")(app);
    };
}

}  // namespace

SpiderParts addSpiderLoft(Scene& scene, GameParts& parts) {
    const AtticParts& attic = parts.house.attic;
    const Room& loft = parts.house.building.room(RoomId::spiderLoft);
    SpiderParts spider;
    spider.floor = area(loft, {0, 0}, {16, 11});
    addSpots(scene, spider, loft, attic.spiderNest);
    Ref<SceneObject> bitten;
    addRoomSpots(scene, spider, loft, bitten);
    addHuntZones(scene, spider, loft);
    addPlate(scene, spider, attic.spiderPlate);
    addHatch(scene, spider, attic.spiderNest);
    addCreature(scene, spider, spider.start->pose());
    wireCreature(parts, spider, bitten);
    wireZones(parts, spider);
    wireHatch(scene, spider);
    wireOthers(parts, spider);
    addViews(scene, spider, loft);
    return spider;
}

}  // namespace scenes
