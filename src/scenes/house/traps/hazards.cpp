/*
 * Builds the dangers of the house that are not set down by Vorma: a gas can that blows up, a
 * rotten loft floor with the plank that bridges it, and a tripwire that rings a bell. Each builder
 * creates its objects, gives them their scripts and links those scripts to one another, to the
 * player's parts and to the HUD. What appears only later, such as the explosion, the plank and its
 * ghost, is built in full at the start and left switched off. Every hazard also gets views for the
 * tour, some of which set it off and run the game on for a fixed number of frames.
 */
#include "scenes/house/traps/hazards.h"

#include <algorithm>

#include "art/items/items.h"
#include "art/mechanisms/hazards.h"
#include "art/sounds/hazards.h"
#include "house/traps/hazards.h"
#include "platform/physics/physics_body.h"
#include "platform/render/cell.h"
#include "platform/render/particle_system.h"
#include "platform/render/viewpoint.h"
#include "player/items/inventory.h"
#include "player/items/plank_hole.h"
#include "scenes/house/plan/openings.h"
#include "scenes/house/wiring/zones.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace platform;
using namespace common;
namespace hazards = art::hazards;

// Reach of the trigger sphere round the middle of the can. It is separate from the reach of the
// flash in BlastLightsTheRoom, which only chooses the rooms to light.
constexpr float blastRadius = 3.5f;

// Hands back the object and not the renderer, so that a call can be wrapped round addChild or
// followed by a lookup on the same object.
SceneObject& addModel(SceneObject& object, const MeshRecipe& mesh) {
    object.add<MeshRenderer>(object.scene().load(mesh));
    return object;
}

// Both points are in the frame's own space, so the view moves and turns with the hazard it shows.
// The name gets the prefix "hazard-".
Viewpoint& addView(SceneObject& frame, std::string_view name, Vec3 from, Vec3 toward) {
    return frame.addChild("View", {from, lookRotation(toward - from)}).add<Viewpoint>("hazard-" + std::string(name));
}

// The gas can.

/// A flash that is over in a blink, a ball of flame that rolls up, sparks, the can's own pieces thrown wide, and
/// smoke that hangs long after.
const ParticleStyle blastFlash{.additive = true,
                               .perSecond = 0,
                               .burst = 2,
                               .lifeSeconds = 0.12f,
                               .speed = 0.1f,
                               .startSize = 4,
                               .endSize = 7,
                               .startColor = {1, 0.85f, 0.6f, 0.5f},
                               .endColor = {1, 0.45f, 0.12f, 0}};
/// Few and large, and deep orange rather than white where they overlap.
const ParticleStyle blastFire{.additive = true,
                              .perSecond = 0,
                              .burst = 55,
                              .lifeSeconds = 1.1f,
                              .speed = 5.5f,
                              .coneDegrees = 220,
                              .birthBox = {0.6f, 0.6f, 0.6f},
                              .acceleration = {0, 4, 0},
                              .drag = 2.2f,
                              .startSize = 1.8f,
                              .endSize = 4.2f,
                              .startColor = {0.95f, 0.42f, 0.1f, 0.42f},
                              .endColor = {0.5f, 0.08f, 0.01f, 0},
                              .variation = 0.5f};
// They fall under full gravity, while the fire is pushed upwards. Leaving drag and variation
// aside, a spark thrown straight up at 8 stops rising after 8 / 9.81, about 0.8 seconds, and falls
// for the rest of its 1.4.
const ParticleStyle blastSparks{.additive = true,
                                .perSecond = 0,
                                .burst = 90,
                                .lifeSeconds = 1.4f,
                                .speed = 8,
                                .coneDegrees = 240,
                                .acceleration = {0, -9.81f, 0},
                                .startSize = 0.07f,
                                .endSize = 0.03f,
                                .startColor = {1, 0.85f, 0.5f, 1},
                                .endColor = {1, 0.3f, 0.05f, 0},
                                .variation = 0.7f};
