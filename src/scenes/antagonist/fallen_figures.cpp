#include "scenes/antagonist/fallen_figures.h"

#include <fmt/format.h>

#include "antagonist/blind_sensor.h"
#include "antagonist/brain/gait.h"
#include "antagonist/fallen_figures.h"
#include "antagonist/gone_notice.h"
#include "art/figures/statue.h"
#include "art/figures/vorma.h"
#include "art/figures/vorma_clips.h"
#include "art/sounds/statue.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_body.h"
#include "platform/render/viewpoint.h"
#include "platform/ui/graphic.h"
#include "player/body/look.h"
#include "scenes/days/day_cycle.h"
#include "scenes/game_scene.h"
#include "scenes/house/plan/waypoints.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace antagonist;
using namespace art::figures;

/// As the house stores them: each lies still this long before it fades or breaks.
constexpr float stillSeconds = 25;

/// Where she comes back: one on each floor, none in sight of the box room where he wakes.
constexpr std::array<Waypoint, 4> returnSpots{waypoints[12], waypoints[3], waypoints[9], waypoints[11]};

/// The poses of her joints in her own coordinates, as a clip ends.
std::vector<Pose> endPose(Scene& scene, std::string_view clipName) {
    SceneObject& stand = scene.create("PoseStand");
    const auto joints = addJoints(stand, vormaBuild().skeleton());
    auto& clips = stand.add<ClipAnimation>();
    for (const auto& [name, recipe] : vormaClips()) {
        if (name == clipName) clips.addClip(std::string(name), scene.load(recipe));
    }
    clips.sample(clipName, clips.length(clipName));
    std::vector<Pose> poses;
    for (const auto& joint : joints) poses.push_back(joint->pose());
    stand.setActive(false);
    stand.destroy();
    return poses;
}

Vec3 toLocal(const Pose& pose, Vec3 point) {
    return glm::inverse(pose.rotation) * (point - pose.position);
}

/// The signed angle, about `axis`, that turns `from` into `to`; degrees.
float angleAbout(Vec3 axis, Vec3 from, Vec3 to) {
    return glm::degrees(std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to)));
}

// The ragdoll.

struct LimbBuild {
    float mass;
    enum { root, cone, hinge } joint;
    float swing, twist;     ///< of a cone, degrees to either side of how she stood
    float leastBend, most;  ///< of a hinge, degrees of bend however she stood; it bends about the way it was bent
    float straightSign;     ///< the way that a straight hinge bends, about her right
};

/// In the order of ragdollLimbs: hips, trunk, head, the left arm, the right arm, the left leg, the right leg. The
/// masses are light enough that the shot's push, which the trunk takes, throws her as far as a shotgun should.
constexpr std::array<LimbBuild, ragdollLimbs.size()> limbBuilds{{
    {2.6f, LimbBuild::root},
    {3.4f, LimbBuild::cone, 30, 20},
    {1.2f, LimbBuild::cone, 40, 45},
    {0.6f, LimbBuild::cone, 75, 40},
    {0.45f, LimbBuild::hinge, 0, 0, -2, 145, -1},
    {0.6f, LimbBuild::cone, 75, 40},
    {0.45f, LimbBuild::hinge, 0, 0, -2, 145, -1},
    {1.7f, LimbBuild::cone, 55, 15},
    {1, LimbBuild::hinge, 0, 0, -2, 140, 1},
    {1.7f, LimbBuild::cone, 55, 15},
    {1, LimbBuild::hinge, 0, 0, -2, 140, 1},
}};

constexpr int trunk = 1;

struct Capsule {
    Vec3 from, to;
    float radius;
};

float distanceBetween(const Capsule& a, const Capsule& b) {
    // Near enough for deciding which limbs start against each other: the closest of a few points along each.
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const Vec3 p = glm::mix(a.from, a.to, float(i) / 8), q = glm::mix(b.from, b.to, float(j) / 8);
            nearest = std::min(nearest, glm::distance(p, q));
        }
    }
    return nearest - a.radius - b.radius;
}

