/*
 * Builds the bed's camera with its wake-up clips, two sound sources and the blood, and hands each
 * to startNewDay. The clips are made from the eye's place relative to the cot, so the rig and the
 * eye have to be posed before they are loaded.
 */
#include "scenes/days/bed_rig.h"

#include "art/clips/waking.h"
#include "art/furnishings/gore.h"
#include "art/sounds/body.h"
#include "art/sounds/stings.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace scenes {
namespace {

using namespace daycycle;
using art::clips::Waking;

// The string is the name under which the clip is added, the value the way it is made. A further
// wake-up needs a row here.
constexpr std::pair<std::string_view, Waking> wakeUps[] = {
    {wakeUp::dazed, Waking::dazed}, {wakeUp::startled, Waking::startled}, {wakeUp::hurt, Waking::hurt}};

AudioPlayer& addSource(Scene& scene, std::string_view name) {
    auto& source = scene.create(name).add<AudioPlayer>();
    source.carry.placed = false;
    return source;
}

}  // namespace

void addBedRig(Scene& scene, const Pose& cot, const Pose& standingEye, startNewDay& days) {
    SceneObject& rig = scene.create("PlayerInBed", cot);
    days.playerInBed = days.animationHolder = rig;
    SceneObject& eye = rig.addChild("Eye");
    eye.add<Camera>().priority = 1;
    // The standing eye is given in the scene's space, and localPose() below turns it into the
    // cot's. Moved after the loop, this would leave the clips aiming at the wrong end point.
    eye.setPose(standingEye);
    auto& clips = rig.add<ClipAnimation>();
    for (const auto& [name, how] : wakeUps) {
        clips.addClip(std::string(name), scene.load(art::clips::waking(how, eye.localPose())));
    }

    days.soundHolder = addSource(scene, "DayStartSound").self();
    days.soundHolder->add<SoundEffectsPlayerInBed>().startText = scene.load(art::sounds::dayStart());

    AudioPlayer& springs = addSource(scene, "GettingUpSound");
    springs.clip = scene.load(art::sounds::getOutOfBed());
    springs.self().setActive(false);
    days.kliverUrBedLjud = springs.self();
    // The clip itself gives the moment for the springs to sound, so the sound follows any change
    // to the clip's timing.
    clips.onEvent(std::string(art::clips::gettingUp), [springs = Ref(springs)] { springs->play(); });

    days.bloodOnBed = scene.create("BloodOnBed", cot);
    days.bloodOnBed->add<MeshRenderer>(scene.load(art::bloodOnCot()));
    days.bloodOnBed->setActive(false);
}

}  // namespace scenes
