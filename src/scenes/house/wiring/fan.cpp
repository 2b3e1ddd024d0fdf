/*
 * Builds the loft's fan from three separate pieces: turning blades, a guard that hurts and hums,
 * and a cable with a slack part and a hidden cut pair of ends. Their references go into the
 * player's PickUp, which must already be on the body. Stopping the spin clip is the one signal
 * that the wind-down waits for; from then on it turns the blades itself. The views come last,
 * because they copy the references out of PickUp.
 */
#include "scenes/house/wiring/fan.h"

#include "art/locks/electric.h"
#include "art/mechanisms/fan.h"
#include "art/sounds/mechanisms.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/house/locks/hardware.h"

namespace scenes {
namespace {

using namespace common;
using namespace hardware;

constexpr std::string_view spinClip = "FanSpinn";

/// Once its current is cut, the blades coast to a stop as the motor winds down with a last knock.
class FanWindsDown : public ScriptComponent {
public:
    SoundClip stopping;
    Ref<SceneObject> blades;

    // Does nothing while the clip plays. Afterwards it loses 480 degrees a second every second, so
    // the blades stop after 2.5 seconds and about 1500 degrees, a little over four turns.
    void onFrame() override {
        if (get<ClipAnimation>().isPlaying(spinClip)) return;
        // The exchange returns the old flag and sets it, so the sound starts on the first coasting
        // frame and not again.
        if (!std::exchange(coasting_, true)) get<AudioPlayer>().playOneShot(stopping);
        blades->rotateLocal(axis::forward, -turning_ * frameTime());
        turning_ -= fullSpeed / coastSeconds * frameTime();
        // Without this the speed would drop below zero and the blades would turn backwards.
        if (turning_ <= 0) setEnabled(false);
    }

private:
    /// Degrees a second, as the clip turns them.
    static constexpr float fullSpeed = 1200, coastSeconds = 2.5f;
    float turning_ = fullSpeed;
    bool coasting_ = false;
};

// The clip, the audio player and the wind-down share the parent object, since the wind-down looks
// the other two up on its own object. The blades hang below it at the hub.
SceneObject& addBlades(Scene& scene, const Pose& pose) {
    SceneObject& fan = scene.create("Fan", pose);
    SceneObject& blades = fan.addChild(art::fan::blades, {art::fan::hub});
    blades.add<MeshRenderer>(scene.load(art::fan::bladeSet()));
    auto& clips = fan.add<ClipAnimation>();
    clips.addClip(std::string(spinClip), scene.load(art::fan::spinning()));
    clips.play(spinClip);
    fan.add<AudioPlayer>();
    auto& windDown = fan.add<FanWindsDown>();
    windDown.stopping = scene.load(art::sounds::fanStops());
    windDown.blades = blades;
    return fan;
}

/// The whole mouth of the box: the blades hurt whoever reaches in, and the look finds them before anything behind.
SceneObject& addGuard(Scene& scene, const Pose& pose) {
    const Vec3 size = art::fan::boxSize + Vec3(0.1f, 0.1f, 0.1f);
    SceneObject& guard = scene.create("FanCollider", pose);
    guard.setTag("fanhurt");
    // Moved forward by half its depth, so the back of the box lies at the pose and the rest
    // reaches out in front.
    guard.add<BoxCollider>(size, Vec3(0, 0, size.z / 2));
    auto& hum = guard.add<AudioPlayer>();
    hum.clip = scene.load(art::sounds::fanRunning());
    hum.loop = hum.playWhenSwitchedOn = true;
    return guard;
}

/// From the motor's terminal out through the side of the box, along the wall and into a fuse box, where its slack can
/// be cut.
std::pair<SceneObject&, SceneObject&> addCable(Room& loft, const Pose& fan, const Pose& box) {
    using namespace art::locks;
    const float side = art::fan::boxSize.x / 2;
    // Carries a point from the fan's frame through the world into the fuse box's frame, because
    // the whole cable is placed with the box's pose.
    const auto onBox = [&](Vec3 onFan) { return glm::inverse(box.rotation) * (fan.apply(onFan) - box.position); };
    const Vec3 leaving = onBox({side + 0.12f, 0.6f, 0.12f});
    // The second and third points lie 0.06 inside and 0.12 outside the side of the box. The fourth
    // keeps the height of the third, so the run along the wall stays level before it turns to the
    // exit.
    loft.put(blueCable({onBox(art::fan::terminal + Vec3(0.08f, 0, 0)),
                        onBox({side - 0.06f, 0.6f, 0.3f}),
                        leaving,
                        {cableExit.x, leaving.y, 0.12f},
                        cableExit}),
             box);
    loft.put(fuseBox(), box);
    SceneObject& fuses = loft.object().scene().create("FanFuseBox", box);
    SceneObject& slack = addPart(fuses, "KabelVind", cableSlack());
    makeTarget(slack, "bluekabelvind", slackBox);
    SceneObject& ends = addPart(fuses, "AvklipptKabelVind", cutCableEnds());
    ends.setActive(false);
    return {slack, ends};
}

void addViews(Scene& scene, const Pose& fan, const player::PickUp& hands) {
    const auto view = [&](const std::string& name, Vec3 from, Vec3 toward) -> Viewpoint& {
        return scene.create("View", {fan.apply(from), lookRotation(fan.apply(toward) - fan.apply(from))})
            .add<Viewpoint>(name, 65);
    };
    view("room-loft-fan-spinning", {1.2f, 0.3f, 4.2f}, {0.6f, -0.4f, 0});
    view("room-loft-fan-close", {0.3f, 0.1f, 2.2f}, {0.2f, -0.8f, 0});
    // As the cutters leave it.
    view("room-loft-fan-stopped", {1.2f, 0.3f, 4.2f}, {0.6f, -0.4f, 0}).prepare =
        [blades = Ref<SceneObject>(hands.fan), guard = Ref<SceneObject>(hands.fanCollider),
         cable = Ref<SceneObject>(hands.KabelVind),
         ends = Ref<SceneObject>(hands.avklipptKabelVind)](Application& app) {
            blades->get<ClipAnimation>().stop(spinClip);
            guard->setActive(false);
            cable->destroy();
            ends->setActive(true);
            // 200 frames at 60 a second are about 3.3 seconds, longer than the 2.5 that the blades
            // need to stop.
            for (int frame = 0; frame < 200; ++frame) app.advance(1.0f / 60);
        };
}

}  // namespace

void addFan(Scene& scene, GameParts& parts) {
    const AtticParts& attic = parts.house.attic;
    auto& hands = parts.player.body->get<player::PickUp>();
    hands.fan = addBlades(scene, attic.fan);
    hands.fanCollider = addGuard(scene, attic.fan);
    const auto [cable, cutEnds] = addCable(parts.house.building.room(RoomId::lumberLoft), attic.fan, attic.fanCable);
    hands.KabelVind = cable;
    hands.avklipptKabelVind = cutEnds;
    addViews(scene, attic.fan, hands);
}

}  // namespace scenes