void addHinge(SceneObject& limb, const Pose& pose, Vec3 along, Vec3 parentAlong, PhysicsBody& parent,
              const LimbBuild& build) {
    Vec3 axis = glm::cross(parentAlong, along);
    if (glm::length(axis) < 0.15f * glm::length(parentAlong) * glm::length(along)) {
        axis = pose.rotation * axis::right * build.straightSign;
    }
    axis = glm::normalize(axis);
    const float bend = angleAbout(axis, parentAlong, along);
    limb.add<HingeJoint>(HingeSettings{.connected = parent,
                                       .axis = glm::inverse(pose.rotation) * axis,
                                       .minAngle = build.leastBend - bend,
                                       .maxAngle = build.most - bend});
}

/// Bodies on the limbs that ragdollLimbs lists, and joints between them. Limbs that start against each other, other
/// than jointed ones, pass through each other rather than fly apart.
PhysicsBody& addLimbs(Scene& scene, const std::vector<Ref<SceneObject>>& joints) {
    std::vector<Ref<PhysicsBody>> bodies;
    std::vector<Capsule> capsules;
    std::vector<Ref<Collider>> colliders;
    for (std::size_t i = 0; i < ragdollLimbs.size(); ++i) {
        const Limb& limb = ragdollLimbs[i];
        const LimbBuild& build = limbBuilds[i];
        SceneObject& bone = *joints[limb.from];
        bone.setLayer(layers::item);
        const Pose pose = bone.pose();
        const Vec3 end = joints[limb.to]->position(), start = bone.position();
        const bool ball = limb.from == limb.to;
        if (ball) {
            colliders.emplace_back(bone.add<SphereCollider>(limb.radius, Vec3(0, 0.06f, 0.02f)));
            capsules.push_back({pose.apply({0, 0.06f, 0.02f}), pose.apply({0, 0.06f, 0.02f}), limb.radius});
        } else {
            const Vec3 localEnd = toLocal(pose, end);
            colliders.emplace_back(bone.add<CapsuleCollider>(limb.radius, glm::length(localEnd) + 2 * limb.radius,
                                                             localEnd / 2.0f, localEnd));
            capsules.push_back({start, end, limb.radius});
        }
        PhysicsBody& body = bone.add<PhysicsBody>(build.mass);
        body.setDrag(0.1f).setAngularDrag(1.5f);
        bodies.emplace_back(body);
        if (limb.parent < 0) continue;

        PhysicsBody& parent = *bodies[limb.parent];
        const Limb& above = ragdollLimbs[limb.parent];
        const Vec3 parentAlong = joints[above.to]->position() - joints[above.from]->position();
        if (build.joint == LimbBuild::hinge) {
            addHinge(bone, pose, end - start, parentAlong, parent, build);
        } else {
            const Vec3 socket = ball ? joints[bone::neck]->position() : start;
            const Vec3 along = ball ? start - socket : end - start;
            bone.add<ConeTwistJoint>(ConeTwistSettings{.connected = parent,
                                                       .anchor = toLocal(pose, socket),
                                                       .axis = glm::inverse(pose.rotation) * along,
                                                       .swing = build.swing,
                                                       .twist = build.twist});
        }
    }
    for (std::size_t a = 0; a < capsules.size(); ++a) {
        for (std::size_t b = a + 1; b < capsules.size(); ++b) {
            if (distanceBetween(capsules[a], capsules[b]) < 0.03f)
                scene.app().physics().ignoreCollision(*colliders[a], *colliders[b]);
        }
    }
    return *bodies[trunk];
}

struct RagdollSource {
    Mesh body, eyes;
    Ref<SceneObject> herBones;
    std::vector<Pose> fallback;  ///< in her own coordinates
};

