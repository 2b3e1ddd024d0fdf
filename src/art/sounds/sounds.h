#pragma once

#include <vector>

#include "art/sounds/ambience.h"
#include "art/sounds/body.h"
#include "art/sounds/crow.h"
#include "art/sounds/doors.h"
#include "art/sounds/films.h"
#include "art/sounds/hazards.h"
#include "art/sounds/items.h"
#include "art/sounds/mechanisms.h"
#include "art/sounds/music.h"
#include "art/sounds/props.h"
#include "art/sounds/rats.h"
#include "art/sounds/sauna.h"
#include "art/sounds/scares.h"
#include "art/sounds/spider.h"
#include "art/sounds/statue.h"
#include "art/sounds/stings.h"
#include "art/sounds/traps.h"
#include "art/sounds/vorma.h"
#include "art/sounds/weapons.h"

/// Every sound of the game. Each is recorded at the loudness it should have at volume 1, unless its header says
/// otherwise, and is mono and played once unless it says "stereo" or "loop". Lengths include the room's echo.
namespace art::sounds {

/// The whole catalogue, subject by subject. A name reads "subject/sound", and a loop's ends in "_loop".
std::vector<platform::SoundRecipe> all();

}  // namespace art::sounds
