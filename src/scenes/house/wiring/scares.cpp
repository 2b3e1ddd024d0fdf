#include "scenes/house/wiring/scares.h"

#include "antagonist/scares/bats.h"
#include "antagonist/scares/faces.h"
#include "antagonist/scares/mannequin.h"
#include "antagonist/scares/skull.h"
#include "art/figures/merovel.h"
#include "art/figures/remains.h"
#include "art/furnishings/mannequins.h"
#include "art/mechanisms/hazards.h"
#include "art/sounds/scares.h"
#include "common/player_zone.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "scenes/game_scene.h"
#include "scenes/house/wiring/bats.h"
#include "scenes/house/wiring/drain_water.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace common;
using antagonist::manikinMove;

/// A view for the tour, from and toward points in the world.
Viewpoint& addView(Scene& scene, std::string_view name, Vec3 from, Vec3 toward) {
    return scene.create("View", {from, lookRotation(toward - from)}).add<Viewpoint>("scare-" + std::string(name));
}

void runFor(Application& app, float seconds) {
    for (float done = 0; done < seconds; done += 1.0f / 60) app.advance(1.0f / 60);
}

// The turning mannequin.

/// Wakes the mannequin as he comes into the loft, before he can reach its own volume: it looks for him as it starts.
class WakeMannequin : public PlayerZone {
public:
    Ref<manikinMove> mannequin;

private:
    void onPlayerEnter() override {
        mannequin->setEnabled(true);
        self().destroy();
    }
};

void addTurningMannequin(Scene& scene, GameParts& parts) {
    const Room& loft = parts.house.building.room(RoomId::lumberLoft);
    const art::Prop figure = art::mannequin({.dress = rgb(0x5a5048), .headTurn = {14, 0, -9}, .reach = {12, 20}});
    SceneObject& mannequin = scene.create("TurningManikin", parts.house.attic.turningMannequin);
    mannequin.setLayer(layers::meetsPlayerOnly);
    mannequin.add<MeshRenderer>(scene.load(art::model("scares/turning_mannequin", figure))).contactShadow = 0.6f;
    mannequin.add<BoxCollider>(Vec3(0.9f, 3, 0.7f), Vec3(0, 1.5f, 0));
    mannequin.add<NavObstacle>(Vec3(0.9f, 3, 0.9f), Vec3(0, 1.5f, 0), true);
    // Round, so that it stays the same as the figure turns; it reaches across the loft's middle.
    mannequin.add<SphereCollider>(5.0f, Vec3(0, 1.4f, 0)).setTrigger();
    auto& turning = mannequin.add<manikinMove>();
    turning.setEnabled(false);

    // In both doorways from the landing and a step beyond, so that it is awake before he is in its own volume.
    const Bounds inside{loft.toWorld({11, 0, 1.6f}), loft.toWorld({13.5f, 2.6f, 16.4f})};
    addPlayerZone(scene, "ManikinWakeZone", inside).add<WakeMannequin>().mannequin = turning;

    // What he sees as it turns: stepping in from the landing it stands ahead of him, a little to his left.
    const Vec3 doorway = loft.toWorld({13.2f, 2.5f, 14}), lookingIn = loft.toWorld({6, 2.2f, 13});
    addView(scene, "mannequin", doorway, lookingIn);
    addView(scene, "mannequin-turned", doorway, lookingIn).prepare = [doorway](Application& app) {
        SceneObject& figure = app.scene().named("TurningManikin");
        figure.setRotation(lookRotation(level(doorway - figure.position())));
    };
}

// The bats of the loft.

/// A loose floorboard across the way to the neck: a step on it springs up its far end.
class LooseBoard : public PlayerZone {
public:
    static constexpr float boardLength = 3.2f;

    Ref<SceneObject> board;
    SoundClip springs;

    /// Its end away from `foot` flies up.
    void springUp(Vec3 foot) {
        const Vec3 along = board->forward() * (boardLength / 2);  // rottenBoard runs along its own z
        const Vec3 farEnd = board->position() + (glm::dot(foot - board->position(), along) > 0 ? -along : along);
        auto& body = board->get<PhysicsBody>();
        body.setKinematic(false);
        body.addForceAt({0, 3.2f, 0}, farEnd, ForceMode::impulse);
        board->get<AudioPlayer>().playOneShot(springs);
    }

private:
    void onPlayerEnter() override {
        if (SceneObject* player = self().scene().findByName(names::player)) springUp(player->position());
        self().destroy();
    }
};