/// Her skeleton under `root`, each joint where hers is now.
std::vector<Ref<SceneObject>> poseSkeleton(SceneObject& root, const RagdollSource& source) {
    SceneObject& bones = root.addChild("VormaBone");
    const auto joints = addJoints(bones, vormaBuild().skeleton());
    const bool fromHer = source.herBones && source.herBones->isActive();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const SceneObject* hers = fromHer ? source.herBones->findDescendant(bone::names[i]) : nullptr;
        joints[i]->setPose(hers ? hers->pose() : root.pose() * source.fallback[i]);
    }
    return joints;
}

template <class Fade>
void buildRagdoll(SceneObject& root, const RagdollSource& source, bool thrown) {
    SceneObject& skin = root.addChild("VormaSkin");
    skin.add<MeshRenderer>(source.body).contactShadow = 0.6f;
    const auto joints = poseSkeleton(root, source);
    SceneObject& eyes = joints[bone::head]->addChild("Eyeballs");
    eyes.add<MeshRenderer>(source.eyes);
    PhysicsBody& trunkBody = addLimbs(root.scene(), joints);
    if (thrown) trunkBody.self().add<adForceToBody>();

    auto& fade = root.add<Fade>();
    fade.ragdollFade = false;
    fade.fadeStartTime = stillSeconds;
    fade.rend = skin.get<MeshRenderer>();
    fade.ragdollTexture = skin;
    fade.Eyes = eyes;
}

// The statue.

struct StatueSource {
    std::array<Mesh, statue::count> pieces;
    std::array<Vec3, statue::count> pivots;  ///< in her own coordinates
    Vec3 leftHand, rightHand;
    SoundClip crash;
};

/// Cuts the pieces when they are first needed, which is never in the bake nor in most tests.
class Carving {
public:
    Carving(Mesh body, Texture paint, Mesh eyes, std::vector<Mat4> joints,
            const std::array<Vec3, statue::count>& pivots)
        : body_(std::move(body)),
          paint_(std::move(paint)),
          eyes_(std::move(eyes)),
          joints_(std::move(joints)),
          pivots_(pivots) {}

    std::shared_ptr<const MeshData> piece(int which) {
        if (!pieces_)
            pieces_ = std::make_shared<const Pieces>(frozenPieces({*body_, *paint_, *eyes_}, joints_, pivots_));
        return {pieces_, &(*pieces_)[which]};
    }

private:
    using Pieces = std::array<MeshData, statue::count>;

    Mesh body_;
    Texture paint_;
    Mesh eyes_;
    std::vector<Mat4> joints_;
    std::array<Vec3, statue::count> pivots_;
    std::shared_ptr<const Pieces> pieces_;
};

StatueSource carveStatue(Scene& scene) {
    const std::vector<Pose> frozen = endPose(scene, clip::frozen);
    std::vector<Mat4> joints;
    for (const Pose& pose : frozen) joints.push_back(pose.matrix());
    StatueSource source;
    // The trunk turns about the floor under her, where its contact shadow lies.
    source.pivots = {frozen[bone::hips].position * Vec3(1, 0, 1), frozen[bone::head].position,
                     frozen[bone::armLeft].position, frozen[bone::armRight].position};
    source.leftHand = frozen[bone::handLeft].position - source.pivots[statue::leftArm];
    source.rightHand = frozen[bone::handRight].position - source.pivots[statue::rightArm];

    scene.load(statueRime().texture);  // The bake makes what the scene asks for.
    const auto carving = std::make_shared<Carving>(scene.load(vormaBody()), scene.load(vormaPaint()),
                                                   scene.load(vormaEyes()), joints, source.pivots);
    for (int piece = 0; piece < statue::count; ++piece) {
        source.pieces[piece] = Mesh(std::make_shared<const AssetRecord>(
            fmt::format("vorma_statue_{}", piece), [carving, piece] { return carving->piece(piece); }));
    }
    // In the game, rather than at the moment she freezes.
    if (scene.app().assets().isBaked()) *source.pieces.front();
    source.crash = scene.load(art::sounds::vormaShatters());
    return source;
}

