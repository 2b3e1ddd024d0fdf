/*
 * Runs coroutines frame by frame. start() runs one up to its first wait, resumeDue() carries on
 * those whose wait is over, and the shared `over` flag tells both the entry and its RunningRoutine
 * handles about the end. Ending only sets that flag; sweep() frees the coroutine later.
 */
#include "platform/scene/routine.h"

#include "platform/core/clock.h"
#include "platform/scene/script.h"

namespace platform {

RunningRoutine Routines::start(ScriptComponent& owner, TimedRoutine routine) {
    RunningRoutine running;
    // The handle returned here has no flag and so reads as over; the routine is destroyed without
    // having run.
    if (!owner.self().isActive()) return running;
    // Entries live on the heap, so this reference holds even if the routine starts others and the
    // vector grows.
    Entry& entry = *entries_.emplace_back(new Entry{std::move(routine), &owner});
    running.over_ = entry.over;
    resume(entry);
    return running;
}

void Routines::endAllOf(const ScriptComponent& owner) {
    for (const auto& entry : entries_) {
        if (entry->owner == &owner) *entry->over = true;
    }
}

double Routines::timeOf(const Wait& wait) const {
    return wait.unscaled ? clock_.realTime() : clock_.gameTime();
}

bool Routines::isDue(const Entry& entry) const {
    if (*entry.over) return false;
    const TimedRoutine::promise_type& promise = entry.routine.handle_.promise();
    if (entry.awaitsRoutine) return promise.awaited.isOver();
    // Without this a wait of 0 seconds would be due again at once, and the loop in resumeDue()
    // would not end.
    if (entry.pausedInFrame == clock_.frameCount()) return false;
    if (!promise.wait.until) return timeOf(promise.wait) >= entry.wakeTime;
    // Once the builder is gone the flag may be gone with it, so it is not read. The entry counts
    // as due, and resume() then throws the Fault.
    return (promise.builder.wasSet() && !promise.builder) || *promise.wait.until;
}

void Routines::resume(Entry& entry) {
    const TimedRoutine::Handle handle = entry.routine.handle_;
    const TimedRoutine::promise_type& promise = handle.promise();
    const bool sound = entry.owner->guarded([&] {
        if (promise.builder.wasSet() && !promise.builder) throw Fault("the script that built its routine is gone");
        handle.resume();
    });
    if (!sound || handle.done()) *entry.over = true;
    constexpr double rounding = 1e-6;
    entry.awaitsRoutine = !promise.awaited.isOver();
    // The small allowance keeps a sum of frame times that falls a hair short of the wake time from
    // costing another frame.
    entry.wakeTime = timeOf(promise.wait) + promise.wait.seconds - rounding;
    entry.pausedInFrame = clock_.frameCount();
}

void Routines::resumeDue() {
    // One that waits for a later one goes on in the frame in which that ends, so go round until nothing is due.
    for (bool resumed = true; resumed;) {
        resumed = false;
        // Goes by index because a resumed routine can start others, which are appended to the
        // list.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!isDue(*entries_[i])) continue;
            resume(*entries_[i]);
            resumed = true;
        }
    }
    sweep();
}

void Routines::sweep() {
    std::erase_if(entries_, [](const auto& entry) { return *entry->over; });
}

}  // namespace platform
