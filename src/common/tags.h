#pragma once

#include <string_view>

/// The tags and object names on which several mechanisms agree. A tag of one mechanism is named in its own file.
namespace common {

namespace tags {
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view vorma = "vorma";
inline constexpr std::string_view spider = "Spider";
inline constexpr std::string_view floor = "golv";
inline constexpr std::string_view gravel = "grus";
inline constexpr std::string_view water = "water";
inline constexpr std::string_view catchFloor = "resetfloor";
inline constexpr std::string_view noiseMarker = "noiseobject";
inline constexpr std::string_view maniac = "Maniac";  ///< Merovel
inline constexpr std::string_view teddy = "teddy";    ///< a teddy that he has let go of
}  // namespace tags

namespace names {
inline constexpr std::string_view gameController = "GameController";
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view mainCamera = "Main Camera";
inline constexpr std::string_view vorma = "VormaParent";
inline constexpr std::string_view vormaEyes = "VormaEyes";
inline constexpr std::string_view soundBank = "SoundEffects";
inline constexpr std::string_view floor = "Golv";
inline constexpr std::string_view stairRamp = "StairColliderC";
inline constexpr std::string_view playerHead = "CameraShakeAnim";
inline constexpr std::string_view joystickParent = "JoystickParent";
inline constexpr std::string_view crouchButtonParent = "CrouchButtonParent";
inline constexpr std::string_view crouchButton = "PlayerHukarSigButton";
inline constexpr std::string_view allBedButtons = "AllBedButtons";
}  // namespace names

namespace sceneNames {
inline constexpr std::string_view splash = "Splash";
inline constexpr std::string_view menu = "Menu";
inline constexpr std::string_view house = "Scene";
inline constexpr std::string_view ending = "EndScene";
}  // namespace sceneNames

}  // namespace common
