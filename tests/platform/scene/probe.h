/*
 * Records the order in which a stage calls a script, as texts such as "a step" in a list that the
 * test owns and compares.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/stage.h"

using Events = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down each entry point as it is called, after its object's name.
class Probe : public ScriptComponent {
public:
    explicit Probe(Events& events) : events_(events) {}

    std::function<void()> eachFrame;

    void note(std::string_view what) { events_.push_back(self().name() + " " + std::string(what)); }

    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    // Within a step the frame time has to be the fixed 0.02 s, whatever the frame's own length;
    // otherwise the text differs and the test fails.
    void onPhysicsStep() override { note(frameTime() == 0.02f ? "step" : "step of the wrong length"); }
    void onFrame() override {
        // Noted first, so the entry is there even if eachFrame throws.
        note("frame");
        if (eachFrame) eachFrame();
    }

private:
    // Not owned: the list has to outlive the probe, so tests declare it before their stage.
    Events& events_;
};
