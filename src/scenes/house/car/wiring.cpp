/*
 * Builds the car's seat view, buttons, sounds, zones and scripts, and links them by handing
 * scripts references to one another's objects. addCockpit makes the objects that several scripts
 * share, and later functions copy those references out of the Cockpit into script fields. Order
 * matters: the seat script has to be complete before Vorma's brain copies from it, and the front
 * sensor has to exist before the forward drive can refer to it. Scripts on the player are fetched,
 * not added, so the player must be built before wireCar runs.
 */
#include "antagonist/zones.h"
#include "art/car/clips.h"
#include "art/car/saloon.h"
#include "art/interface/icons.h"
#include "art/materials/coachwork.h"
#include "art/sounds/car.h"
#include "art/sounds/films.h"
#include "art/sounds/music.h"
#include "daycycle/capture.h"
#include "daycycle/day_end.h"
#include "house/car/fuel.h"
#include "house/car/readiness.h"
#include "house/car/seat.h"
#include "house/car/sensors.h"
#include "house/use/open_doors.h"
#include "platform/render/camera.h"
#include "player/body/look.h"
#include "player/items/pick_up.h"
#include "scenes/game_scene.h"
#include "scenes/hiding/hide_rig.h"
#include "scenes/house/car/rigging.h"
#include "scenes/house/wiring/zones.h"
#include "scenes/hud/widgets.h"

