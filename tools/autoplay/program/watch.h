#pragma once

#include <map>

#include "scenes/game_scene.h"

namespace autoplay {

using namespace platform;

/// What the careless player did, for the last line of a run.
struct Tally {
    long presses = 0, drops = 0, shots = 0, hides = 0, crouches = 0, pauses = 0, chords = 0, trips = 0, walks = 0;
    long captures = 0;
};

/// Looks on from outside while a run is played, and counts what a player must never meet: a fault in the log, a body
/// outside the house and yard, a capture that does not cost exactly one day, a morning that does not hand the controls
/// back, an item the house needs that can no longer be had, Vorma standing still where she means to move, and a black
/// screen that outlasts every fade the game intends. Each is told once, as it is found.
class Watch {
public:
    Watch(Application& app, float frameLength) : app_(app), frameLength_(frameLength) {}

    /// For each house as it is loaded.
    void enterHouse(const scenes::GameParts& parts, int layout);
    /// The drop button was just pressed: what leaves his hand must come to lie somewhere.
    void dropped() { dropSeconds_ = 0; }
    /// After every frame, in whatever scene.
    void frame();

    /// Those that it found itself; the log's own are counted by the log.
    int faults() const { return faults_; }
    const Tally& tally() const { return tally_; }
    Tally& tally() { return tally_; }

private:
    struct Needed {
        bool counted = false;                ///< it was there once this run, so it must stay there
        bool spent = false;                  ///< it went into what it opens
        bool mustLie = true;                 ///< it last left his hand by a drop or a capture, or never was in it
        float missing = 0;                   ///< seconds for which it has been nowhere
        std::vector<Ref<SceneObject>> seen;  ///< where it has lain
    };

    void report(std::string_view what, bool own = true);
    void watchLog();
    void watchBody();
    void watchDays();
    void watchItems();
    void watchVorma();
    void watchScreen();
    /// Every object that bears the item's tag, for the report of its loss.
    std::string whereAll(player::Item item) const;
    bool isInHouse() const;
    bool isBlack() const;

    Application& app_;
    const float frameLength_;
    const scenes::GameParts* parts_ = nullptr;
    const scenes::puzzle::Layout* layout_ = nullptr;
    Tally tally_;
    int faults_ = 0;
    std::size_t logFaults_ = 0;
    std::string scene_;  ///< as of the last frame

    bool outside_ = false;
    // The day counter and the capture that must move it.
    int day_ = 0;
    bool taken_ = false, captured_ = false, gameOver_ = false;
    float sinceCapture_ = 0;
    std::optional<float> awaitingControls_;  ///< seconds since a morning began that has not yet handed them back
    std::optional<player::Item> held_;
    float dropSeconds_ = 100;
    std::map<player::Item, Needed> needed_;
    // Vorma.
    Vec3 herAnchor_{0};
    float herStill_ = 0;
    bool herStuck_ = false;
    float black_ = 0;
};

}  // namespace autoplay
