#include "scenes/house/wiring/merovel.h"

#include "antagonist/merovel/story.h"
#include "art/figures/merovel.h"
#include "platform/render/particle_system.h"
#include "platform/render/viewpoint.h"
#include "scenes/figures/figures.h"
#include "scenes/game_scene.h"
#include "scenes/house/plan/openings.h"
#include "scenes/house/wiring/bats.h"

namespace scenes {
namespace {

using namespace antagonist;

/// On the floor of `room`, at world x and z.
Vec3 on(RoomId room, float x, float z) {
    return {x, planOf(room).floor(), z};
}

/// A box standing on the floor of `room`, as tall as a doorway.
Bounds standing(RoomId room, float x, float z, float width, float depth) {
    return Bounds::around(on(room, x, z) + axis::up * 1.6f, {width, 3.2f, depth});
}

template <class Script>
Script& addZone(SceneObject& story, std::string_view name, const Bounds& box, int layer = layers::meetsPlayerOnly) {
    SceneObject& zone = story.addChild(name, {box.centre()});
    zone.setLayer(layer);
    zone.add<BoxCollider>(box.size()).setTrigger();
    return zone.add<Script>();
}

SceneObject& addPoint(SceneObject& story, std::string_view name, Vec3 floor) {
    return story.addChild(name, {floor});
}

/// She stands where she drowned her child's memory, in a mist of water, lifting her sword as slowly as in a dream.
/// Her one material carries her hair too, so that both of the fade's renderers are her skin, and the fade runs twice
/// over it: at 0.27 of opacity a second, starting at -0.8, she shows faintly, is gone, shows more strongly and fades
/// for good, never quite solid.
SceneObject& addApparition(Scene& scene, SceneObject& story, const Pose& floor) {
    SceneObject& apparition = story.addChild("MerovelAppear", floor);
    const Figure figure = addMerovel(apparition);
    auto& skin = figure.skin->get<MeshRenderer>();
    skin.contactShadow = 0;
    LiveMaterial& look = skin.material();
    look.shader = findShader("transparent");
    look.color.a = -0.8f;

    auto& pose = figure.bones->get<ClipAnimation>();
    for (const auto& [name, recipe] : art::figures::merovelClips()) {
        if (name == merovelClip::attack) pose.addClip("Attack", scene.load(recipe));
    }
    pose.playWhenSwitchedOn("Attack");
    figure.bones->add<animationSpeed>().merovel = figure.bones;
    figure.joint(art::figures::bone::head).get<ClipAnimation>().playWhenSwitchedOn(std::string(merovelClip::head));

    SceneObject& mist = apparition.addChild("MerovelMist", {{0, 0.2f, 0}, lookRotation(axis::up)});
    mist.add<ParticleSystem>(ParticleStyle{.additive = true,
                                           .perSecond = 40,
                                           .lifeSeconds = 2.6f,
                                           .speed = 0.25f,
                                           .coneDegrees = 70,
                                           .birthBox = {1.4f, 0.3f, 1.4f},
                                           .acceleration = {0, 0.12f, 0},
                                           .drag = 0.4f,
                                           .startSize = 0.35f,
                                           .endSize = 1.1f,
                                           .startColor = {0.16f, 0.24f, 0.3f, 1},
                                           .endColor = {0.05f, 0.08f, 0.12f, 0}});
    SceneObject& drops = apparition.addChild("MerovelDrops", {{0, 3, 0}, lookRotation(axis::down)});
    drops.add<ParticleSystem>(ParticleStyle{.perSecond = 18,
                                            .lifeSeconds = 0.8f,
                                            .speed = 0.5f,
                                            .coneDegrees = 10,
                                            .birthBox = {0.9f, 0.2f, 0.6f},
                                            .acceleration = Physics::gravity(),
                                            .startSize = 0.04f,
                                            .endSize = 0.03f,
                                            .startColor = {0.6f, 0.7f, 0.75f, 0.6f},
                                            .endColor = {0.5f, 0.6f, 0.7f, 0}});

    auto& fade = apparition.add<merovelAppear>();
    fade.fadeSpeed = 100 * 0.8f / 3 / 2;
    fade.merovelTexture = fade.merovelHairTexture = figure.skin;
    fade.particleSys = mist;
    return apparition;
}

SceneObject& addCradle(Scene& scene, GameParts& parts, SceneObject& story) {
    // From the mattress up to well above the hood's rim, so that a teddy let go of over the cradle passes through it.
    SceneObject& cradle = scene.create("Vagga", parts.house.upper.inCradle * Pose{{0, 0.9f, 0}});
    cradle.add<BoxCollider>(Vec3(1.5f, 1.8f, 2.4f)).setTrigger();
    auto& script = cradle.add<teddyInVagga>();
    script.merovel = story;
    script.gameController = parts.gameController;
    script.vorma = parts.vorma.root;
    script.VormaStartPos = scene.create("VormaStartPos", parts.house.vormaStart);
    return cradle;
}

void addViews(Scene& scene, const MerovelStory& story, const GameParts& parts) {
    const MerovelParts& merovel = parts.merovel;
    // From the book wall's opening, as he comes in.
    const Room& nursery = parts.house.building.room(RoomId::nursery);
    const Vec3 eye = nursery.toWorld({7.2f, 2.6f, 7.6f});
    auto& byCradle = scene.create("View", {eye, lookRotation(story.apparition->position() + axis::up * 1.9f - eye)})
                         .add<Viewpoint>("merovel-apparition");
    byCradle.prepare = [story](Application& app) {
        story.story->setActive(true);
        for (int i = 0; i < 60 * 14; ++i) app.advance(1.0f / 60);  // Her second coming, at its fullest.
    };

    const Vec3 hall = on(RoomId::oldHall, 19, 45);
    auto& walking = scene.create("View", {hall + Vec3(-7, 2.8f, -3), lookRotation(Vec3(7, -1.3f, 3))})
                        .add<Viewpoint>("merovel-old-wing");
    walking.prepare = [merovel, hall](Application& app) {
        app.scene().named(names::player).setActive(true);  // Up from his bed, so that she finds him as she starts.
        merovel.root->setPosition(hall + Vec3(2, 0, 0));
        merovel.root->setActive(true);
        app.advance(1.0f / 60);
        merovel.brain->target = app.scene().findByName("Nav17");
        for (int i = 0; i < 60 * 2; ++i) app.advance(1.0f / 60);
    };

    // Turned to the sound of them from the chase zone, as they come at him.
    const Vec3 stepOut = on(RoomId::corridor, 10.6f, 17.5f) + axis::up * 2.5f;
    auto& batsBurst =
        scene.create("View", {stepOut, lookRotation(story.bats->position() - stepOut)}).add<Viewpoint>("merovel-bats");
    batsBurst.prepare = [story](Application& app) {
        story.bats->setActive(true);
        for (int i = 0; i < 36; ++i) app.advance(1.0f / 60);
    };

    const Vec3 corridor = on(RoomId::corridor, 20, 12);
    auto& striking = scene.create("View", {corridor + Vec3(-4.5f, 2.5f, 0.3f), lookRotation(Vec3(4.5f, -0.8f, -0.3f))})
                         .add<Viewpoint>("merovel-attack");
    striking.prepare = [merovel, corridor](Application& app) {
        app.scene().named(names::player).setActive(true);
        merovel.root->setPose({corridor, lookRotation(axis::left)});
        merovel.root->setActive(true);
        app.advance(1.0f / 60);
        // She goes for a stand-in just before her, as the chase trigger sends her after him.
        merovel.brain->player = app.scene().create("StandIn", {corridor + axis::left * 3.0f + axis::up * 1.4f});
        merovel.brain->seePlayer = merovel.brain->FollowPlayer = true;
        for (int i = 0; i < 29; ++i) app.advance(1.0f / 60);  // The sword is falling.
    };
}

}  // namespace

MerovelStory addMerovelStory(Scene& scene, GameParts& parts) {
    const MerovelParts& merovel = parts.merovel;
    MerovelStory story;
    story.story = scene.create("MerovelStory");
    SceneObject& group = *story.story;
    story.cradle = addCradle(scene, parts, group);
    story.apparition = addApparition(scene, group, parts.house.upper.apparition);

    // He must come this way from the nursery, and she is brought to the corridor's far end just before he steps out.
    auto& arrival = addZone<TeleportMonster>(group, "MerovelArrives", standing(RoomId::bedroom2, 7.8f, 18, 2, 2.6f));
    arrival.monster = merovel.root;
    arrival.teleportPoint = addPoint(group, "MerovelArrivesAt", on(RoomId::corridor, 25, 12));
    story.arrival = arrival.self();

    // The first step out of the second bedroom. The bats burst from the corner that she will come round, high up, and
    // fly up the short arm at his face: down the long one they could not turn the corner to reach him.
    const Bounds chaseBand = standing(RoomId::corridor, 11.25f, 17, 3.5f, 5.5f);
    auto& chase = addZone<batsTrigger>(group, "MerovelChase", chaseBand);
    chase.NOS = merovel.root;
    chase.bats = story.bats = addBats(
        scene, {on(RoomId::corridor, 11.25f, 10.8f) + axis::up * 4.4f, lookRotation(axis::forward)}, "MerovelBats");
    story.chase = chase.self();
    // He may come to the chase along the corridor without passing that door: caught before he left the nursery, he
    // wakes in the box room. A band around the chase brings her in first, or it would set her on him while she is
    // still away, and no zone brings a hunter.
    auto& ahead = addZone<TeleportMonster>(group, "MerovelArrivesAhead", chaseBand.grown(1.2f));
    ahead.monster = merovel.root;
    ahead.teleportPoint = arrival.teleportPoint;

    auto& oldWing = addZone<MomTeleport>(group, "MerovelInTheOldWing", standing(RoomId::drainTunnel, 10, 37.5f, 5, 3));
    oldWing.mom = merovel.root;
    oldWing.teleportPoint = addPoint(group, "MerovelInTheOldWingAt", on(RoomId::oldHall, 22, 45));
    chase.nextTrigger = story.oldWing = oldWing.self();
    story.oldWing->setActive(false);

    // Every day begins in the box room, and she must never be found waiting there.
    const Bounds boxRoom = planOf(RoomId::boxRoom).bounds();
    auto& sendAway = addZone<teleportAwayTrigger>(
        group, "MerovelKeptOut", Bounds::around(boxRoom.centre(), boxRoom.size() - Vec3(0.4f, 0, 0.4f)),
        layers::merovelSensor);
    sendAway.NOS = merovel.root;
    sendAway.teleportPointNOS = addPoint(group, "MerovelKeptOutAt", parts.house.waypoints[6]->position());
    story.boxRoom = sendAway.self();

    // Once he stands at the exit door she goes, and never stands in its way.
    const Pose door = opening(Way::exitDoor).pose();
    auto& rest = addZone<deactivateMerovel>(
        group, "MerovelAtRest", standing(RoomId::hall, door.position.x, door.position.z - 1.2f, 3.4f, 1.6f));
    rest.merovel = merovel.root;
    story.exitDoor = rest.self();

    group.setActive(false);
    addViews(scene, story, parts);
    return story;
}

}  // namespace scenes
