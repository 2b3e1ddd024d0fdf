#pragma once

#include "common/player_zone.h"

/// A noise reaches Vorma as flags on her record and a marker left where it was made. A noise maker calls alertVorma,
/// then placeNoiseMarker.
namespace antagonist {

inline constexpr std::string_view markerTemplateName = "TempNavObjects";
/// The one to which she runs.
inline constexpr std::string_view liveMarker = "TempNavObjects(Clone)";
/// One that a newer noise has replaced.
inline constexpr std::string_view supersededMarker = "TempNavObjects(Clone)Old";

/// What a noise starts afresh, besides making her listen.
struct Alert {
    bool restartsSearch = false;  ///< `timerSearch` goes back to 0
    bool renewsPatience = false;  ///< `resetSafeTimer` is cleared: she has her full time to get there
};

/// She breaks off her search and listens. `vorma` is "VormaParent".
void alertVorma(SceneObject& vorma, Alert alert = {});

/// All three supersede a live marker and leave a new one. Where they find only a superseded one they destroy it.
enum class MarkerPlacement {
    plain,           ///< and then leave none
    delayedCleanUp,  ///< likewise; half a second after superseding a marker it destroys one
    alwaysPlacing,   ///< as delayedCleanUp, but it never fails to leave a marker
};

struct PlacedMarker {
    bool spawned = false;
    RunningRoutine cleanUp;  ///< the maker's routine of half a second, if there is one; it can be awaited
};

/// Leaves a copy of `marker` at the maker's own position and rotation.
PlacedMarker placeNoiseMarker(ScriptComponent& maker, const ObjectTemplate& marker, MarkerPlacement placement);

/// A zone in which the player's step is heard: a creaking board.
class VormaHear : public PlayerZone {
public:
    Ref<SceneObject> Vorma;
    ObjectTemplate spawnObject;        ///< the marker
    MayBeUnset<SoundClip> PlayerLjud;  ///< the creak; none where something else makes the sound

private:
    void onPlayerEnter() override;
};

/// Clears a source of noise away five seconds after it appears.
class destroyTempNav : public ScriptComponent {
public:
    void onStart() override { self().destroy(5); }
};

}  // namespace antagonist
