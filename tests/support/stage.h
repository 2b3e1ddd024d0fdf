#pragma once

#include <gtest/gtest.h>

#include "platform/scene/scene.h"

using namespace platform;

constexpr float operator""_s(long double seconds) {
    return float(seconds);
}
constexpr float operator""_s(unsigned long long seconds) {
    return float(seconds);
}

/// An application with an empty scene and no window. Any fault fails the test, unless the test has asked for it.
class Stage : public Application {
public:
    using Application::Application;
    ~Stage();

    float frameLength = 1.0f / 60;

    /// Builds something as a scene would: nothing in it runs before `make(scene)` has returned. Hands on its result.
    template <class Make>
    decltype(auto) add(Make&& make) {
        using Result = std::invoke_result_t<Make, Scene&>;
        if constexpr (std::is_void_v<Result>) {
            scene().build([&] { make(scene()); });
        } else if constexpr (std::is_reference_v<Result>) {
            std::remove_reference_t<Result>* result = nullptr;
            scene().build([&] { result = &make(scene()); });
            return *result;
        } else {
            std::optional<Result> result;
            scene().build([&] { result.emplace(make(scene())); });
            return Result(std::move(*result));
        }
    }

    void frame() { advance(frameLength); }
    /// Whole frames, for `seconds` of real time.
    void run(float seconds);
    /// False when `condition` still does not hold after `atMost` seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float atMost);
    /// The faults so far, which then no longer fail the test.
    std::vector<std::string> takeFaults();

private:
    std::size_t faultsTaken_ = 0;
};

::testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
