#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"
#include "platform/assets/texture_data.h"

/// What the player can turn on her. Each points along +z, the right way up, and its parts share its origin.
namespace art::items {

Prop crossbowStock();
Prop crossbowBow(bool drawn);
/// Unloaded.
Prop crossbow();
Prop bolt();
/// Where a bolt lies on the stock.
inline constexpr Vec3 boltSeat{0, 0.26f, 0.33f};

/// The barrels and the shells in them have their origin at the hinge.
inline constexpr Vec3 shotgunHinge{0, 0.2f, -0.08f};
inline constexpr Vec3 shotgunMuzzle{0, 0.27f, 1.05f};
inline constexpr std::string_view barrelsName = "Barrels";
Prop shotgunBody();
Prop shotgunBarrels();
Prop shellsInBreech();
Prop shotgun();
/// These turn the object called `barrelsName`: snapping it shut, and letting it fall open.
platform::ClipRecipe shotgunCloses();
platform::ClipRecipe shotgunOpens();

/// The shotgun taken apart.
Prop looseStock();
Prop looseAction();
Prop looseBarrels();
Prop shells();

Prop pepperSpray();
Prop freezeTrap();
/// The texture of its plate: red lamps while it is safe, green while it is armed.
platform::TextureRecipe freezeTrapPlate(bool armed);

}  // namespace art::items
