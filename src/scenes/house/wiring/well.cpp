#include "scenes/house/wiring/well.h"

#include "art/mechanisms/well.h"
#include "art/sounds/mechanisms.h"
#include "daycycle/day_end.h"
#include "house/mechanisms/well.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/viewpoint.h"
#include "player/body/look.h"
#include "player/items/pick_up.h"
#include "scenes/days/day_cycle.h"
#include "scenes/game_scene.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace common;
using namespace art::well;
using house::playerVevar;

/// Keeps the rope reaching from the bail up to the drum as the load comes up.
class RopeToDrum : public ScriptComponent {
public:
    Ref<SceneObject> line;  ///< stretched along its own y
    float drumHeight = 0;   ///< in the world

    void onStart() override { onFrame(); }
    void onFrame() override { line->setLocalScale({1, std::max(drumHeight - line->position().y, 0.01f), 1}); }
};

SceneObject& addPart(SceneObject& parent, std::string_view name, const MeshRecipe& mesh, const Pose& pose) {
    SceneObject& part = parent.addChild(name, pose);
    part.add<MeshRenderer>(parent.scene().load(mesh));
    return part;
}

/// Seen, to be looked at and touched, but bumped into by nobody.
void makeTarget(SceneObject& object, std::string_view tag) {
    object.setTag(tag);
    object.setLayer(layers::seenOnly);
}

/// Across the axle's end: first the place where the crank goes, then the crank itself, which turns about its own z.
void addCrank(SceneObject& root, WellParts& well) {
    const Pose socket{crankSocket, fromEuler({0, 90, 0})};
    well.crankPlace = root.addChild("CrankPlace", socket);
    makeTarget(*well.crankPlace, "brunn");
    well.crankPlace->add<BoxCollider>(Vec3(0.45f, 0.45f, 0.6f), Vec3(0, 0, 0.18f));

    well.crank = addPart(root, "Crank", crank(), socket);
    makeTarget(*well.crank, playerVevar::crankTag);
    well.crank->add<SphereCollider>(crankRadius + 0.09f, Vec3(0, 0, 0.3f));
    well.crank->setActive(false);
}

/// The bucket's side and floor, solid to his look as its staves are: what lies in it is reached over the rim, and not
/// through the wood.
void addBucketWalls(SceneObject& bucket) {
    constexpr int sides = 8;
    constexpr float radius = 0.228f * scale, height = 0.3f * scale, thickness = 0.035f * scale;
    const float width = 2 * (radius + thickness / 2) * std::tan(platform::pi / sides);
    for (int side = 0; side < sides; ++side) {
        SceneObject& wall = bucket.addChild("BucketSide", {Vec3(0), fromEuler({0, 360.0f * float(side) / sides, 0})});
        wall.setLayer(layers::seenOnly);
        wall.add<BoxCollider>(Vec3(width, height, thickness), Vec3(0, height / 2, radius));
    }
    SceneObject& bottom = bucket.addChild("BucketFloor");
    bottom.setLayer(layers::seenOnly);
    bottom.add<BoxCollider>(Vec3(2 * radius, bucketFloor, 2 * radius), Vec3(0, bucketFloor / 2, 0));
}

/// The rope lies along its own -z, pointing up the shaft, so that winding it on moves it toward the drum. It starts
/// with the bucket deep down, out of sight and out of reach.
void hangLoad(SceneObject& root, WellParts& well) {
    well.hoisted = hoistedKnot;
    well.rope = root.addChild("Rope", {hoistedKnot - Vec3(0, depth, 0), fromEuler({90, 0, 0})});
    // Down the shaft is +z along the rope.
    well.load = addPart(*well.rope, "Bucket", bucket(), {{0, 0, bailTop}, fromEuler({-90, 0, 0})});
    addBucketWalls(*well.load);
    // Leaning from the floor against the side, as a thing longer than the bucket is wide comes to rest in it.
    well.bucketSpot = well.load->addChild("InTheBucket", {{0, bucketFloor + 0.33f, 0}, fromEuler({-50, 0, 0})});

    SceneObject& knot = well.load->addChild("Knot", {{0, bailTop, 0}});
    knot.setTag(house::stopRopeTrigger::loadTag);
    knot.add<BoxCollider>(Vec3(0.06f)).setTrigger();

    auto& line = well.load->add<RopeToDrum>();
    line.line = addPart(*well.load, "RopeLine", rope(), {{0, bailTop, 0}});
    line.drumHeight = root.pose().apply(axle).y;
}

