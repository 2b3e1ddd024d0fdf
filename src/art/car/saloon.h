#pragma once

#include "art/kit/prop.h"

/// A tired saloon, 7.2 long, 2.8 wide and 2.4 high, steered from the left. Its origin is on the floor under its middle
/// and it faces +z. A part is modelled in the car's coordinates unless it has a place of its own, named here.
namespace art::car {

inline constexpr float halfLength = 3.6f;
inline constexpr Vec3 bonnetHinge{0, 1.53f, 1.42f}, bootHinge{0, 1.53f, -2.15f}, gloveHinge{0.62f, 1.2f, 0.84f};
inline constexpr Vec3 fillerAt{1.37f, 1.26f, -2.85f}, bumperAt{0, 0.62f, 3.66f}, looseDoorAt{1.42f, 1.1f, 0.5f};
inline constexpr Vec3 headAt{0, 1.1f, 2.3f}, batteryAt{0.68f, 1.0f, 2.9f}, plugAt{-0.42f, 1.06f, 2.62f};
inline constexpr Vec3 headlampAt{0.98f, 1.08f, 3.56f};  ///< the right one
inline constexpr Vec3 driverEye{-0.56f, 2.02f, -0.22f};

/// All that never comes off: body, wheels, cabin and what is left of the engine.
platform::MeshRecipe body();
/// On the floor under it.
platform::MeshRecipe shadow();
platform::MeshRecipe bonnet();
platform::MeshRecipe bootLid();
/// The front passenger's door.
platform::MeshRecipe looseDoor();
platform::MeshRecipe frontBumper();
/// It faces +x.
platform::MeshRecipe fillerCap();
platform::MeshRecipe gloveLid();
/// Both headlamps, burning.
platform::MeshRecipe headlampGlare();

platform::MeshRecipe fittedHead();
/// Where the six screws stand on the head.
std::array<Vec3, 6> screwSeats();
platform::MeshRecipe looseScrew();
platform::MeshRecipe fittedPlug();
/// The lead that dangles while there is no plug.
platform::MeshRecipe looseLead();

}  // namespace art::car
