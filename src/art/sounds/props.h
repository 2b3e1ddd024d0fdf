#pragma once

#include <vector>

#include "platform/assets/sound_data.h"

/// The noises that give the player away: things that fall, and boards that creak.
namespace art::sounds {

/// A loose board under the player's foot. 5 takes of about 1.2 s.
std::vector<platform::SoundRecipe> floorCreaks();
/// A chair or a small table goes over. 0.9 s.
platform::SoundRecipe furnitureLands();
/// A small wooden thing. 0.7 s.
platform::SoundRecipe woodLands();
/// A plank: one end, then the other. 0.7 s.
platform::SoundRecipe plankLands();
/// A framed picture lands on its corner and falls flat. 3 takes of about 0.8 s.
std::vector<platform::SoundRecipe> paintingLands();
/// A cardboard box. 0.6 s.
platform::SoundRecipe cardboardLands();
/// A book lands flat. 0.5 s.
platform::SoundRecipe bookLands();
/// Cloth, plush or meat. 0.5 s.
platform::SoundRecipe softThingLands();
/// A hammer, a wrench or another lump of iron. 0.7 s.
platform::SoundRecipe toolLands();
/// A battery, a cogwheel or a gun. 0.6 s.
platform::SoundRecipe heavyIronLands();
/// A key, a screw or a cartridge. 0.6 s.
platform::SoundRecipe keyLands();
/// A crossbow dart clatters down. 0.5 s.
platform::SoundRecipe dartLands();
/// Brass that rings and rolls. 1.4 s.
platform::SoundRecipe candlestickLands();
/// A bucket, a pan or a can. 1.4 s.
platform::SoundRecipe tinLands();
/// Thick glass that bounces and rolls, unbroken. 1.4 s.
platform::SoundRecipe bottleLands();
/// A plate that spins down on its rim. 1.3 s.
platform::SoundRecipe plateLands();
/// A vase or a jug. 1.0 s.
platform::SoundRecipe chinaBreaks();
/// A pane or a lamp's chimney. 1.0 s.
platform::SoundRecipe glassBreaks();
/// A brick, a flowerpot or a skull. 1.4 s.
platform::SoundRecipe stoneLands();
/// A chair clatters onto its back.
platform::SoundRecipe chairLands();
/// A long pole comes down on its pegs, muffled by a coat.
platform::SoundRecipe coatStandLands();
/// A hollow crate tumbles.
platform::SoundRecipe crateLands();
/// A plaster body, and its limbs after it.
platform::SoundRecipe mannequinLands();
/// An iron gate falls flat, and all its bars ring.
platform::SoundRecipe gateLands();
/// A long iron bar.
platform::SoundRecipe ironBarLands();
/// Something is bumped and totters. 0.8 s.
platform::SoundRecipe propKnockedLoose();

}  // namespace art::sounds
