#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

class Clock;
class ScriptComponent;

/// A routine that has been started. `co_await` it to go on when it has ended or been ended.
class RunningRoutine {
public:
    bool isOver() const { return !over_ || *over_; }

private:
    friend class Routines;
    std::shared_ptr<bool> over_;
};

/// What a routine waits for. It goes on in a later frame than the one in which it began to wait.
struct Wait {
    float seconds = 0;
    const bool* until = nullptr;
    bool unscaled = false;  ///< `seconds` of real time, which goes on at time scale 0
};

/// Scaled game time.
inline Wait seconds(float duration) {
    return {duration};
}
/// Real time, for what must go on while the game is paused.
inline Wait realSeconds(float duration) {
    return {duration, nullptr, true};
}
inline Wait nextFrame() {
    return {};
}
/// Until `flag` is set, which must outlive the wait: a web fetch's, say.
inline Wait until(const bool& flag) {
    return {0, &flag};
}

/// A coroutine that has not been started: hand it to ScriptComponent::startRoutine. Take its parameters by value, and
/// keep lambdas and braced temporaries out of `co_await` expressions (g++ 12 destroys them twice).
class [[nodiscard]] TimedRoutine {
public:
    struct promise_type {
        /// The script whose member function this is. The routine does not outlive it, whoever runs it.
        Ref<ScriptComponent> builder = nullptr;
        Wait wait;
        RunningRoutine awaited;

        promise_type() = default;
        /// Shown the coroutine's parameters. g++ 12 deduces a reference type for `*this`, and converts it to no base.
        template <class Script>
        requires std::derived_from<std::remove_reference_t<Script>, ScriptComponent>
        explicit promise_type(Script& script, auto&...) : builder(&script) {}

        TimedRoutine get_return_object() { return TimedRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        struct Pause : std::suspend_always {
            bool needless = false;
            bool await_ready() const noexcept { return needless; }
        };
        Pause await_transform(Wait what) {
            wait = what;
            awaited = {};
            return {};
        }
        Pause await_transform(const RunningRoutine& other) {
            wait = {};
            awaited = other;
            return {{}, other.isOver()};
        }
    };

    TimedRoutine(TimedRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~TimedRoutine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Routines;
    using Handle = std::coroutine_handle<promise_type>;

    explicit TimedRoutine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// The scene's running routines, resumed in the order in which they were started.
class Routines {
public:
    explicit Routines(const Clock& clock) : clock_(clock) {}

    RunningRoutine start(ScriptComponent& owner, TimedRoutine routine);
    void endAllOf(const ScriptComponent& owner);
    void resumeDue();
    /// Frees those that are over. Not while one is running.
    void sweep();

private:
    struct Entry {
        TimedRoutine routine;
        ScriptComponent* owner;
        std::shared_ptr<bool> over = std::make_shared<bool>(false);
        double wakeTime = 0;
        std::uint64_t pausedInFrame = 0;
        bool awaitsRoutine = false;
    };

    double timeOf(const Wait& wait) const;
    bool isDue(const Entry& entry) const;
    void resume(Entry& entry);

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace platform