/// Shards of the can and of whatever stood by it: dark, and they fall.
const ParticleStyle blastDebris{.perSecond = 0,
                                .burst = 70,
                                .lifeSeconds = 1.5f,
                                .speed = 7,
                                .coneDegrees = 230,
                                .birthBox = {0.4f, 0.6f, 0.4f},
                                .acceleration = {0, -9.81f, 0},
                                .drag = 0.3f,
                                .startSize = 0.09f,
                                .endSize = 0.07f,
                                .startColor = {0.16f, 0.1f, 0.08f, 1},
                                .endColor = {0.1f, 0.08f, 0.07f, 1},
                                .variation = 0.6f};
/// Black and thick inside the fire, so that the flames have shape; it spreads grey as they die.
const ParticleStyle blastSmoke{.perSecond = 0,
                               .burst = 45,
                               .lifeSeconds = 7,
                               .speed = 3.5f,
                               .coneDegrees = 160,
                               .birthBox = {0.6f, 0.4f, 0.6f},
                               .acceleration = {0, 0.45f, 0},
                               .drag = 0.6f,
                               .startSize = 1.4f,
                               .endSize = 5.5f,
                               .startColor = {0.05f, 0.04f, 0.035f, 0.75f},
                               .endColor = {0.3f, 0.29f, 0.28f, 0},
                               .variation = 0.5f};

/// The room lights up for an instant: every surface of the rooms round the can is lit by the flash, which fades in a
/// fifth of a second.
class BlastLightsTheRoom : public ScriptComponent {
public:
    // Added on top of a material's own glow, so dark and glowing surfaces brighten by the same
    // amount.
    static constexpr Vec3 flash{2.6f, 1.7f, 0.9f};
    // fadeSeconds is the time constant of the decay and not its whole length: 37% is left after
    // 0.07 seconds, about 6% after 0.2, and the cut-off at 0.002 comes after about 0.43. reach is
    // half the side of the box that is tested against the rooms.
    static constexpr float fadeSeconds = 0.07f, reach = 4;

    // Collects once the renderers to be lit, together with their present glow. Only objects that
    // have both a Cell and a MeshRenderer count, so furniture without a Cell is not lit by this.
    void onStart() override {
        const Vec3 here = self().position();
        for (const auto& object : self().scene().objects()) {
            const Cell* cell = object->tryGet<Cell>();
            auto* renderer = object->tryGet<MeshRenderer>();
            if (!cell || !renderer) continue;
            // A cell may consist of several boxes of air, and one that overlaps is enough. The
            // test uses a cube of side 8 round the blast and not a sphere, so a room that touches
            // only a corner of it is lit too.
            const bool near = std::ranges::any_of(cell->volume, [&](const Bounds& air) {
                return air.overlaps({here - reach, here + reach});
            });
            if (!near) continue;
            Lit& lit = lit_.emplace_back(Lit{*renderer, {}});
            // The glows are stored in the order of the materials, because onFrame pairs the two by
            // index.
            for (const LiveMaterial& material : renderer->materials()) lit.glows.push_back(material.glow);
        }
    }

    // Each frame writes the saved glow plus the flash instead of adding to the current value, so
    // nothing piles up. Other changes to the glow of these materials are overwritten while this
    // runs.
    void onFrame() override {
        age_ += frameTime();
        const float strength = std::exp(-age_ / fadeSeconds);
        const bool over = strength < 0.002f;
        for (const Lit& lit : lit_) {
            const std::span<LiveMaterial> materials = lit.renderer->materials();
            // Stops at the shorter of the two lists, in case the renderer no longer has as many
            // materials as when the glows were saved.
            for (std::size_t i = 0; i < std::min(materials.size(), lit.glows.size()); ++i) {
                materials[i].glow = lit.glows[i] + (over ? Vec3(0) : flash * strength);
            }
        }
        // The loop above has just written the saved glows back exactly, so it is now fit to stop.
        // Since age_ is not set back, switching this component on again gives no second flash.
        if (over) setEnabled(false);
    }

private:
    struct Lit {
        Ref<MeshRenderer> renderer;
        std::vector<Vec3> glows;  ///< as they were before the flash
    };
    std::vector<Lit> lit_;
    float age_ = 0;
};

