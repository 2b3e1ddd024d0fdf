#include "scenes/antagonist/merovel_rig.h"

#include "art/figures/merovel.h"
#include "art/sounds/merovel.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/particle_system.h"
#include "scenes/figures/figures.h"

namespace scenes {
namespace {

using namespace antagonist;
using namespace art::sounds;

constexpr float height = 3, sensorRadius = 0.5f;
/// Her bare feet carry less than Vorma's boots; her wet breath is heard only close by, and her cries far.
constexpr Carry stepsCarry{.near = 4, .far = 30}, breathCarry{.near = 2, .far = 12}, voiceCarry{.near = 6, .far = 55};

void addLegs(const MerovelParts& parts) {
    auto& agent = parts.root->add<NavAgent>();
    agent.speed = AIfollow::patrolSpeed;
    agent.acceleration = 10;
    agent.angularSpeed = 300;
    agent.stoppingDistance = 1;

    auto& feet = parts.root->add<AudioPlayer>();
    feet.loop = true;
    feet.carry = stepsCarry;
    feet.setVolume(0.8f);
    parts.brain->maniacFootstepsWalk = parts.root->scene().load(merovelStepsPatrol());
    parts.brain->maniacFootstepsFollow = parts.root->scene().load(merovelStepsChase());
}

/// A column that meets only the zones of her own layer: the ones that send her away.
void addSensor(SceneObject& root) {
    auto& sensor = root.add<CapsuleCollider>(sensorRadius, height, axis::up * (height / 2));
    sensor.setTrigger();
}

/// Both rays begin inside her sensor, which they pass through as they pass through every trigger. The eye looks level
/// at a standing player's chest; the door ray at a door's middle.
void addRays(const MerovelParts& parts) {
    parts.brain->yellowRay1 = parts.root->addChild("EyeRay", {{0, 1.9f, 0.3f}});
    parts.brain->yellowRay2 = parts.root->addChild("DoorRay", {{0, 1.6f, 0.2f}});
    parts.brain->yellowRayLenght = 20;
}

/// Water running off the blade, while she hunts.
SceneObject& addDrips(SceneObject& weapon) {
    SceneObject& drips = weapon.addChild("ManiacHandSmash", {{0, 0.4f, 0}, fromEuler({90, 0, 0})});
    drips.add<ParticleSystem>(ParticleStyle{.perSecond = 14,
                                            .lifeSeconds = 0.7f,
                                            .speed = 0.3f,
                                            .coneDegrees = 20,
                                            .birthBox = {0.05f, 0.9f, 0.05f},
                                            .acceleration = Physics::gravity(),
                                            .startSize = 0.06f,
                                            .endSize = 0.04f,
                                            .startColor = {0.55f, 0.65f, 0.68f, 0.85f},
                                            .endColor = {0.4f, 0.5f, 0.5f, 0}});
    drips.setActive(false);
    return drips;
}

SceneObject& addHand(SceneObject& hand) {
    SceneObject& grip = hand.addChild("MonsterHand");
    grip.setLayer(layers::merovelSensor);
    grip.add<SphereCollider>(0.3f).setTrigger();
    return grip;
}

SceneObject& addBreath(Scene& scene, SceneObject& root) {
    SceneObject& mouth = root.addChild("ManiacBreath", {{0, 2.5f, 0.25f}});
    auto& source = mouth.add<AudioPlayer>();
    source.loop = true;  // Her breaths are loops; the hurt and the frozen breath are never called for in the house.
    source.carry = breathCarry;
    auto& bank = mouth.add<maniacBreath>();
    bank.breathSlow = scene.load(merovelBreathSlow());
    bank.breathFast = scene.load(merovelBreathFast());
    bank.hurt = scene.load(merovelHurt());
    bank.freezed = scene.load(merovelFrozen());
    return mouth;
}

SceneObject& addScream(Scene& scene, SceneObject& root) {
    SceneObject& mouth = root.addChild("ManiacScream", {{0, 2.5f, 0.25f}});
    mouth.add<AudioPlayer>().carry = voiceCarry;
    auto& bank = mouth.add<maniacScream>();
    bank.seePlayerSound = scene.load(merovelSighting());
    bank.hitSword = scene.load(merovelSwordHit());
    bank.scream = scene.load(merovelScream());
    return mouth;
}

/// The sword and her pain, set off by the events of her clips.
void addClipSounds(Scene& scene, const MerovelParts& parts) {
    SceneObject& bones = *parts.bones;
    bones.add<AudioPlayer>().carry = voiceCarry;
    auto& effects = bones.add<soundEffects2>();
    effects.sword = scene.load(merovelSwordSwing());
    effects.pain = scene.load(merovelPain());
    effects.die = scene.load(merovelDeath());

    auto& clips = bones.get<ClipAnimation>();
    const Ref<soundEffects2> sounds = effects;
    clips.onEvent(std::string(art::figures::swingEvent), [sounds] { sounds->swordSwing(); });
    clips.onEvent(std::string(art::figures::painEvent), [sounds] { sounds->merovelPain(); });
    const Ref<maniacScream> cries = parts.scream->get<maniacScream>();
    clips.onEvent(std::string(art::figures::bladeLandsEvent), [cries] { cries->swordHit(); });
}

}  // namespace

MerovelParts buildMerovel(Scene& scene, const Pose& floor) {
    MerovelParts parts;
    parts.root = scene.create("Merovel", floor);
    parts.root->setTag(tags::maniac);
    parts.root->setLayer(layers::merovelSensor);
    parts.root->setActive(false);
    parts.body = parts.root->addChild("MerovelBody");
    const Figure figure = addMerovel(*parts.body);
    parts.skin = figure.skin;
    parts.bones = figure.bones;
    parts.head = figure.joint(art::figures::bone::head);

    auto& brain = parts.root->add<AIfollow>();
    parts.brain = brain;
    brain.animationHolder = parts.bones;
    // Her chase pulls up 4.5 short along the way, measured to his middle: she must be able to strike from there, and
    // to turn to him there before his memory of her runs out.
    brain.attackRange = 5.5f;
    brain.RobotRotatespeed = 4;
    brain.monsterHeadAnim = parts.head;
    addLegs(parts);
    addSensor(*parts.root);
    addRays(parts);
    SceneObject& weapon = figure.joint(art::figures::bone::weapon);
    brain.maniacHandSmash = addDrips(weapon);
    brain.monsterHand = addHand(figure.joint(art::figures::bone::handRight));
    brain.breathSoundHolder = parts.breath = addBreath(scene, *parts.root);
    brain.screamSoundHolder = parts.scream = addScream(scene, *parts.root);
    addClipSounds(scene, parts);
    return parts;
}

}  // namespace scenes
