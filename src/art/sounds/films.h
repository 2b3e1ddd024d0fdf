#pragma once

#include "platform/assets/sound_data.h"

/// The short films that end a run. Each sound is timed from the moment its film switches it on.
namespace art::sounds {

/// The last blow at 1.7 s, the fall down the cellar stairs, a failing heart, and her screech at 15.2 s. 17.7 s.
platform::SoundRecipe cellarFilm();
/// Eleven seconds under the blade: wind, rope, a racing heart and short breath. 12.5 s.
platform::SoundRecipe guillotineDread();
/// The rope is pulled, the blade strikes at 0.9 s, and something drops and rolls. 2.3 s.
platform::SoundRecipe guillotineExecution();
/// The starter labours and the engine catches at 1.2 s. 3.8 s.
platform::SoundRecipe carEngineStart();
/// The engine ticks over. Loop, 4 s.
platform::SoundRecipe carEngineIdle();
/// The engine shudders to rest. 2.1 s.
platform::SoundRecipe carEngineStop();
/// A crunch of gears, and the car whines backward and stops. 5.4 s.
platform::SoundRecipe carReverse();
/// The engine is floored and the tyres scream, for the second before the crash. 2.7 s.
platform::SoundRecipe carForward();
/// Steel folds against brick, glass flies, a hub cap rolls and the radiator hisses. 4.7 s.
platform::SoundRecipe carCrash();
/// Out of the dark after the crash: her slow laugh. 6.2 s.
platform::SoundRecipe vormaGloats();
/// Wind through the broken gable, above the bear traps. Loop, 8 s.
platform::SoundRecipe heightWind();
/// A board gives a little under him, and he catches his breath. 2 s.
platform::SoundRecipe overTheEdge();
/// She speaks softly, close behind the player. 4.8 s.
platform::SoundRecipe vormaBehind();
/// A blow in the back, and a scream through the 2.5 s of the fall. 2.7 s.
platform::SoundRecipe shovedOff();
/// A body lands among bear traps, and they shut one after another. 1.3 s.
platform::SoundRecipe landingInTraps();
/// The escape's last shot: she is seen, and a thin laugh carries. 7.4 s.
platform::SoundRecipe watchedFromTheHouse();

}  // namespace art::sounds
