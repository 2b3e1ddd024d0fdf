/*
 * Finds knocked-over furniture by its marked name and swaps it for a new copy at its home place. A
 * static table ties the name of a piece to the members that hold its template and its place, and a
 * timed routine walks that table from top to bottom. No list of fallen pieces is kept: the name an
 * object bears in the scene is the only state, so a name in the table must match the one its
 * object bears.
 */
#include "daycycle/furniture_reset.h"

#include "house/props/falling_props.h"

namespace daycycle {

std::span<const furnitureControlls::Piece> furnitureControlls::pieces() {
    using F = furnitureControlls;
    static constexpr Piece all[] = {
        {"LitetBordVR", &F::bordVR, &F::bordVRPos},
        {"LampaVR", &F::lampaVR, &F::lampaVRPos},
        {"TavlaVR", &F::TavlaVR, &F::TavlaVRPos},
        {"RumBVTavla", &F::TavlaRumBV, &F::TavlaRumBVPos},
        {"RumBVLampa", &F::LampaRumBV, &F::LampaRumBVPos},
        {"LjusstakeHall", &F::LjusstakeHall, &F::LjusstakeHallPos},
        {"LjusstakeHall2", &F::LjusstakeHall2, &F::LjusstakeHallPos2},
        {"LjusstakeCellar", &F::LjusstakeCellar, &F::LjusstakeCellarPos},
        {"LitenTavla1", &F::LitenTavla1, &F::LitenTavla1Pos},
        {"LitenTavla2", &F::LitenTavla2, &F::LitenTavla2Pos},
        {"LitenTavla3", &F::LitenTavla3, &F::LitenTavla3Pos},
        {"TavlaSR1", &F::TavlaSR1, &F::TavlaSR1Pos},
        {"ChairSR1", &F::ChairSR1, &F::ChairSR1Pos},
        {"Galge", &F::Galge, &F::GalgePos},
        {"LampaSR2", &F::LampaSR2, &F::LampaSR2Pos},
        {"LitetBordSR3", &F::LitetBordSR3, &F::LitetBordSR3Pos},
        {"TavlaSR3", &F::TavlaSR3, &F::TavlaSR3Pos},
        {"TavlaKitchen", &F::TavlaKitchen, &F::TavlaKitchenPos},
        {"Tallrik1", &F::Tallrik1, &F::Tallrik1Pos},
        {"Tallrik2", &F::Tallrik2, &F::Tallrik2Pos},
        {"Tallrik3", &F::Tallrik3, &F::Tallrik3Pos},
        {"GallerDoor", &F::GallerDoor, &F::GallerDoorPos},
        {"WoodenBox", &F::WoodenBox, &F::WoodenBoxPos},
        {"Pedistal", &F::Pedistal, &F::PedistalPos},
        {"ManikinDoll", &F::Manikin, &F::ManikinPos},
        {"MetalCanOuthouse", &F::BurkOH, &F::BurkOHPos},
        {"OldHouseTavla", &F::TavlaOH, &F::TavlaOHPos},
    };
    // The table is static, so the span stays valid after the return.
    return all;
}

TimedRoutine furnitureControlls::cleanUp() {
    for (const Piece& piece : pieces()) {
        const std::string marked = std::string(piece.name) + std::string(house::fallenMark);
        const Ref<SceneObject> fallen = findByName(marked);
        // A standing piece costs no time; with three pieces down the whole routine takes about 1.5
        // seconds.
        if (!fallen) continue;
        fallen->destroy();
        // A copy is born with the same mark.
        instantiate(this->*piece.stored, (this->*piece.place)->pose());
        // The copy keeps the mark through this wait. Taking it off afterwards keeps the next
        // cleanUp from replacing a piece that stands.
        co_await seconds(0.5f);
        if (const Ref<SceneObject> fresh = findByName(marked)) fresh->setName(piece.name);
    }
}

}  // namespace daycycle