void addLoftBats(Scene& scene, GameParts& parts) {
    const Room& loft = parts.house.building.room(RoomId::lumberLoft);
    SceneObject& bats = addBats(scene, parts.house.attic.bats, "Bats");

    // The board lies along x on the way from the loft's middle to the neck, askew to the floor's boards and sprung
    // proud of them at one end, so that a careful eye sees it is loose.
    const Vec3 boardMiddle = loft.toWorld({6, 0.07f, 16.5f});
    SceneObject& board = scene.create("LooseBoard", {boardMiddle, fromEuler({3, 97, 1.2f})});
    board.setTag(antagonist::batsFloorTag);
    board.setLayer(layers::item);
    // Lit only by the probes, it would look darker than the baked boards round it; weathered, it is a little paler.
    board.add<MeshRenderer>(scene.load(art::hazards::rottenBoard(LooseBoard::boardLength, 5))).material().color =
        Color(2.6f, 2.5f, 2.35f, 1);
    board.add<BoxCollider>(Vec3(0.95f, 0.1f, LooseBoard::boardLength), Vec3(0, -0.05f, 0));
    board.add<PhysicsBody>(1.5f).setKinematic(true).setAngularDrag(0.6f);
    board.add<AudioPlayer>().carry = {.near = 3, .far = 30};
    const Bounds step = Bounds::around(boardMiddle + Vec3(0, 1.2f, 0), {LooseBoard::boardLength, 2.4f, 1.1f});
    auto& loose = addPlayerZone(scene, "LooseBoardZone", step).add<LooseBoard>();
    loose.board = board;
    loose.springs = scene.load(art::sounds::boardSprings());

    // Both ways of setting them off hang from one holder, and either takes it away: they burst out once.
    SceneObject& holder = scene.create("BatsTriggers");

    // Whatever end flies up passes through this.
    SceneObject& above = scene.create("BatsTrigger", {boardMiddle + Vec3(0, 1.3f, 0)});
    above.setStatic(true);
    above.add<BoxCollider>(Vec3(LooseBoard::boardLength + 1, 1.6f, 2)).setTrigger();
    above.setParent(&holder);
    auto& byBoard = above.add<antagonist::TriggerBats>();
    byBoard.bats = bats;
    byBoard.triggerHolder = holder;

    // Should he go round the board, they come down on him at the mouth of the neck.
    const Bounds neck{loft.toWorld({4.5f, 0, 17.4f}), loft.toWorld({8.5f, 2.4f, 18.4f})};
    SceneObject& mouth = addPlayerZone(scene, "BatsResetFloorTrigger", neck);
    mouth.setParent(&holder);
    auto& byPlayer = mouth.add<antagonist::resetFloorTrigger>();
    byPlayer.bats = bats;
    byPlayer.triggerHolder = holder;

    // From the board: they roost over the neck's hole ahead of him, and come at his face.
    const Vec3 eye = loft.toWorld({6.4f, 2.5f, 16.2f});
    addView(scene, "bats", eye, loft.toWorld({6.5f, 3.6f, 22}));
    addView(scene, "bats-burst", eye, loft.toWorld({6.5f, 3.3f, 22})).prepare = [](Application& app) {
        app.scene().named("Bats").setActive(true);
        runFor(app, 0.45f);
    };
    const Vec3 roost = parts.house.attic.bats.position;
    addView(scene, "bats-close", roost + Vec3(1.2f, -1, -1.6f), roost).prepare = [](Application& app) {
        app.scene().named("Bats").setActive(true);
        runFor(app, 0.25f);
    };
    addView(scene, "bat", roost + Vec3(0.3f, -0.7f, -1.1f), roost + Vec3(0.2f, -0.2f, -0.2f)).prepare =
        [](Application& app) {
            app.scene().named("Bats").setActive(true);
            runFor(app, 0.05f);
        };
    addView(scene, "bats-board", loft.toWorld({10.4f, 2.5f, 12.4f}), boardMiddle);
    addView(scene, "bats-board-sprung", loft.toWorld({10.4f, 2.5f, 12.4f}), boardMiddle).prepare =
        [](Application& app) {
            auto& loose = app.scene().named("LooseBoardZone").get<LooseBoard>();
            loose.springUp(loose.board->position() + loose.board->forward());
            runFor(app, 0.25f);
        };
}