SceneObject& addPiece(SceneObject& root, std::string_view name, const StatueSource& source, statue::Piece piece) {
    SceneObject& part = root.addChild(name, {source.pivots[piece]});
    part.add<MeshRenderer>(source.pieces[piece]);
    return part;
}

void buildStatue(SceneObject& root, const StatueSource& source) {
    root.add<AudioPlayer>();
    auto& statue = root.add<VormaBreak>();
    statue.parent = root;
    statue.crashLjud = source.crash;
    statue.fadeStartTime = stillSeconds;

    statue.top = addPiece(root, "top", source, statue::top);
    statue.top->add<MeshCollider>(source.pieces[statue::top], false);
    statue.top->get<MeshRenderer>().contactShadow = 0.8f;
    statue.head = addPiece(root, "head", source, statue::head);
    statue.head->add<SphereCollider>(0.21f, Vec3(0, 0.04f, 0.03f));
    statue.leftArm = addPiece(root, "leftArm", source, statue::leftArm);
    statue.leftArm->add<CapsuleCollider>(0.1f, glm::length(source.leftHand) + 0.2f, source.leftHand / 2.0f,
                                         source.leftHand);
    statue.RightArm = addPiece(root, "RightArm", source, statue::rightArm);
    statue.RightArm->add<CapsuleCollider>(0.1f, glm::length(source.rightHand) + 0.2f, source.rightHand / 2.0f,
                                          source.rightHand);
    for (const auto* piece : {&statue.top, &statue.head, &statue.leftArm, &statue.RightArm}) {
        (*piece)->add<PhysicsBody>(piece == &statue.top ? 40.0f : 6.0f).setKinematic(true).setAngularDrag(0.3f);
    }
    // A floor that meets her above her feet, as one that gives way under her would, breaks her at once.
    root.add<BoxCollider>(Vec3(0.9f, 2.9f, 0.9f), Vec3(0, 1.7f, 0)).setTrigger();
}

// The notices.

/// Seconds from a notice to her return: she lies still, fades or breaks for 5 s, and then waits out the delay.
constexpr struct {
    std::string_view name;
    OptionalRef<SceneObject> EnemyAIVorma::*field;
    const char* words;
} goneNotices[] = {
    {"VormaGoneNormalText", &EnemyAIVorma::vormaGoneNormalText1, "She is down.\nShe will be back in a minute."},
    {"VormaGoneEasyText", &EnemyAIVorma::vormaGoneEasyText1, "She is down.\nShe will be back in two minutes."},
    {"VormaGoneHardText", &EnemyAIVorma::vormaGoneHardText1, "She is down.\nShe will be back in half a minute."},
    {"VormaGoneExtremeText", &EnemyAIVorma::vormaGoneExtremeText1, "She is down.\nShe will be back in twenty seconds."},
    {"VormaGoneNormalShotText", &EnemyAIVorma::vormaGoneNormalShotText,
     "The shot has felled her.\nShe will be back in a minute and a half."},
    {"VormaGoneEasyShotText", &EnemyAIVorma::vormaGoneEasyShotText,
     "The shot has felled her.\nShe will be back in two and a half minutes."},
    {"VormaGoneHardShotText", &EnemyAIVorma::vormaGoneHardShotText,
     "The shot has felled her.\nShe will be back in a minute."},
    {"VormaGoneExtremeShotText", &EnemyAIVorma::vormaGoneExtremeShotText,
     "The shot has felled her.\nShe will be back in thirty-five seconds."},
};

}  // namespace

void addGoneNotices(const HudParts& hud, EnemyAIVorma& brain) {
    for (const auto& notice : goneNotices) {
        SceneObject& words = hud::addHint(*hud.texts, notice.name, notice.words, 2);
        words.get<Text>().setEnabled(false);
        words.add<VormaGoneText>().text = words.get<Text>();
        words.setActive(true);
        brain.*notice.field = words;
    }
}