void addCreak(SceneObject& root, WellParts& well) {
    well.creak = root.addChild("WinchCreak", {axle});
    auto& source = well.creak->add<AudioPlayer>();
    source.loop = true;
    well.creak->add<house::vevarBrunnLjud>().vevLjud = root.scene().load(art::sounds::winchCreak());
}

/// Under the drum, where the bail's knot arrives as the bucket comes clear of the rim.
void addStop(SceneObject& root, const WellParts& well) {
    SceneObject& top = root.addChild("RopeStop", {hoistedKnot + Vec3(0, 0.1f, 0)});
    top.setStatic(true);
    top.add<BoxCollider>(Vec3(0.45f, 0.14f, 0.45f)).setTrigger();
    auto& stop = top.add<house::stopRopeTrigger>();
    stop.vevaHolder = root;
    stop.vev = well.crank;
    stop.vevButton = well.button;
    stop.brunnsLjud = well.creak;
}

void addButton(const GameParts& parts, WellParts& well) {
    well.button = hud::addHoldButton(*parts.hud.actionGroup, "WinchButton", art::Icon::hold, hud::slot::hold, Key::e);
    auto& press = well.button->add<house::vevaBrunnsVev>();
    press.brunnsVevScriptHolder = well.winch;
    press.brunnsLjud = well.creak;
    parts.gameController->get<daycycle::endDay>().brunnsvevButton = well.button;
}

void addViews(SceneObject& root, const WellParts& well) {
    const auto from = [](Vec3 eye, Vec3 toward) { return Pose{eye, lookRotation(toward - eye)}; };
    root.addChild("View", from({3.2f, 3.6f, 3.2f}, {0.3f, 1.5f, 0.15f})).add<Viewpoint>("room-yard-well");
    // As he sees it when he has wound it up, from beside the crank.
    const Pose beside = from({2.25f, 2.6f, 1.8f}, {0, 1.65f, drumRadius});
    root.addChild("View", beside).add<Viewpoint>("room-yard-well-hoisted").prepare = [well](Application& app) {
        well.crankPlace->get<Collider>().setEnabled(false);
        well.crank->setActive(true);
        well.rope->setLocalPosition(well.hoisted);
        for (SceneObject* laid : well.bucketSpot->children()) laid->setActive(true);
        app.advance(0.02f);
    };
}

/// What he sees as he goes to wind it: the crank fitted, and the winch button by his right thumb.
void addWinchView(const GameParts& parts, const WellParts& well) {
    auto& view = parts.hud.root->addChild("WellView").add<Viewpoint>("screen-well-winch");
    view.showsInterface = view.usesGameCamera = true;
    const Ref<SceneObject> player = parts.player.body;
    const Ref look = parts.player.camera->get<player::CameraFollowExample>();
    view.prepare = [=](Application& app) {
        sitThroughFirstMorning(app);
        well.crankPlace->get<Collider>().setEnabled(false);
        well.crank->setActive(true);
        well.winch->get<playerVevar>().vevInPlace = true;
        const Pose& stand = well.winch->pose();
        const Vec3 feet = stand.apply({3.2f, 0, 1.4f}), toward = stand.apply(crankSocket) - feet;
        player->setPose(standingOn({feet, lookRotation(level(toward))}));
        look->rotationx = -3;
        for (int frame = 0; frame < 10; ++frame) app.advance(0.02f);
    };
}

}  // namespace

WellParts addWell(Scene& scene, GameParts& parts) {
    const Pose& stand = parts.house.yard.well;
    parts.house.building.room(RoomId::yard).put(frame(), stand);
    SceneObject& root = scene.create("Well", stand);
    WellParts well;
    well.winch = root;
    SceneObject& drumPart = addPart(root, "Drum", drum(), {axle, fromEuler({0, 90, 0})});
    addCrank(root, well);
    hangLoad(root, well);
    addCreak(root, well);
    addButton(parts, well);
    addStop(root, well);
    addViews(root, well);
    addWinchView(parts, well);

    auto& winch = root.add<playerVevar>();
    winch.brunnsVevButton = well.button;
    winch.doorRay = parts.player.useRay;
    winch.rope = well.rope;
    winch.winch = drumPart;
    winch.brunnsLjud = well.creak;

    auto& hands = parts.player.body->get<player::PickUp>();
    hands.brunnsvevInPlace = well.crank;
    hands.brunnsvevsHolder = root;
    return well;
}

}  // namespace scenes