namespace scenes {
namespace {

using namespace house;
using namespace rigging;
using art::Icon;
namespace clips = art::car::clips;
namespace sounds = art::sounds;
using Object = Ref<SceneObject>;

/// What several of the car's scripts switch.
struct Cockpit {
    Object view, head, eyes;  ///< from the outside in: what is switched, what is jolted, what turns
    Object doorButton, startButton, forwardButton, reverseButton;
    Object starter, idling, stopping, charging, backing;
    Object wallCrash, portCrash, benchCrash;
    Object bumpers;  ///< the zones that knock her down
};

// Nests view, head, eyes and tilt, one below the other. The jolt clips play on the head, while the
// look script gets the eyes as its `player` and the tilt object as its `playerHead`, so a jolt and
// a turn of the view add up instead of overwriting one another.
void addSeatView(const GameParts& parts, Cockpit& cockpit) {
    cockpit.view = addHidden(*parts.car.car, "InCar", {art::car::driverEye});
    cockpit.head = cockpit.view->addChild("CarHead");
    addClips(*cockpit.head, {{"HeadForward", clips::jolt(1)}, {"HeadBackward", clips::jolt(-1)}});
    cockpit.eyes = cockpit.head->addChild("CarCam");
    SceneObject& tilt = cockpit.eyes->addChild("CarCamTilt");
    tilt.add<Camera>().fieldOfView = 68;
    auto& look = tilt.add<player::CameraFollowExample>();
    look.RotateJoystick = parts.hud.lookPad;
    look.player = cockpit.eyes;
    look.playerHead = tilt;
    look.playerActive = cockpit.view;
    look.senseHolder = parts.player.sensitivity;
}

Cockpit addCockpit(const GameParts& parts) {
    Cockpit cockpit;
    addSeatView(parts, cockpit);

    SceneObject& buttons = *parts.hud.carGroup;
    // This button hangs in the group of the bed buttons and the three driving buttons in the car's
    // own group, so switching the car's group leaves the way in and out alone.
    cockpit.doorButton = hud::addButton(*parts.hud.allBedButtons, "CarButton", Icon::hide, hud::slot::hide, Key::f);
    cockpit.startButton = hud::addButton(buttons, "StartCarButton", Icon::carStart, hud::slot::use, Key::e);
    cockpit.forwardButton = hud::addButton(buttons, "ForwardButton", Icon::carForward, hud::slot::pickUp, Key::w);
    cockpit.reverseButton = hud::addButton(buttons, "ReverseButton", Icon::carReverse, hud::slot::crouch, Key::s);

    SceneObject& car = *parts.car.car;
    cockpit.starter = addSound(car, "EngineStartSound", sounds::carEngineStart());
    cockpit.idling = addSound(car, "EngineOnSound", sounds::carEngineIdle(), true);
    cockpit.stopping = addSound(car, "EngineOffSound", sounds::carEngineStop());
    cockpit.charging = addSound(car, "CarForwardSound", sounds::carForward());
    cockpit.backing = addSound(car, "CarReverseSound", sounds::carReverse());
    cockpit.wallCrash = addSound(car, "WallCrashSound", sounds::carCrash());
    cockpit.portCrash = addSound(car, "PortCrashSound", sounds::shutterRammed());
    cockpit.benchCrash = addSound(car, "BackCrashSound", sounds::benchRammed());

    // Reaches 0.3 past the car's bumpers at both ends, with the car's origin at the middle of its
    // length: a half length of 2.2 would give a box from z -2.5 to 2.5.
    constexpr float reach = art::car::halfLength + 0.3f;
    cockpit.bumpers = addZone(car, "CarHitTriggers", {{-1.3f, 0.3f, -reach}, {1.3f, 2, reach}});
    cockpit.bumpers->add<carHitVorma>();
    // Off from the start, so a parked car knocks nobody down; the drive buttons and sensors get it
    // as CarHitTriggers.
    cockpit.bumpers->setActive(false);
    return cockpit;
}

// PickUp is fetched here, so the player's body must carry it already. It receives the car's own
// objects for the repairs, not copies.
void wireRepairs(const GameParts& parts) {
    auto& hands = parts.player.body->get<player::PickUp>();
    hands.topplockInPlace = parts.car.fittedHead;
    hands.carbatteryInPlace = parts.car.fittedBattery;
    hands.sparkPlugInPlace = parts.car.fittedPlug;
    hands.sparkPlugCable = parts.car.looseLead;
}

void addFuelMeter(const HudParts& hud, fillingFuel& fuel) {
    SceneObject& meter = addHidden(*hud.texts, "FuelMeter");
    meter.add<UiRect>(Placement{.offset = {0, -110}, .size = {300, 22}});
    meter.add<Image>(Sprite(), Color(0, 0, 0, 0.65f));
    SceneObject& bar = meter.addChild("FuelBar");
    // Stretched over the meter on both axes, so the size is a correction to the parent's: -8 on
    // 300 by 22 leaves a bar of 292 by 14, which shows a dark rim of 4 all round.
    bar.add<UiRect>(Placement{.size = {-8, -8}, .stretch = {1, 1}});
    fuel.fillFuealBar = bar.add<Image>(Sprite(), rgb(0xd0a040));
    fuel.fillFuealBar->setFillAmount(0);
    fuel.fillFuelMeter = meter;
}

void wireFuel(Scene& scene, const GameParts& parts) {
    auto& fuel = scene.create("FuelFiller").add<fillingFuel>();
    fuel.gameController = parts.gameController;
    fuel.doorRay = parts.player.useRay;
    fuel.pickUpButton = parts.hud.pickUpButton;
    fuel.tanklockAnim = parts.car.fillerCap;
    fuel.fillingGasSoundHolder = addSound(*parts.car.fillerCap, "FillingGasSound", sounds::petrolPouring(), true);
    fuel.fillFuelButton =
        hud::addHoldButton(*parts.hud.actionGroup, "FillFuelButton", Icon::hold, hud::slot::hold, Key::e);
    // Linked both ways: the fuel script holds the button, and the button's script gets the object
    // that the fuel script sits on.
    fuel.fillFuelButton->add<pressFueltankButton>().brunnsVevScriptHolder = fuel.self();
    addFuelMeter(parts.hud, fuel);
}

void wireIgnition(Scene& scene, const GameParts& parts, const Cockpit& cockpit) {
    auto& car = parts.gameController->add<checkTheCar>();
    car.vorma = parts.vorma.root;
    car.startButton = cockpit.startButton;
    car.forwardButton = cockpit.forwardButton;
    car.reverseButton = cockpit.reverseButton;
    car.engineStartSound = cockpit.starter;
    car.engineOnSound = cockpit.idling;
    car.canNotStartCarText =
        hud::addHint(*parts.hud.texts, "CanNotStartCarText", "Dead. It needs every engine part, and petrol.");
    car.needCarKeyText = hud::addHint(*parts.hud.texts, "NeedIgnitionKeyText", "All it needs now is the car key.", 1);

    auto& start = cockpit.startButton->add<startTheCar>();
    start.gameController = parts.gameController;
    start.btn1 = cockpit.startButton->get<Button>();

    auto& onFoot = addPlayerZone(scene, "OnFootInGarage", planOf(RoomId::garage).bounds()).add<inactivateButtons>();
    onFoot.startButton = cockpit.startButton;
    onFoot.forwardButton = cockpit.forwardButton;
    onFoot.backButton = cockpit.reverseButton;
}

void wireSeat(const GameParts& parts, const Cockpit& cockpit) {
    HidingPlace place;
    place.button = cockpit.doorButton;
    place.view = cockpit.eyes;
    place.comeOut = parts.car.doorstep->pose();
    auto& seat = cockpit.doorButton->add<insideCarButton>();
    // Has to come before the lines below: playerPosition is dereferenced there without being set
    // in this function, and inCoffin is assigned afterwards so that the whole view stands in it,
    // not just the eyes given as place.view.
    wireHideButton(seat, place, parts);
    seat.inCoffin = cockpit.view;
    seat.playerPosition->setParent(&*parts.car.doorstep);
    seat.startButton = cockpit.startButton;
    seat.forwardButton = cockpit.forwardButton;
    seat.reverseButton = cockpit.reverseButton;
    seat.gameController = parts.gameController;
    seat.engineOffSound = cockpit.stopping;
    seat.engineOnSound = cockpit.idling;
    seat.engineStartSound = cockpit.starter;
    // A child of the car, so it drives along. Both item spots move under it, and switching the
    // holder therefore switches the two together.
    seat.objectsHolder = parts.car.car->addChild("ObjectHolder");
    for (const Object& spot : {parts.car.bootSpot, parts.car.gloveSpot}) spot->setParent(&*seat.objectsHolder);

    SceneObject& zone = addZone(*parts.car.doorstep, "CarDoorZone", {{-0.5f, 0, -0.7f}, {0.8f, 3, 0.7f}});
    zone.setLayer(layers::meetsPlayerOnly);
    zone.add<player::bedTrigger>().button = cockpit.doorButton;
    parts.gameController->get<daycycle::endDay>().carButton = cockpit.doorButton;
    parts.player.body->get<daycycle::playerCaught>().CarButton = cockpit.doorButton;
}

// Copies its references from the finished seat script instead of the cockpit, so a field that
// wireSeat leaves unset would arrive unset here too.
void wireHerPull(const GameParts& parts, const insideCarButton& seat) {
    auto& brain = *parts.vorma.brain;
    // Her mark lies 0.3 to the side of the doorstep and moves with it. The BesideCar zone below
    // has to contain it, and does: its x runs from -2.2 to 0.2.
    brain.cartargetTemp = parts.car.doorstep->addChild("CarTarget", {{-0.3f, 0, 0}});
    brain.carHead = seat.inCoffin;
    brain.PlayerCarPos = seat.playerPosition;
    brain.startCarButton = seat.startButton;
    brain.forwardButton = seat.forwardButton;
    brain.reverseButton = seat.reverseButton;
    brain.engineOnSound = seat.engineOnSound;
    brain.engineOffSound = seat.engineOffSound;
    brain.engineStartSound = seat.engineStartSound;
    brain.ObjectHolder = seat.objectsHolder;
    // Wide enough for wherever she stops short of her mark.
    SceneObject& zone = addZone(*parts.car.doorstep, "BesideCar", {{-2.2f, 0, -2}, {0.2f, 3, 2}});
    zone.add<antagonist::vormaStandCarTrigger>().vorma = parts.vorma.root;
}

// Adds a drive script and fills the fields that buttons and sensors share; what is particular to
// one script is set by the caller.
template <class Script>
Script& addDriveScript(SceneObject& object, const GameParts& parts, const Cockpit& cockpit) {
    auto& script = object.add<Script>();
    script.gameController = parts.gameController;
    script.outOffCarButton = cockpit.doorButton;
    script.optionButton = parts.hud.optionsButton;
    script.engineOnSound = cockpit.idling;
    script.CarHitTriggers = cockpit.bumpers;
    // Settled at compile time. A DriveButton gets the car to animate and the Button on its own
    // object, which must exist already; a sensor gets both driving buttons and the head that
    // carries the jolt clips, and has to declare those three fields.
    if constexpr (std::derived_from<Script, DriveButton>) {
        script.carAnimation = parts.car.car;
        script.btn1 = object.get<Button>();
    } else {
        script.forwardButton = cockpit.forwardButton;
        script.ReverseButton = cockpit.reverseButton;
        script.headAnim = cockpit.head;
    }
    return script;
}

/// Across the lane, from `from` to `to` ahead of the parking place.
SceneObject& addLaneZone(SceneObject& sensors, std::string_view name, float from, float to) {
    SceneObject& zone = sensors.addChild(name);
    zone.setStatic(true);
    // Centred between the two ends: from 4 to 6 gives a box 2 deep with its middle at z 5. It is 2
    // wide and spans heights 0.5 to 1.5.
    zone.add<BoxCollider>(Vec3(2, 1, to - from), Vec3(0, 1, (from + to) / 2)).setTrigger();
    return zone;
}

/// The car comes to rest inside a sensor, so that the longest frame cannot miss it.
constexpr float sensorDepth = 0.35f;

carFrontSensor& addFrontSensor(SceneObject& sensors, const GameParts& parts, const Cockpit& cockpit) {
    // Where the front bumper stands once the car has stopped. With the nose at 8 the zone would
    // run from 7.65 to 10, so the car ends 0.35 inside it and still has zone ahead.
    constexpr float nose = clips::frontStop + art::car::halfLength;
    SceneObject& zone = addLaneZone(sensors, "CarSensorFront", nose - sensorDepth, nose + 2);
    auto& front = addDriveScript<carFrontSensor>(zone, parts, cockpit);
    front.brickWallStart = parts.car.wall;
    front.brickWallBroken = parts.car.breach;
    front.brokenTextureMin = zone.scene().load(art::materials::rammedWall(1).texture);
    front.brokenTextureMax = zone.scene().load(art::materials::rammedWall(2).texture);
    front.dust1 = addBrickDust(*parts.car.wall, 10);
    front.dust2 = addBrickDust(*parts.car.wall, 16);
    front.camInCar = cockpit.view;
    const EscapeFilms films = addEscapeFilms(parts);
    front.escapeCam = films.withHer;
    front.escapeCamNoVorma = films.withoutHer;
    front.vorma = parts.vorma.root;
    front.carForwardSound = cockpit.charging;
    front.crashSound = cockpit.wallCrash;
    front.crashSoundPort = cockpit.portCrash;
    front.shouldOpenDoorFirstText =
        hud::addHint(*parts.hud.texts, "OpenPortFirstText", "I should open the garage door first.");

    auto& hands = parts.player.body->get<openDoors>();
    hands.carSensorFront = zone;
    hands.garageportAnimHolder = parts.car.shutter;
    return front;
}

void addBackSensors(SceneObject& sensors, const GameParts& parts, const Cockpit& cockpit) {
    // The mirror image of the front: the rear bumper's resting place, with the sensor reaching
    // 0.35 toward the car and 1 beyond. A tail at -3 gives a zone from -4 to -2.65.
    constexpr float tail = clips::backStop - art::car::halfLength;
    auto& back = addDriveScript<carBackSensor>(addLaneZone(sensors, "CarSensorBack", tail - 1, tail + sensorDepth),
                                               parts, cockpit);
    back.baklucka = parts.car.bootLid;
    back.carReverseSound1 = cockpit.backing;
    back.crashSound = cockpit.benchCrash;
    // Early in the first drive, so that a raised bonnet is out of his way before he needs to see.
    addLaneZone(sensors, "BonnetZone", tail, tail + 3.3f).add<motorhuvLoss>().motorhuv = parts.car.bonnet;
}

void wireDrives(Scene& scene, const GameParts& parts, const Cockpit& cockpit, SceneObject& frontSensor) {
    auto& forward = addDriveScript<forwardCar>(*cockpit.forwardButton, parts, cockpit);
    forward.forwardButton = cockpit.forwardButton;
    forward.carSensorFront = frontSensor;
    forward.carForwardSound = cockpit.charging;
    // The sound of the opposite end: forward holds the crash that ends a reverse, and reverse
    // below holds the two that end a forward drive.
    forward.backCrashSound = cockpit.benchCrash;
    forward.escapeMusic = addSound(*parts.car.car, "EscapeMusic", sounds::escapeMusic(), true);
    forward.escapeMusic->get<AudioPlayer>().carry.placed = false;
    // Both pieces of house music go under one new parent, so that they can be switched through a
    // single reference.
    forward.mainMusic = scene.create("HouseMusic");
    for (const Object& music : {parts.sound.music, parts.sound.nightmareMusic}) music->setParent(&*forward.mainMusic);

    auto& reverse = addDriveScript<reverseCar>(*cockpit.reverseButton, parts, cockpit);
    reverse.reverseButton = cockpit.reverseButton;
    reverse.carReverseSound1 = cockpit.backing;
    reverse.frontCrashSound = cockpit.wallCrash;
    reverse.frontCrashSound2 = cockpit.portCrash;
}

}  // namespace

void wireCar(Scene& scene, const GameParts& parts) {
    const Cockpit cockpit = addCockpit(parts);
    wireRepairs(parts);
    wireFuel(scene, parts);
    wireIgnition(scene, parts, cockpit);
    wireSeat(parts, cockpit);
    wireHerPull(parts, cockpit.doorButton->get<insideCarButton>());

    // Placed at the parking place and not under the car, so the sensors stay where they are while
    // the car drives into them.
    SceneObject& sensors = scene.create("CarSensors", parts.house.cellar.car);
    addBackSensors(sensors, parts, cockpit);
    wireDrives(scene, parts, cockpit, addFrontSensor(sensors, parts, cockpit).self());
    addRunningDownSet(parts, sensors);
    addCarFilmStrips(scene, parts);
}

}  // namespace scenes