// Everything hangs from one child at half the can's height, so that switching that child on starts
// the whole blast. The can must already have its explode component, which is given this child at
// the end.
void addExplosion(SceneObject& can, const GameParts& parts) {
    const Vec3 middle{0, hazards::gasCanSize.y / 2, 0};
    SceneObject& explosion = can.addChild("Explosion", {middle});
    // The first entry is spelled out as a pair to fix the type for the braced ones after it.
    // Pointers keep the styles from being copied into the list.
    for (const auto& [name, style] : {std::pair{"Flash", &blastFlash},
                                      {"Fireball", &blastFire},
                                      {"Sparks", &blastSparks},
                                      {"Debris", &blastDebris},
                                      {"Smoke", &blastSmoke}}) {
        explosion.addChild(name, {Vec3(0), lookRotation(axis::up)}).add<ParticleSystem>(*style);
    }
    // Sits on the explosion itself, so the rooms are measured from the middle of the can and not
    // from the floor.
    explosion.add<BlastLightsTheRoom>();
    auto& bang = explosion.add<AudioPlayer>();
    bang.clip = can.scene().load(art::sounds::gasCanBlast());
    // Nothing here calls play: the sound goes off because the object is switched on.
    bang.playWhenSwitchedOn = true;
    bang.carry = {.near = 8, .far = 90};  // Heard all over the house.

    // What is left: the bottom of the can, burst open and black.
    addModel(explosion.addChild("Wreck", {-middle}), hazards::burstGasCan());

    // As a child of the explosion, the trigger is off with it, so nothing can be caught in it
    // before the can blows.
    SceneObject& blast = explosion.addChild("BlastVolume");
    blast.add<SphereCollider>(blastRadius).setTrigger();
    blast.add<house::explodeTrigger>();
    // Switched off only once all its parts are in place. Left on, it would flash and bang as soon
    // as the scene ran.
    explosion.setActive(false);
    can.get<house::explode>().explosion = explosion;
    (void)parts;
}

/// The gas for the kitchen's range. It stands where she passes between the kitchen and the parlour.
void addGasCan(Scene& scene, const GameParts& parts, const Pose& floor) {
    SceneObject& can = scene.create("GasCan", floor);
    can.setTag(house::gasCanTag);
    can.setLayer(layers::shotOnly);
    addModel(can, hazards::gasCan());
    const Vec3 size = hazards::gasCanSize;
    can.add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
    // The second box is on a child, apart from the object whose layer is shotOnly. It is 0.05
    // smaller in every dimension and shares the same centre, so its faces lie 0.025 inside the
    // outer box and a ray from outside reaches the outer one first.
    can.addChild("Body").add<BoxCollider>(size - 0.05f, Vec3(0, size.y / 2, 0));
    // Must come before addExplosion, which looks this component up to hand it the explosion.
    can.add<house::explode>().parent = can;
    addExplosion(can, parts);

    auto& view = addView(can, "gas-can", {2.2f, 2.3f, 2.6f}, {0, 0.7f, 0});
    auto& blown = addView(can, "gas-can-blast", {2.4f, 2.2f, 2.8f}, {0, 1.2f, 0});
    blown.fieldOfView = 80;
    blown.prepare = [can = Ref(can)](Application& app) {
        can->get<house::explode>().explodeNow();
        // A quarter of a second: the flash, with its 0.12 seconds, has gone out, and the fire,
        // with 1.1, is in full swing.
        for (int frame = 0; frame < 15; ++frame) app.advance(1.0f / 60);
    };
    // Two frames, a thirtieth of a second, are still within the flash. 120 frames are two seconds,
    // when the fire has mostly burnt out and the smoke, with its seven seconds, still hangs.
    for (const auto& [name, frames] : {std::pair{"gas-can-flash", 2}, {"gas-can-smoke", 120}}) {
        auto& after = addView(can, name, {2.4f, 2.2f, 2.8f}, {0, 1, 0});
        after.fieldOfView = 80;
        after.prepare = [can = Ref(can), frames](Application& app) {
            can->get<house::explode>().explodeNow();
            for (int frame = 0; frame < frames; ++frame) app.advance(1.0f / 60);
        };
    }
    (void)view;
}