// The skull in the drain tunnel.

/// Knocks or splashes the first time the skull meets anything once it has been let go.
class SkullLanding : public ScriptComponent {
public:
    Ref<SceneObject> skull;
    SoundClip knock, splash;
    Bounds water;  ///< where the floor lies under water

    bool landedInWater() const { return landed && wet; }

    void onTriggerEnter(Collider& other) override {
        if (landed || isPlayer(other) || skull->get<PhysicsBody>().isKinematic()) return;
        landed = true;
        const Vec3 at = skull->position();
        wet = at.x > water.min.x && at.x < water.max.x && at.z > water.min.z && at.z < water.max.z;
        get<AudioPlayer>().playOneShot(wet ? splash : knock);
    }

private:
    bool landed = false, wet = false;
};

/// Once it has splashed down, the air in the cranium lifts it face first: it floats in the shallow water looking up
/// at the vault, its face and teeth clear of the surface, and rocks as the water moves.
class SkullFloats : public ScriptComponent {
public:
    Ref<SkullLanding> landing;
    Ref<SceneObject> waterline;  ///< the wet ring round it on the water, shown once it floats
    float surface = 0;           ///< the water's height

    static constexpr float risesSeconds = 1.4f;

    void onFrame() override {
        auto& body = get<PhysicsBody>();
        if (!floating) {
            if (body.isKinematic() || !landing->landedInWater()) return;
            // It has hit the water: it plunges, slows and comes up again.
            floating = true;
            drift = Vec3(body.velocity().x, 0, body.velocity().z);
            body.setKinematic(true);
            from = self().pose();
            // It comes up with its crown away from him, grinning up and a little toward him.
            const SceneObject* eye = self().scene().findByName(names::mainCamera);
            const Vec3 toEye = eye ? eye->position() - from.position : from.rotation * axis::forward;
            Vec3 toHim = unitOrZero(Vec3(toEye.x, 0, toEye.z));
            if (toHim == Vec3(0)) toHim = axis::back;
            faceUp = lookRotation(glm::normalize(axis::up + 0.6f * toHim), -toHim);
        }
        afloat += frameTime();
        const float rising = glm::smoothstep(0.0f, risesSeconds, afloat);
        const float bob = std::sin(1.7f * afloat), sway = std::sin(1.1f * afloat + 1);
        const float plunge = 0.06f * std::sin(pi * std::min(afloat / 0.6f, 1.0f));
        const Vec3 carried = from.position + drift * ((1 - std::exp(-3 * afloat)) / 3);
        const Vec3 resting{carried.x, surface + 0.01f * bob, carried.z};
        const Quat rocking = faceUp * fromEuler({4 * sway, 0, 5 * bob});
        self().setPose(
            {glm::mix(carried, resting, rising) - Vec3(0, plunge, 0), glm::slerp(from.rotation, rocking, rising)});
        showWaterline(rising, bob);
    }

private:
    /// Level on the surface under it, spreading as it comes up and breathing with its bob.
    void showWaterline(float rising, float bob) {
        const Vec3 at = self().position();
        const Vec3 crown = self().rotation() * axis::up;
        Vec3 along = unitOrZero(Vec3(crown.x, 0, crown.z));
        if (along == Vec3(0)) along = axis::forward;
        waterline->setActive(true);
        waterline->setPose({{at.x, surface + 0.008f, at.z}, lookRotation(along)});
        waterline->setLocalScale(Vec3(glm::mix(0.5f, 1.0f, rising) * (1 + 0.04f * bob)));
    }

    bool floating = false;
    float afloat = 0;
    Vec3 drift{0};
    Pose from;
    Quat faceUp{1, 0, 0, 0};
};

