#pragma once

#include "common/player_zone.h"
#include "house/doors/motions.h"
#include "platform/ui/control.h"

/// The old wing's two-leaf wardrobe, which shuts on whoever steps in and hides him from Merovel.
namespace player {

/// A leaf has its closed tag only while he is shut in; Merovel's door ray looks for it.
inline constexpr house::Motion wardrobeLeafV{"VgarderobDoorOpen", "VgarderobDoorClose", untagged, "garderobDoorV",
                                             0.7f};
inline constexpr house::Motion wardrobeLeafH{"HgarderobDoorOpen", "HgarderobDoorClose", untagged, "garderobDoorH",
                                             0.7f};

/// What the zone and both watchers hold.
struct WardrobeParts {
    Ref<SceneObject> doorV, doorH;
    Ref<SceneObject> doorButton;   ///< shows while he is shut in
    OptionalRef<SceneObject> nos;  ///< Merovel
    Ref<SceneObject> player;

    /// The button, the tags, what Merovel knows, and his pace: a shuffle inside, and a dash once it has opened. The
    /// pace of a player who has been caught is left as the capture holds it.
    void setShutIn(bool shutIn) const;
};

/// The zone inside.
class triggerCloseGarderobdoor : public PlayerZone, public WardrobeParts {
public:
    SoundClip gardeDoorsClose;

private:
    void onPlayerEnter() override;
};

/// On a leaf: when that opens, so does the other.
class WardrobeWatcher : public ScriptComponent, public WardrobeParts {
public:
    bool doorsClosed = true;  ///< it has not fired since the wardrobe last shut

protected:
    /// Returns whether it fired.
    bool watch(const house::Motion& own, SceneObject& otherLeaf, const house::Motion& other);
};

class IfgarderobDoorOpens : public WardrobeWatcher {
public:
    Ref<SceneObject> gardeDoorH;
    SoundClip gardeDoorsOpen;

    void onFrame() override;
};

class IfHgarderobDoorOpens : public WardrobeWatcher {
public:
    Ref<SceneObject> gardeDoorV;

    void onFrame() override { watch(wardrobeLeafH, *gardeDoorV, wardrobeLeafV); }
};

/// On the door button: lets him out. So does his death in there, or the button would still show the next morning.
class WardrobeButton : public ScriptComponent {
public:
    Ref<SceneObject> doorV, player;

    void onStart() override;
    void onFrame() override;

private:
    void open() const { doorV->get<ClipAnimation>().play(wardrobeLeafV.openClip); }
};

}  // namespace player
