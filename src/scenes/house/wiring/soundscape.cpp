/*
 * Builds the house's background sound: one looping bed for each ambience, the night sound, two
 * pieces of music, and the trigger zones that fade between the beds as the player walks.
 * buildSoundscape makes the sources first, because the zones keep references to them. Each room is
 * mapped to an ambience by ambienceOf, cut into boxes that stay clear of the ways into other
 * ambiences, and added to the one zone object its ambience shares. The returned parts let other
 * code reach the beds, the night sound and the music.
 */
#include "scenes/house/wiring/soundscape.h"

#include "art/sounds/sounds.h"
#include "daycycle/sound/ambience_zones.h"
#include "daycycle/sound/music.h"
#include "daycycle/sound/sound_bank.h"
#include "scenes/house/plan/openings.h"
#include "scenes/house/wiring/zones.h"

namespace scenes {
namespace {

using namespace daycycle;
namespace sounds = art::sounds;

/// In the order of Ambience.
constexpr struct {
    std::string_view name;
    // Held as a function, so the recipe is made only when buildSoundscape calls it.
    SoundRecipe (*recipe)();
} bedRows[] = {
    {"HouseBed", sounds::houseBed},   {"AtticBed", sounds::atticBed},     {"CellarBed", sounds::cellarBed},
    {"TunnelBed", sounds::tunnelBed}, {"OldWingBed", sounds::oldWingBed}, {"YardBed", sounds::yardBed},
};

/// How far a zone keeps from a way into another ambience. A bed that is still rising ignores a call to fall, so it
/// must have finished before he can be back in the zone that he came from.
constexpr float borderWidth = 1.5f;
constexpr float musicVolume = 0.22f;

// With `waiting`, playWhenSwitchedOn is false, so switching the object on does not by itself start
// the clip.
enum class Start { playing, waiting };

SceneObject& addLoop(Scene& scene, std::string_view name, const SoundRecipe& recipe, float volume, Start start) {
    SceneObject& object = scene.create(name);
    auto& source = object.add<AudioPlayer>();
    source.clip = scene.load(recipe);
    source.loop = true;
    source.carry.placed = false;
    source.playWhenSwitchedOn = start == Start::playing;
    source.setVolume(volume);
    return object;
}

SceneObject& addHouseMusic(Scene& scene, std::string_view name, const SoundRecipe& recipe) {
    SceneObject& music = addLoop(scene, name, recipe, musicVolume, Start::playing);
    music.add<stopMusik>();
    music.setActive(false);
    return music;
}

/// Heard in the yard, and dying away a few steps into the house.
SceneObject& addBeyondTheWall(Scene& scene, std::string_view name, const SoundRecipe& recipe, float volume) {
    SceneObject& object = addLoop(scene, name, recipe, volume, Start::playing);
    const Bounds yard = planOf(RoomId::yard).bounds();
    object.setPosition({yard.centre().x, gardenWallHeight, yard.centre().z - 3});
    // This replaces the whole carry, so the `placed = false` from addLoop returns to its default
    // along with the new distances.
    object.get<AudioPlayer>().carry = {.near = 6, .far = 22};
    return object;
}

/// What is left of the boxes, seen from above, outside `hole`.
std::vector<Bounds> without(const std::vector<Bounds>& boxes, const Bounds& hole) {
    std::vector<Bounds> pieces;
    // Taken by value, because `rest` is trimmed below while the caller's boxes stay as they are.
    for (Bounds rest : boxes) {
        if (!rest.overlaps(hole)) {
            pieces.push_back(rest);
            continue;
        }
        // Each pass splits off what sticks out past the hole on one axis and trims `rest` to
        // match, so the pieces never overlap. With a box of 0 to 10 both ways and a hole of x 4 to
        // 6, z -1 to 3, the x pass gives 0 to 4 and 6 to 10 at full depth, and the z pass gives x
        // 4 to 6, z 3 to 10. What remains lies inside the hole and is dropped. Height is not cut,
        // so an overlapping hole takes the box's full height there.
        for (const int axis : {0, 2}) {
            if (rest.min[axis] < hole.min[axis]) {
                pieces.emplace_back(rest).max[axis] = hole.min[axis];
                rest.min[axis] = hole.min[axis];
            }
            if (rest.max[axis] > hole.max[axis]) {
                pieces.emplace_back(rest).min[axis] = hole.max[axis];
                rest.max[axis] = hole.max[axis];
            }
        }
    }
    return pieces;
}

/// A layer just above the floor, so that half of every flight of stairs lies between the zones of two storeys.
std::vector<Bounds> zoneBoxesOf(const RoomPlan& room) {
    std::vector<Bounds> boxes;
    for (const Area& area : room.areas) boxes.push_back(area.between(room.floor() + 0.8f, room.floor() + 1.2f));
    for (const Opening& way : openings()) {
        // A way between two rooms of the same ambience cuts nothing, since no fade happens there.
        const bool isBorder = way.kind != OpeningKind::floorHole && ambienceOf(way.from) != ambienceOf(way.to);
        if (isBorder && way.touches(room.id)) boxes = without(boxes, way.box.grown(borderWidth));
    }
    return boxes;
}

void wireZone(SceneObject& zone, Ambience ambience, const SoundscapeParts& parts) {
    // With six beds, each zone gets five faders, one for each bed to be lowered, and all five name
    // the zone's own bed as Sound2.
    for (const auto& other : parts.beds) {
        if (other == parts.bed(ambience)) continue;
        auto& fade = zone.add<fadeBGsounds>();
        fade.Sound1 = other;
        fade.Sound2 = parts.bed(ambience);
    }
    if (ambience == Ambience::yard || ambience == Ambience::attic) {
        zone.add<TriggerNightSoundHigh>().nightSoundHolder = parts.night;
    } else {
        zone.add<TriggerNightSoundLow>().nightSoundHolder = parts.night;
    }
}

/// One object for each ambience, with a collider for each piece of its rooms.
void addAmbienceZones(Scene& scene, const SoundscapeParts& parts) {
    std::array<SceneObject*, std::size(bedRows)> zones{};
    for (const RoomPlan& room : roomPlans()) {
        const Ambience ambience = ambienceOf(room.id);
        // A reference to the array's slot, so that the zone made below is found again by later
        // rooms of the same ambience. The slots start null.
        SceneObject*& zone = zones[std::size_t(ambience)];
        for (const Bounds& box : zoneBoxesOf(room)) {
            if (zone) {
                // Collider centres are relative to the zone object, which stands where its first
                // box put it: with the zone at x 2, a box centred at x 10 gets an offset of 8.
                zone->add<BoxCollider>(box.size(), box.centre() - zone->position()).setTrigger();
            } else {
                zone = &addPlayerZone(scene, "AmbienceZone", box);
                // Done once, when the zone is created; repeating it for every box would stack up
                // duplicate faders.
                wireZone(*zone, ambience, parts);
            }
        }
    }
}

void addOutdoorLife(Scene& scene) {
    addBeyondTheWall(scene, "Crickets", sounds::crickets(), 0).add<fadecrickers>();
    SceneObject& forest = addBeyondTheWall(scene, "Forest", sounds::forest(), 1);
    // Undoes the loop that addLoop set, so the forest plays through once when it is switched on.
    forest.get<AudioPlayer>().loop = false;
    forest.setActive(false);
    const Vec3 underWindow = opening(Way::yardWindow).faceIn(RoomId::yard).apply({0, 0, 2});
    addPlayerZone(scene, "ForestZone", Bounds::around(underWindow, Vec3(3))).add<triggerForestSound>().soundHolder =
        forest;
}

/// A second score and a few effects that nothing in the house calls for. They stay off.
void addSpareSounds(Scene& scene) {
    SceneObject& background = addLoop(scene, "SpareMusic", sounds::houseDrones(), 0, Start::waiting);
    background.setActive(false);
    background.add<fadeMusic>();
    background.add<playSkiva>().scarySound = scene.load(sounds::scaryRecord());
    background.add<StopAllSound>();

    SceneObject& hunt = addLoop(scene, "SpareHuntMusic", sounds::huntMusic(), 0, Start::waiting);
    hunt.setActive(false);
    auto& fader = hunt.add<FadeHuntMusic>();
    fader.huntingMusic = fader.fightMerovelMusic = fader.headHuntMusic = scene.load(sounds::huntMusic());
    fader.bookMusic = scene.load(sounds::menuTheme());
    fader.musicHolder = background;
}

}  // namespace

// The rooms listed here take their ambience whatever level they are on; the others go by level,
// and any level but attic and cellar counts as house. A new outdoor room therefore has to be
// listed to get the yard's sounds.
Ambience ambienceOf(RoomId room) {
    using enum RoomId;
    switch (room) {
        case drainTunnel:
        case crowRoom: return Ambience::tunnel;
        case oldHall:
        case oldParlour:
        case oldChamber:
        case oldVault: return Ambience::oldWing;
        case driveway:
        case yard:
        case playhouse:
        case outhouse:
        case gableCourt: return Ambience::yard;
        default: break;
    }
    const Level level = planOf(room).level;
    return level == Level::attic ? Ambience::attic : level == Level::cellar ? Ambience::cellar : Ambience::house;
}

SoundscapeParts buildSoundscape(Scene& scene) {
    SoundscapeParts parts;
    // The index serves both arrays and is also the Ambience value that bed() looks up, so the
    // enum, bedRows and beds must agree in order and length.
    for (std::size_t i = 0; i < parts.beds.size(); ++i) {
        parts.beds[i] = addLoop(scene, bedRows[i].name, bedRows[i].recipe(), 0, Start::playing);
        parts.beds[i]->add<backgroundSound>().knappLjud = scene.load(sounds::optionsClick());
    }
    parts.night = addLoop(scene, "NightSound", sounds::nightSound(), 0.15f, Start::playing);
    parts.night->add<FadeNightSound>();

    parts.music = addHouseMusic(scene, "Music", sounds::houseDrones());
    parts.nightmareMusic = addHouseMusic(scene, "NightmareMusic", sounds::nightmareDrones());

    addAmbienceZones(scene, parts);
    addOutdoorLife(scene);
    addSpareSounds(scene);
    return parts;
}

}  // namespace scenes