// The loft's floor.

struct LoftFloor {
    Ref<SceneObject> plankZone;
};

/// The four rotten boards over the hole, which drop as he steps on them.
void addRottenBoards(Scene& scene, const GameParts& parts, const Bounds& hole, player::placePlanka& plankZone) {
    // The top of the hole's box is the level of the loft floor, and the heights below are measured
    // from it.
    const float floor = hole.max.y;
    const Vec3 middle{hole.centre().x, floor, hole.centre().z};
    // The zone is 1.2 shorter than the hole along z, so he has to be 0.6 past either lip before it
    // notices him. It stands 2.4 high with its foot at floor level.
    auto& fall = addPlayerZone(scene, "FallFloorTrigger",
                               Bounds::around(middle + Vec3(0, 1.2f, 0), {hole.size().x, 2.4f, hole.size().z - 1.2f}))
                     .add<house::triggerFallFloor>();
    fall.soundHolder = parts.player.soundBank;
    // The script that drops the floor is also given the zone where the plank is laid, which is why
    // that zone has to be built first.
    fall.placePlankTrigger = plankZone.self();

    // Pointers to the four fields let the loop fill bit1 to bit4 by index, from the low x side of
    // the hole to the high one.
    Ref<SceneObject> house::triggerFallFloor::*const bits[] = {
        &house::triggerFallFloor::bit1, &house::triggerFallFloor::bit2, &house::triggerFallFloor::bit3,
        &house::triggerFallFloor::bit4};
    // Four equal strips, each placed by its centre. In a hole 2 wide a strip is 0.5, and the
    // centres lie 0.25, 0.75, 1.25 and 1.75 from its edge. The length leaves 0.01 free at each
    // end.
    const float width = hole.size().x / 4, length = hole.size().z - 0.02f;
    for (int i = 0; i < 4; ++i) {
        SceneObject& board =
            scene.create("Golv", {{hole.min.x + width * (float(i) + 0.5f), floor, middle.z}, fromEuler({0, 0, 0})});
        board.setTag(tags::floor);
        addModel(board, hazards::rottenBoard(length, i));
        // The top of the box is level with the floor, so he walks on without a step. Being 0.03
        // narrower than its strip keeps neighbouring boards from touching and jamming as they
        // drop.
        board.add<BoxCollider>(Vec3(width - 0.03f, 0.1f, length), Vec3(0, -0.05f, 0));
        // A splinter that still rests on the lip, at one end or the other, so that the board tips in as it goes.
        const float end = i % 2 ? -1 : 1;
        // Lengthwise this box runs from 0.05 inside the board's end to 0.25 beyond it, and its
        // underside is at floor level, so it lies on the lip. Even boards have it at the high z
        // end, odd ones at the low z end, so neighbours tip opposite ways.
        board.add<BoxCollider>(Vec3(0.3f, 0.04f, 0.3f), Vec3(0.2f * end, 0.02f, end * (length / 2 + 0.1f)));
        // Kinematic bodies ignore gravity, which holds the boards up until this is turned off.
        board.add<PhysicsBody>().setKinematic(true).setAngularDrag(0.5f);
        fall.*bits[i] = board;
    }
}

