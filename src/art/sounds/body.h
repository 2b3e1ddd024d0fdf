#pragma once

#include <vector>

#include "platform/assets/sound_data.h"

/// The player's own body: walking, crouching, hiding, climbing, falling and being hurt.
namespace art::sounds {

/// A soft shoe on floorboards, heel then toe. 6 takes of about 0.5 s.
std::vector<platform::SoundRecipe> stepsOnBoards();
/// A shoe that peels off a floor wet with blood. 6 takes of about 0.6 s.
std::vector<platform::SoundRecipe> stepsSticky();
/// A shoe on gravel. 6 takes of about 0.3 s.
std::vector<platform::SoundRecipe> stepsOnGravel();
/// A foot that wades. 6 takes of about 1.4 s.
std::vector<platform::SoundRecipe> stepsInWater();
/// Clothes fold and a knee cracks. 0.5 s.
platform::SoundRecipe crouch();
/// Clothes stretch, with a breath. 0.6 s.
platform::SoundRecipe standUp();
/// Knees on the boards and a slide under the bed. 1.1 s.
platform::SoundRecipe crawlUnderBed();
/// A slide out from under the bed, and getting up. 1.2 s.
platform::SoundRecipe crawlFromBed();
/// Waking: a groan, bedclothes, springs, and two feet on the floor. 4.1 s.
platform::SoundRecipe getOutOfBed();
/// The lid groans and closes over the player. 1.0 s.
platform::SoundRecipe getIntoCoffin();
/// The lid is pushed up and falls aside. 2.0 s.
platform::SoundRecipe getOutOfCoffin();
/// The seat's springs, and the door pulled shut. 0.9 s.
platform::SoundRecipe getIntoCar();
/// The door is opened, and pushed to. 1.9 s.
platform::SoundRecipe getOutOfCar();
/// The sash is raised, the player scrambles over the sill and lands, and it drops shut. 2.3 s.
platform::SoundRecipe windowClimb();
/// Air that tears past a falling body. Loop, 3 s.
platform::SoundRecipe fallWind();
/// The end of a long fall: bones break. 0.5 s.
platform::SoundRecipe fatalLanding();
/// A drop from the floor above that the player walks away from. 1.1 s.
platform::SoundRecipe hardLanding();
/// The player drops into the drain. Under 1 s, after which its zone falls silent.
platform::SoundRecipe waterSplash();
/// A cry of pain through the teeth. 1.0 s.
platform::SoundRecipe playerHurt();
/// The laundry bat swings and lands, 0.12 s in. 1.9 s.
platform::SoundRecipe batBlow();

}  // namespace art::sounds