void addFallingSkull(Scene& scene, GameParts& parts) {
    const Room& tunnel = parts.house.building.room(RoomId::drainTunnel);
    const Pose& wedged = parts.house.cellar.skull;
    // Tipped forward with its crown against the bricks, so that it looks down at whoever passes beneath.
    const Vec3 local = wedged.position - tunnel.toWorld({});
    const Vec3 crown = tunnel.toWorld({local.x, tunnel.ceilingAt(local.x, local.z), local.z});
    SceneObject& skull = scene.create(
        "Skull", {crown - Vec3(0, art::figures::skullRadius + 0.02f, 0), wedged.rotation * fromEuler({35, 0, 10})});
    skull.setLayer(layers::item);
    // Lit only by the probes, it would sink into the dark water; old bone is paler than that.
    skull.add<MeshRenderer>(scene.load(art::figures::skull())).material().color = Color(1.6f, 1.45f, 1.3f, 1);
    skull.add<SphereCollider>(art::figures::skullRadius);
    skull.add<PhysicsBody>(1.2f).setKinematic(true).setAngularDrag(1.2f).setDrag(0.05f);

    SceneObject& ear = skull.addChild("SkullLanding");
    ear.setLayer(layers::item);
    ear.add<SphereCollider>(art::figures::skullRadius + 0.04f).setTrigger();
    ear.add<AudioPlayer>().carry = {.near = 4, .far = 40};
    auto& landing = ear.add<SkullLanding>();
    landing.skull = skull;
    landing.knock = scene.load(art::sounds::skullKnocks());
    landing.splash = scene.load(art::sounds::skullSplashes());
    landing.water = tunnel.plan().bounds();
    auto& floats = skull.add<SkullFloats>();
    floats.landing = landing;
    floats.waterline = scene.create("SkullWaterline");
    floats.waterline->add<MeshRenderer>(scene.load(art::figures::skullWaterline()));
    floats.waterline->setActive(false);
    floats.surface = tunnel.toWorld({}).y + drainWaterDepth;

    // Across the tunnel from well before the skull to well after it: whichever way he comes, it falls about as he
    // reaches it, and lands a step ahead of him.
    const Vec3 under = skull.position();
    const Bounds band{tunnel.toWorld({0, 0, local.z - 5.6f}), tunnel.toWorld({tunnel.width(), 2.4f, local.z + 5.6f})};
    SceneObject& zone = addPlayerZone(scene, "SkullTrigger", band);
    zone.add<antagonist::skullTrigger>().skull = skull;

    const Vec3 eye = tunnel.toWorld({2.5f, 2.5f, 6.5f});
    addView(scene, "skull", eye, under);
    addView(scene, "skull-close", under + Vec3(0.35f, -0.5f, -0.7f), under);
    // Where he will be once it has landed a step ahead of him, and a look down at it floating.
    const auto letItFall = [](Application& app) {
        app.scene().named("Skull").get<PhysicsBody>().setKinematic(false);
        runFor(app, 3);
    };
    addView(scene, "skull-fallen", tunnel.toWorld({2.5f, 2.5f, 9}), tunnel.toWorld({2.5f, 0.2f, 13})).prepare =
        letItFall;
    addView(scene, "skull-floating", tunnel.toWorld({2.3f, 0.9f, 12.3f}), tunnel.toWorld({2.5f, 0.2f, 13})).prepare =
        letItFall;
}

// Her face at the gallery's window.

/// Shows her face once he looks at the window from the gallery's middle.
class WindowWatch : public ScriptComponent {
public:
    Ref<antagonist::MomHead> face;
    Ref<AudioPlayer> sting;
    Vec3 window{0};
    static constexpr float withinDegrees = 28;

    void onTriggerStay(Collider& other) override {
        if (!isPlayer(other)) return;
        SceneObject* eye = self().scene().findByName(names::mainCamera);
        if (!eye) return;
        const Vec3 toWindow = unitOrZero(window - eye->position());
        if (glm::dot(eye->forward(), toWindow) < std::cos(glm::radians(withinDegrees))) return;
        face->faceReady = true;
        sting->play();
        self().destroy();
    }
};