/// At the near lip of the hole: the ghost of the plank, the plank itself once laid, and the button that lays it.
player::placePlanka& addPlankZone(Scene& scene, const GameParts& parts, const Bounds& hole) {
    const float floor = hole.max.y;
    const Vec3 middle{hole.centre().x, floor, hole.centre().z};
    // Reaches from 1.8 before the hole up to its edge. With the 0.6 that the falling zone keeps
    // from the lip, he can stand here to lay the plank without setting off the boards.
    SceneObject& zoneObject =
        addPlayerZone(scene, "PlacePlankTrigger",
                      Bounds::around({middle.x, floor + 1.2f, hole.min.z - 0.9f}, {hole.size().x, 2.4f, 1.8f}));
    auto& zone = zoneObject.add<player::placePlanka>();
    zone.gameController = parts.gameController;

    // The ghost and the real plank share this shape and the pose below, so the plank lands exactly
    // where the ghost showed it. The lift of 0.01 keeps its underside from coinciding with the
    // floor.
    const art::Prop board = art::items::plank().scaled(1.5f);
    const Pose across{middle + Vec3(0, 0.01f, 0), fromEuler({0, 0, 0})};
    SceneObject& ghost = scene.create("HighlightedPlanka", across);
    LiveMaterial& look = addModel(ghost, art::model("hazards/laid_plank", board)).get<MeshRenderer>().material();
    // Only the ghost's renderer is changed, to a pale, see-through glow; the laid plank keeps its
    // ordinary look.
    look.shader = Shader::alpha;
    look.color = {0.75f, 0.9f, 1, 0.4f};
    look.glow = Vec3(0.5f, 0.6f, 0.7f);
    ghost.setActive(false);
    zone.highlightPlanka = ghost;

    SceneObject& laid = scene.create("PlankaHole", across);
    laid.setTag(tags::floor);
    addModel(laid, art::model("hazards/laid_plank", board));
    // This box is what carries him over the hole. It is off along with the plank until the plank
    // is laid, so the gap stays open until then.
    laid.add<BoxCollider>(Vec3(1.3f, 0.12f, board.size.z), Vec3(0, 0.06f, 0));
    laid.setActive(false);

    SceneObject& button =
        hud::addButton(*parts.hud.actionGroup, "PlacePlankButton", art::Icon::use, hud::slot::use, Key::e);
    auto& lay = button.add<player::placePlankaHole>();
    lay.gameController = parts.gameController;
    // The script gets the button it sits on, while the zone and the inventory get the whole
    // object.
    lay.btn1 = button.get<Button>();
    zone.PlaceButton = button;

    // The inventory holds the same button and ghost as the zone, so a change to either object is
    // seen by both. The InventoryController must already be on the game controller.
    auto& inventory = parts.gameController->get<player::InventoryController>();
    inventory.placeObjectButton = button;
    inventory.highlightedPlanka = ghost;
    inventory.highlightedPlankaTrigger = zoneObject;
    inventory.plankaHole = laid;
    return zone;
}

// The plank zone is made before the boards, because their trigger keeps a reference to it.
void addLoftFloor(Scene& scene, const GameParts& parts) {
    const Bounds hole = opening(Way::loftHole).box;
    player::placePlanka& zone = addPlankZone(scene, parts, hole);
    addRottenBoards(scene, parts, hole, zone);

    SceneObject& frame = scene.create("LoftHoleViews", {{hole.centre().x, hole.max.y, hole.centre().z}});
    addView(frame, "loft-floor", {-0.4f, 2.5f, -5.5f}, {0, 0, 0.5f});
    // Drops the boards by releasing their bodies directly, without him stepping on them, and gives
    // them three seconds to fall. The zone is looked up when a view is prepared; if it is not in
    // the scene, nothing happens. It captures nothing, so several views can each hold a copy.
    const auto breakFloor = [](Application& app) {
        SceneObject* zone = app.scene().findByName("FallFloorTrigger");
        if (!zone) return;
        auto& fall = zone->get<house::triggerFallFloor>();
        for (const auto& board : {fall.bit1, fall.bit2, fall.bit3, fall.bit4})
            board->get<PhysicsBody>().setKinematic(false);
        for (int frame = 0; frame < 180; ++frame) app.advance(1.0f / 60);
    };
    addView(frame, "loft-floor-broken", {-0.4f, 2.5f, -5.5f}, {0, -1, 0.5f}).prepare = breakFloor;
    // The views' frame stands at loft level, so the bedroom floor beneath has a negative height in
    // it. If the loft were at 6 and the bedroom at 3, this would be -3 and the eye below would
    // stand at -0.4, which is 2.6 above the bedroom floor.
    const float below = planOf(RoomId::bedroom1).floor() - hole.max.y;
    addView(frame, "loft-floor-fallen", {3, below + 2.6f, 5.5f}, {0, below + 0.8f, -0.5f}).prepare = breakFloor;
    // The boards have had their three seconds before the plank is switched on, so the picture
    // shows it over an open hole.
    addView(frame, "loft-floor-bridged", {-1.2f, 2.5f, -6}, {0, -0.6f, 1}).prepare = [breakFloor](Application& app) {
        breakFloor(app);
        app.scene().named("PlankaHole").setActive(true);
    };
}

