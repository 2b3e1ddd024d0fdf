/*
 * Makes the three beds into hiding places and hands them to the scripts that need them. `addBed`
 * takes the common rig from `addHideRig` and adds the scripts of one bed. `assign` then spreads
 * the results over numbered fields of her brain, the capture scripts and the end of the day. Those
 * scripts must already exist, since they are fetched here and not created.
 */
#include "player/hiding/beds.h"

#include <fmt/format.h>

#include "art/sounds/stings.h"
#include "daycycle/capture.h"
#include "daycycle/capture_under_bed.h"
#include "daycycle/sound/sound_bank.h"
#include "scenes/hiding/hide_rig.h"
#include "scenes/hiding/hiding_places.h"

namespace scenes {
namespace {

using namespace player;

constexpr float eyeHeight = 0.82f, eyeToEdge = 1.05f;

// Each bed has script classes of its own. `Button` must derive from `BedButton` and `View` from
// `BedView`, because the shared fields are filled through those bases.
template <class Button, class View>
HidingPlace addBed(Scene& scene, const GameParts& parts, std::size_t index, SceneObject& herFace) {
    const HidingBed& bed = parts.house.upper.beds[index];
    // Names count from one, as the fields do: index 0 gives "BedButton1".
    const std::string buttonName = fmt::format("BedButton{}", index + 1);
    const HidingPlace place = addHideRig(scene, parts,
                                         {.buttonName = buttonName,
                                          .viewName = bedViewNames[index],
                                          .eye = bed.under * Pose{{0, eyeHeight, 0}},
                                          .viewYaw = bedViewYaw,
                                          .comeOut = bed.comeOut,
                                          .edge = bed.under.apply({0, 0, eyeToEdge})});
    BedButton& button = place.button->add<Button>();
    wireHideButton(button, place, parts);
    button.underBed = place.rig;

    BedView& view = place.view->add<View>();
    view.vorma = herFace;
    view.speed = 5;
    place.rig->add<daycycle::soundEffectsBeds>().PCaught = scene.load(art::sounds::caughtUnderBed());
    return place;
}

/// Gives each of three fields that part of its bed.
void assign(const std::array<HidingPlace, 3>& beds, HidingPlace::Object HidingPlace::*part, auto&... fields) {
    // The comma fold runs from left to right, so the first field gets bed 1's part. More than
    // three fields would run past the end of the array.
    auto bed = beds.begin();
    ((fields = (*bed++).*part), ...);
}

}  // namespace

std::array<HidingPlace, 3> addHidingBeds(Scene& scene, const GameParts& parts) {
    // One face serves all three views. As a child of her root it goes wherever she goes.
    SceneObject& herFace = parts.vorma.root->addChild("FaceUnderBed", {{0, 0.8f, 0.9f}});
    // The position in this array decides which numbered field a bed ends up in, so the order must
    // stay 0, 1, 2.
    const std::array beds{addBed<bedButton, bedEyes>(scene, parts, 0, herFace),
                          addBed<bedButton2, bedEyes2>(scene, parts, 1, herFace),
                          addBed<bedButton3, bedEyes3>(scene, parts, 2, herFace)};

    auto& brain = *parts.vorma.brain;
    assign(beds, &HidingPlace::herSpot, brain.bedtargetTemp1, brain.bedtargetTemp2, brain.bedtargetTemp3);
    assign(beds, &HidingPlace::view, brain.bedCam1, brain.bedCam2, brain.bedCam3);
    assign(beds, &HidingPlace::rig, brain.soundHolder1, brain.soundHolder2, brain.soundHolder3);

    auto& found = parts.gameController->get<daycycle::playerCaughtUnderBed>();
    assign(beds, &HidingPlace::rig, found.bedCam1Holder, found.bedCam2Holder, found.bedCam3Holder);
    assign(beds, &HidingPlace::view, found.bedCam1, found.bedCam2, found.bedCam3);

    // The three scripts are unrelated types that share these field names, hence a generic lambda.
    const auto giveButtons = [&](auto& to) {
        assign(beds, &HidingPlace::button, to.bedButton1, to.bedButton2, to.bedButton3);
    };
    giveButtons(found);
    giveButtons(parts.gameController->get<daycycle::endDay>());
    giveButtons(parts.player.body->get<daycycle::playerCaught>());
    return beds;
}

}  // namespace scenes