void addFaceAtWindow(Scene& scene, GameParts& parts) {
    const Room& gallery = parts.house.building.room(RoomId::gallery);
    const Vec3 pane = gallery.toWorld({7, 3, gallery.depth() - 0.12f});
    SceneObject& face = scene.create("MomFaceScare", {pane + Vec3(0, 0.12f, 0), fromEuler({4, 180, -6})});
    // Pale enough to catch the eye in the tenth of a second that it is there.
    face.add<MeshRenderer>(scene.load(art::figures::merovelHead())).material().glow = Vec3(0.14f, 0.19f, 0.25f);
    face.setLocalScale(Vec3(1.35f));
    face.setActive(false);

    SceneObject& keeper = scene.create("MomHead");
    auto& flash = keeper.add<antagonist::MomHead>();
    flash.momFaceScare = face;
    auto& sting = keeper.add<AudioPlayer>();
    sting.clip = scene.load(art::sounds::faceFlashes());
    sting.carry.placed = false;

    // From the arch to the bedrooms' doors, where every way through the gallery looks north.
    const Bounds middle{gallery.toWorld({3.6f, 0, 7}), gallery.toWorld({10.4f, 2.4f, 13.6f})};
    auto& watch = addPlayerZone(scene, "MomFaceZone", middle).add<WindowWatch>();
    watch.face = flash;
    watch.sting = sting;
    watch.window = pane;

    addView(scene, "face", gallery.toWorld({7.6f, 2.5f, 10.5f}), pane).prepare = [](Application& app) {
        app.scene().named("MomFaceScare").setActive(true);
    };
}

// Her head in the old hall.

/// Flies the head at his face from where he is looking, out of the dark, and turns it to him as it comes.
class FlyAtHim : public ScriptComponent {
public:
    Ref<AudioPlayer> voice;  ///< on an object that outlasts the head, so that its cry is not cut off

    void onStart() override {
        SceneObject* eye = self().scene().findByName(names::mainCamera);
        if (!eye) return;
        target = eye;
        const Vec3 ahead = eye->forward();
        const auto wall = app().physics().raycast(eye->position(), ahead, 9, layerBit(layers::world));
        from = eye->position() + ahead * (wall ? std::max(wall->distance - 0.6f, 2.0f) : 9.0f);
        self().setPosition(from);
        voice->self().setPosition(from);
        voice->play();
    }

    void onFrame() override {
        if (!target) return;
        flown += frameTime();
        const float share = std::min(flown / antagonist::selfDestructMomFly::flightSeconds, 1.0f);
        const Vec3 face = target->position() + target->forward() * 0.55f;
        self().setPosition(glm::mix(from, face, share * share * (1.6f - 0.6f * share)));
        self().setRotation(lookRotation(target->position() - self().position()));
    }

private:
    OptionalRef<SceneObject> target;
    Vec3 from{0};
    float flown = 0;
};

class LetHeadOut : public PlayerZone {
public:
    Ref<SceneObject> starter;

private:
    void onPlayerEnter() override {
        starter->setActive(true);
        self().destroy();
    }
};

void addFlyingHead(Scene& scene, GameParts& parts) {
    const Room& hall = parts.house.building.room(RoomId::oldHall);
    SceneObject& starter = scene.create("MomHeadStarter", {hall.toWorld({9, 3, 5})});
    auto& voice = starter.add<AudioPlayer>();
    voice.clip = scene.load(art::sounds::headFliesAtHim());
    voice.carry = {.near = 4, .far = 40};
    starter.setActive(false);

    SceneObject& head = scene.create("MomFlyingHead", starter.pose());
    head.add<MeshRenderer>(scene.load(art::figures::merovelHead()));
    head.add<FlyAtHim>().voice = voice;
    head.add<antagonist::selfDestructMomFly>().head = head;
    head.setActive(false);
    starter.add<antagonist::startMomHead>().head = head;

    // A step inside from the drain tunnel; 5 s later he is well into the hall.
    const Bounds inside{hall.toWorld({0.9f, 0, 0.3f}), hall.toWorld({4.1f, 2.4f, 2.2f})};
    addPlayerZone(scene, "MomHeadZone", inside).add<LetHeadOut>().starter = starter;

    const Vec3 eye = hall.toWorld({3, 2.5f, 1.6f});
    addView(scene, "head", eye, hall.toWorld({9, 2.6f, 5})).prepare = [eye](Application& app) {
        SceneObject& flying = app.scene().named("MomFlyingHead");
        flying.get<FlyAtHim>().setEnabled(false);
        flying.setActive(true);
        flying.setPose({glm::mix(eye, flying.position(), 0.45f), lookRotation(eye - flying.position())});
    };
}

}  // namespace

void addScares(Scene& scene, GameParts& parts) {
    addTurningMannequin(scene, parts);
    addLoftBats(scene, parts);
    addFallingSkull(scene, parts);
    addFaceAtWindow(scene, parts);
    addFlyingHead(scene, parts);
}

}  // namespace scenes
