/*
 * Advances the application in whole frames and, on destruction, turns the logged faults that
 * nobody took into test failures.
 */
#include "support/stage.h"

#include <fmt/format.h>

Stage::~Stage() {
    for (const std::string& fault : takeFaults()) ADD_FAILURE() << "fault: " << fault;
}

void Stage::run(float seconds) {
    // Rounds to the nearest frame: 1.5 seconds at 1/60 makes 90.
    for (long frames = std::lround(seconds / frameLength); frames > 0; --frames) frame();
}

bool Stage::runUntil(const std::function<bool()>& condition, float atMost) {
    // Checked before each frame, so a condition that already holds runs none.
    for (long frames = std::lround(atMost / frameLength); frames > 0 && !condition(); --frames) frame();
    return condition();
}

std::vector<std::string> Stage::takeFaults() {
    const std::vector<std::string>& faults = log().faults();
    // Moves the mark to the end and copies from the old mark on, so each fault is handed out once.
    return {faults.begin() + long(std::exchange(faultsTaken_, faults.size())), faults.end()};
}

::testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                        actual.y, actual.z, tolerance, expected.x, expected.y,
                                                        expected.z);
}