namespace {

/// For the tour: the player's own view of her falls in the box room, where he wakes, with the notices.
void addViews(Scene& scene, const GameParts& parts) {
    const Ref<EnemyAIVorma> brain = parts.vorma.brain;
    const Ref<SceneObject> player = parts.player.body;
    const Ref<player::CameraFollowExample> look = parts.player.camera->get<player::CameraFollowExample>();
    const auto add = [&](std::string_view what, float seconds, void (*strike)(EnemyAIVorma&)) {
        auto& view = scene.create("FallenView").add<Viewpoint>(fmt::format("fallen-house-{}-{:04.1f}", what, seconds));
        view.showsInterface = view.usesGameCamera = true;
        view.prepare = [=](Application& app) {
            sitThroughFirstMorning(app);
            look->rotationx = -28;
            const Pose spot = player->pose();
            brain->self().setPose({spot.apply({0.6f, 0, 3.4f}), spot.rotation * fromEuler({0, 110, 0})});
            pass(app, 0.1f);
            strike(*brain);
            pass(app, seconds);
        };
    };
    for (const float seconds : {3.5f, 5.0f, 12.0f, 30.5f})
        add("bolt", seconds, [](EnemyAIVorma& her) { her.hitByArrow = true; });
    for (const float seconds : {0.4f, 1.0f, 6.0f}) add("shot", seconds, [](EnemyAIVorma& her) { her.hitByGun = true; });
    for (const float seconds : {3.0f, 27.8f}) add("statue", seconds, [](EnemyAIVorma& her) { her.freeze = true; });
}

void wireReturn(Scene& scene, const GameParts& parts) {
    auto& restart = parts.gameController->get<vormaRestart>();
    restart.Vorma = parts.vorma.root;
    restart.VormaBody = parts.vorma.body;
    restart.VormaEyeLock = parts.vorma.brain->vormaLock;
    for (std::size_t i = 0; i < returnSpots.size(); ++i) {
        restart.VormaStartPos[i] = scene.create(fmt::format("VormaStartPos{}", i + 1), {returnSpots[i].position()});
    }
}

}  // namespace

FallenFigures makeFallenFigures(Scene& scene, Ref<SceneObject> herBones) {
    const RagdollSource ragdoll{.body = scene.load(vormaBody()),
                                .eyes = scene.load(vormaEyes()),
                                .herBones = herBones,
                                .fallback = endPose(scene, clip::arrowHit)};
    return {
        .ragdoll = scene.makeTemplate(
            "VormaRagdoll", [ragdoll](SceneObject& root) { buildRagdoll<RagdollFade>(root, ragdoll, false); }),
        .shotRagdoll = scene.makeTemplate(
            "VormaForceRagdoll", [ragdoll](SceneObject& root) { buildRagdoll<RagdollShotFade>(root, ragdoll, true); }),
        .statue = scene.makeTemplate("VormaFreezedoll",
                                     [statue = carveStatue(scene)](SceneObject& root) { buildStatue(root, statue); })};
}

void addFallenFigures(Scene& scene, const GameParts& parts) {
    EnemyAIVorma& brain = *parts.vorma.brain;
    const FallenFigures figures = makeFallenFigures(scene, parts.vorma.bones);
    brain.vormaRagdoll = figures.ragdoll;
    brain.vormaForceRagdoll = figures.shotRagdoll;
    brain.vormaFreezedoll = figures.statue;
    addGoneNotices(parts.hud, brain);
    wireReturn(scene, parts);

    auto& sensor = parts.vorma.blindSensor->add<VormaCloseSensor>();
    sensor.vorma = parts.vorma.root;
    sensor.vormaEye = parts.vorma.eye;
    addViews(scene, parts);
}

}  // namespace scenes
