/*
 * Fills the back passage's opening with a sash window and gathers under one root what a climb
 * needs: two cameras with their clips, two landing spots, a collider for the hole and a zone on
 * either side. PlayerWindowController on the root holds the references, while each zone is given
 * only the player. The root stands at floor level with +z toward the passage and -z toward the
 * yard, and the spots and zones rely on that.
 */
#include "scenes/house/wiring/yard_window.h"

#include "art/architecture/sash_window.h"
#include "art/clips/window_climb.h"
#include "art/sounds/body.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/body/window_climb.h"
#include "scenes/days/day_cycle.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace player;

/// From the middle of the wall to where a climb ends.
constexpr float reach = 1.9f;

void addPane(SceneObject& object, Vec2 size, float bottom) {
    object.setTag("window");
    object.add<BoxCollider>(Vec3(size, 0.2f), Vec3(0, bottom + size.y / 2, 0));
}

// The upper pane stays with the window and the lower one belongs to the sash, so its collider
// moves with it. For a window 1.2 high, the upper spans 0.6 to 1.2 above the sill and the lower 0
// to 0.6.
SceneObject& addWindow(Scene& scene, SceneObject& root, float sill, Vec2 size) {
    const Vec2 half{size.x, size.y / 2};
    SceneObject& window = root.addChild("Window", {{0, sill, 0}});
    window.add<MeshRenderer>(scene.load(art::sashWindowFrame(size)));
    addPane(window, half, half.y);
    SceneObject& sash = window.addChild(art::clips::sashName);
    sash.add<MeshRenderer>(scene.load(art::lowerSash(size)));
    addPane(sash, half, 0);

    auto& sound = window.add<AudioPlayer>();
    sound.clip = scene.load(art::sounds::windowClimb());
    auto& clips = window.add<ClipAnimation>();
    clips.addClip("WindowOpenClose", scene.load(art::clips::sashUpAndDown()));
    // The sound hangs on an event in the clip, not on the start of the climb, so it keeps time if
    // the clip is changed.
    clips.onEvent(std::string(art::clips::sashGripped), [source = Ref(sound)] { source->play(); });
    return window;
}

// One name serves both the child and its clip. The camera starts switched off, so it does not take
// over the picture before a climb.
SceneObject& addClimbCamera(SceneObject& root, const std::string& clipName, const ClipRecipe& clip) {
    SceneObject& camera = root.addChild(clipName);
    camera.setActive(false);
    camera.add<Camera>();
    camera.add<ClipAnimation>().addClip(clipName, root.scene().load(clip));
    return camera;
}

/// On the side of the window toward `side`: 1 for the passage, -1 for the yard.
SceneObject& addClimbZone(SceneObject& root, std::string_view name, float side) {
    // The far landing spot, 1.9 from the wall, falls inside the opposite zone, so a climb leaves
    // him where the way back begins.
    const Bounds box = Bounds::around({0, 1.5f, side * 1.7f}, {3.4f, 2, 2});
    return addPlayerZone(root.scene(), name, box.transformed(root.matrix()));
}

void addViews(PlayerWindowController& climb) {
    SceneObject& root = climb.self();
    root.addChild("View", {{1, 2.5f, 3.6f}, fromEuler({-3, 195, 0})}).add<Viewpoint>("window-shut");
    auto& view = root.add<Viewpoint>("window-climb");
    view.usesGameCamera = true;
    // Four steps of 0.1 stop the view 0.4 seconds after the jump begins, with the climb under way.
    view.prepare = [climb = Ref(climb)](Application& app) {
        sitThroughFirstMorning(app);
        climb->jumpOut();
        for (int frame = 0; frame < 4; ++frame) app.advance(0.1f);
    };
}

}  // namespace

SceneObject& addYardWindow(Scene& scene, const GameParts& parts) {
    const Opening& hole = opening(Way::yardWindow);
    // The sill is measured from the room's floor: an opening that starts at 3.9 over a floor at 3
    // gives 0.9. The root is lowered by as much, and the window raised again by it.
    const float sill = hole.box.min.y - planOf(hole.from).floor();
    const Vec2 size(hole.size());
    SceneObject& root = scene.create("YardWindow", {hole.pose().position - axis::up * sill});

    auto& climb = root.add<PlayerWindowController>();
    climb.player = parts.player.body;
    climb.vorma = parts.vorma.root;
    climb.window = addWindow(scene, root, sill, size);
    // The clips and the landing spots share `reach`; changing it for one alone would part the
    // camera's path from where he is put down.
    climb.camIndoor = addClimbCamera(root, "CamInToOut", art::clips::climbOut(sill, reach));
    climb.camOutdoor = addClimbCamera(root, "CamOutToIn", art::clips::climbIn(sill, reach));
    climb.PlayerOutPos = root.addChild("PlayerOutPos", standingOn({{0, 0, -reach}}));
    climb.PlayerInPos = root.addChild("PlayerInPos", standingOn({{0, 0, reach}}));
    climb.crouchButton = parts.hud.crouchButton;
    climb.holeCollider = root.addChild("WindowHole", {{0, sill + size.y / 2, 0}});
    climb.holeCollider->add<BoxCollider>(hole.size());
    climb.holeCollider->setActive(false);
    climb.SoundOut = parts.sound.bed(Ambience::house);
    climb.SoundIn = parts.sound.bed(Ambience::yard);

    addClimbZone(root, "ClimbOutZone", 1).add<CanJumpOut>().player = parts.player.body;
    addClimbZone(root, "ClimbInZone", -1).add<CanJumpIn>().player = parts.player.body;
    addViews(climb);
    return root;
}

}  // namespace scenes
