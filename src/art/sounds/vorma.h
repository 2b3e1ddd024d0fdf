#pragma once

#include <vector>

#include "platform/assets/sound_data.h"

/// Vorma's feet and voice. Recorded strong, since the player must hear her through floors.
namespace art::sounds {

/// Five laughs, from a closed-mouth chuckle to a cackle, for when she gives up a search. 2.5 to 4 s.
std::vector<platform::SoundRecipe> vormaLaughs();
/// Five things that she says to herself in no known tongue, some of them whispered. 2.5 to 4 s.
std::vector<platform::SoundRecipe> vormaMutters();

/// Her good foot: a hard heel on boards. 4 takes of about 0.6 s.
std::vector<platform::SoundRecipe> vormaHeelSteps();
/// Her bad foot, dragged up and set down. 4 takes of about 0.8 s.
std::vector<platform::SoundRecipe> vormaDragSteps();
/// A whole limp, heel then drag, for a walk that sounds once a stride. 6 takes of about 0.9 s.
std::vector<platform::SoundRecipe> vormaSteps();
/// A whole limp on gravel. 6 takes of about 0.7 s.
std::vector<platform::SoundRecipe> vormaStepsOnGravel();
/// Two rattling breaths, for close by. Loop, 7 s.
platform::SoundRecipe vormaBreath();
/// She hums the first bars of the lullaby, flat. 7.1 s.
platform::SoundRecipe vormaHumming();
/// Her triumph: the player is shut in the cell. 4.3 s.
platform::SoundRecipe vormaCackle();
/// A gasp and a screech as she starts to run. 3 takes of about 2.0 s.
std::vector<platform::SoundRecipe> vormaSeesPlayer();
/// The effort of a swing. 3 takes of about 0.7 s.
std::vector<platform::SoundRecipe> vormaStrikes();
/// She is hit, howls, and sinks into a rattle. 2.4 s.
platform::SoundRecipe vormaHurt();
/// Her body and her bat meet the floor. 0.9 s.
platform::SoundRecipe vormaFalls();

}  // namespace art::sounds