// The tripwire.

void addTripwire(Scene& scene, const GameParts& parts) {
    const Pose& wire = parts.house.attic.tripwire;
    constexpr float length = 4;
    addModel(scene.create("Tripwire", wire), hazards::tripwire(length));

    // The wire runs along its own x axis with its origin in the middle, so -length / 2 is one end.
    // The bracket goes there, above the wire, with a quarter turn about the wire's upright axis.
    const Pose wall{wire.apply({-length / 2, hazards::bellHeight + 0.1f, 0}), wire.rotation * fromEuler({0, 90, 0})};
    SceneObject& bracket = scene.create("KlockaHolder", wall);
    addModel(bracket, hazards::bellBracket());
    // The bell is a child of its own, set at its pivot, so that it can swing about that point
    // while the bracket stays still.
    addModel(bracket.addChild(std::string(hazards::bellName), {hazards::bellPivot}), hazards::bell());
    // Registered under the name that the ringing script declares; a different name here would
    // leave the script without its clip.
    bracket.add<ClipAnimation>().addClip(std::string(house::klockaRinger::ringClip), scene.load(hazards::bellSwings()));
    bracket.add<AudioPlayer>().carry = {.near = 4, .far = 60};
    bracket.add<house::klockaRinger>().klockljud = scene.load(art::sounds::tripwireBell());

    // Turning the box's size can make a side negative, hence the absolute value. A quarter turn
    // about the upright axis takes (4, 2.4, 0.5) to (0.5, 2.4, 4). The result fits the wire
    // exactly only when it is turned in quarter steps.
    const Vec3 reach = glm::abs(wire.rotation * Vec3(length, 2.4f, 0.5f));
    auto& trip = addPlayerZone(scene, "TripwireTrigger", Bounds::around(wire.apply({0, 1.2f, 0}), reach))
                     .add<house::klockaTrigger>();
    trip.Vorma = parts.vorma.root;
    trip.spawnObject = parts.noises.marker;
    // The trigger is given the bracket, which carries the sound, the clip and the ringing script
    // together.
    trip.ljudHolder = bracket;

    // Placed at the wire's own pose, so the points below read in its terms: x along the wire, with
    // the bell at the negative end.
    SceneObject& frame = scene.create("TripwireViews", wire);
    addView(frame, "tripwire", {1.5f, 2.6f, 3.5f}, {-0.5f, 0.8f, 0});
    addView(frame, "bell", {0.6f, 2.6f, 1.4f}, {-length / 2, hazards::bellHeight - 0.3f, 0});
}

}  // namespace

// Needs the player, the HUD, Vorma, the noise marker and the game controller with its inventory to
// be in place, since the builders read them from `parts` straight away.
void addHazards(Scene& scene, const GameParts& parts) {
    addPlayerFreeze(parts);
    addGasCan(scene, parts, parts.house.ground.gasCan);
    addLoftFloor(scene, parts);
    addTripwire(scene, parts);
}

}  // namespace scenes
