/*
 * Names, tags and times that link whoever commands a door, lid or cupboard to the script that
 * watches it. One side plays a clip from a Motion; the watcher sees it running and, `seconds`
 * later, writes the matching tag at rest. These strings are the link, so each must equal the clip
 * or tag on the scene object to the letter.
 */
#pragma once

#include <string_view>

namespace house {

/// All that opens and shuts keeps its state in its tag, and is commanded by playing a clip on it. While it moves it is
/// "Untagged", which everybody leaves alone.
struct Motion {
    // Entries fill these by position, so two names exchanged by mistake still compile and give a
    // door the wrong clip or tag.
    std::string_view openClip, closeClip, openTag, closedTag;
    // Watcher also winds a needless clip to 0.94 of this: 1 gives 0.94 s, 0.5 gives 0.47 s.
    float seconds;  ///< from the clip being noticed to the tag at rest
};

// clang-format off
namespace motions {
// `inline` gives each entry one address in the whole program. Watcher keeps a reference to its
// entry and WatcherOf takes one as a template argument, so a copy per source file would yield
// differing types. Clips may be shared where tags differ: atticDoor plays innerDoor's clips but
// rests shut as innerdoorLocked.
inline constexpr Motion
    innerDoor       {"InnerdoorOpen",       "InnerdoorClose",       "innerdoorOpen",     "innerdoorClosed",     1},
    atticDoor       {"InnerdoorOpen",       "InnerdoorClose",       "innerdoorOpen",     "innerdoorLocked",     1},
    backDoor        {"BackDoorOpen",        "BackDoorClose",        "innerdoorOpen",     "innerdoorLocked",     1},
    smallDoor       {"SmallDoorOpen",       "SmallDoorClose",       "smalldoorOpen",     "smalldoorClosed",     1},
    oldDoor         {"InnerdoorOpen",       "InnerdoorClose",       "doorOpen",          "doorClosed",          2},
    oldLeftDoor     {"InnerdoorLeftOpen",   "InnerdoorLeftClose",   "doorLeftOpen",      "doorLeftClosed",      2},
    twoWayRight     {"InnerDoorHOpen",      "InnerDoorHClose",      "innerdoorHOpen",    "innerdoorHClosed",    1},
    twoWayLeft      {"InnerDoorVOpen",      "InnerDoorVClose",      "innerdoorVOpen",    "innerdoorVClosed",    1},
    wardrobe        {"Garde1Open",          "Garde1Close",          "garde1Open",        "garde1Closed",        0.5f},
    fridge          {"KylOpen",             "KylClose",             "kylOpen",           "kylClosed",           0.5f},
    kitchenDoor1    {"KitchenDoor1Open",    "KitchenDoor1Close",    "kitchenDoor1Open",  "kitchenDoor1Closed",  0.5f},
    kitchenDoor2    {"KitchenDoor2Open",    "KitchenDoor2Close",    "kitchenDoor2Open",  "kitchenDoor2Closed",  0.5f},
    hallGlassLeft   {"VitrindoorHallLOpen", "VitrindoorHallLClose", "vitrindoorLopen",   "vitrindoorLclosed",   1},
    hallGlassRight  {"VitrindoorHallOpen",  "VitrindoorHallClose",  "vitrindoorRopen",   "vitrindoorRclosed",   1},
    diningGlassLeft {"VitrindoorVRLOpen",   "VitrindoorVRLClose",   "vitrindoorVRLopen", "vitrindoorVRLclosed", 1},
    diningGlassRight{"VitrindoorVRROpen",   "VitrindoorVRRClose",   "vitrindoorVRRopen", "vitrindoorVRRclosed", 1},
    loda1           {"Loda1Open",           "Loda1Close",           "loda1Open",         "loda1Closed",         0.5f},
    loda2           {"Loda2Open",           "Loda2Close",           "loda2Open",         "loda2Closed",         0.5f},
    bootLid         {"bakluckaOpen",        "bakluckaClose",        "bakluckaOpen",      "bakluckaClosed",      1},
    bonnet          {"motorhuvOpen",        "motorhuvClose",        "motorhuvOpen",      "motorhuvClosed",      1};
}  // namespace motions
// clang-format on

namespace lockedTags {
// innerDoor must stay equal to the closed tag of atticDoor and backDoor, which lock simply by
// coming to rest shut.
inline constexpr std::string_view innerDoor = "innerdoorLocked", steelDoor = "steeldoorLocked",
                                  saunaDoor = "bastudoorLocked", smallDoor = "smalldoorLocked",
                                  oldDoor = "doorLockedNoKey", bootLid = "bakluckaLocked";
}

namespace rattleClips {
// Clips, not tags: InnerdoorLocked and the tag innerdoorLocked differ only in the case of one
// letter.
inline constexpr std::string_view innerDoor = "InnerdoorLocked", smallDoor = "SmallDoorLocked",
                                  backDoor = "BackDoorLocked";
}

}  // namespace house
