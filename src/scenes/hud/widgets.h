#pragma once

#include "art/interface/icons.h"
#include "platform/ui/control.h"
#include "platform/ui/key_binding.h"

/// The pieces that the HUD is made of. Each starts switched off, for its script to show.
namespace scenes::hud {

/// Where the buttons lie. The left thumb has the stick; the right one rests by the corner, with what it needs most
/// nearest and the middle of the right half left free for looking.
namespace slot {
constexpr platform::Placement byRightThumb(float left, float up, float size) {
    return {.anchor = platform::anchor::bottomRight,
            .offset = {-left, up},
            .size = {size, size},
            .pivot = platform::anchor::centre};
}
inline constexpr platform::Placement use = byRightThumb(235, 215, 124);
inline constexpr platform::Placement pickUp = byRightThumb(95, 245, 124);
/// For the buttons that are held: the well's crank, the bear trap.
inline constexpr platform::Placement hold = byRightThumb(380, 215, 124);
inline constexpr platform::Placement crouch = byRightThumb(85, 90, 104);
inline constexpr platform::Placement drop = byRightThumb(225, 80, 96);
/// Shared by the weapons, the spray and the remote control, since he holds one thing at a time.
inline constexpr platform::Placement fire = byRightThumb(95, 390, 124);
inline constexpr platform::Placement hide = byRightThumb(355, 80, 104);
inline constexpr platform::Placement options{
    .anchor = platform::anchor::topRight, .offset = {-24, -24}, .size = {76, 76}};
}  // namespace slot

/// Carries an Image, a Button and a KeyBinding.
platform::SceneObject& addButton(platform::SceneObject& parent, std::string_view name, art::Icon icon,
                                 const platform::Placement& where, platform::Key key);
/// The same with a HoldButton, which stays down as long as its key.
platform::SceneObject& addHoldButton(platform::SceneObject& parent, std::string_view name, art::Icon icon,
                                     const platform::Placement& where, platform::Key key);
/// Carries an Image.
platform::SceneObject& addPicture(platform::SceneObject& parent, std::string_view name, art::Icon icon,
                                  const platform::Placement& where);
/// A sentence low in the middle of the screen, clear of both thumbs. Each further `row` lies a line higher.
platform::SceneObject& addHint(platform::SceneObject& parent, std::string_view name, std::string text, int row = 0);
/// The name of what he is looking at, just under the crosshair.
platform::SceneObject& addLabel(platform::SceneObject& parent, std::string_view name, std::string text);

}  // namespace scenes::hud
