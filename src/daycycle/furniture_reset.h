#pragma once

#include "common/script.h"

namespace daycycle {

/// Puts back the furniture that has been knocked over: each night, and whenever Vorma has had time to tidy.
class furnitureControlls : public ScriptComponent {
public:
    /// Each piece is a template that bears the piece's name, and the place where it stands.
    ObjectTemplate bordVR, lampaVR, TavlaVR, TavlaRumBV, LampaRumBV, LjusstakeHall, LjusstakeHall2, LjusstakeCellar,
        LitenTavla1, LitenTavla2, LitenTavla3, TavlaSR1, ChairSR1, Galge, LampaSR2, LitetBordSR3, TavlaSR3,
        TavlaKitchen, Tallrik1, Tallrik2, Tallrik3, GallerDoor, WoodenBox, Pedistal, Manikin, BurkOH, TavlaOH;
    Ref<SceneObject> bordVRPos, lampaVRPos, TavlaVRPos, TavlaRumBVPos, LampaRumBVPos, LjusstakeHallPos,
        LjusstakeHallPos2, LjusstakeCellarPos, LitenTavla1Pos, LitenTavla2Pos, LitenTavla3Pos, TavlaSR1Pos, ChairSR1Pos,
        GalgePos, LampaSR2Pos, LitetBordSR3Pos, TavlaSR3Pos, TavlaKitchenPos, Tallrik1Pos, Tallrik2Pos, Tallrik3Pos,
        GallerDoorPos, WoodenBoxPos, PedistalPos, ManikinPos, BurkOHPos, TavlaOHPos;

    struct Piece {
        std::string_view name;
        ObjectTemplate furnitureControlls::*stored;
        Ref<SceneObject> furnitureControlls::*place;
    };
    /// In the order in which they are put back.
    static std::span<const Piece> pieces();

    /// Replaces each fallen piece by a fresh one, half a second apart.
    TimedRoutine cleanUp();
};

}  // namespace daycycle
