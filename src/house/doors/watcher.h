#pragma once

#include "common/script.h"
#include "house/doors/motions.h"

namespace house {

/// Answers the clips of a Motion on its own object: "Untagged" while it moves, then the tag at rest. Its timers are
/// never cancelled, so after overlapping moves the last one to end decides.
class Watcher : public ScriptComponent {
public:
    bool DoorOpen = false;  ///< open or opening
    bool DoorMoving = false;

    const Motion& motion() const { return motion_; }
    void onFrame() override;

protected:
    explicit Watcher(const Motion& motion) : motion_(motion) {}

    /// `DoorOpen` tells which way. When it sets off, the tag is still the one that it had.
    virtual void setOff() = 0;
    virtual void cameToRest(bool /*open*/) {}
    virtual TimedRoutine timerDoorclosed() { return comeToRest(false); }

    bool isPlaying(std::string_view clip) const { return get<ClipAnimation>().isPlaying(clip); }
    void sound(const SoundClip& clip) const { get<AudioPlayer>().playOneShot(clip); }
    /// The first collider on the object; a trigger volume must be added after it.
    Collider& leaf() const { return get<Collider>(); }
    /// The player passes through a leaf that he meets on the move, until he next comes up to it at rest.
    void giveWayTo(Collider& other) const;
    /// A clip that would take it where it already rests is wound to its end, so that nothing jumps.
    void skipNeedlessClip() const;

private:
    TimedRoutine timerDooropen() { return comeToRest(true); }
    TimedRoutine comeToRest(bool open);
    void beginMove(bool open);

    const Motion& motion_;
};

/// A member of a family of watchers that differ only in their clips, tags and time.
template <class Family, const Motion& itsMotion>
class WatcherOf final : public Family {
public:
    WatcherOf() : Family(itsMotion) {}
};

}  // namespace house
