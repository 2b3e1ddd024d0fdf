#pragma once

#include <functional>

#include "driving/bot.h"
#include "platform/ui/control.h"
#include "program/watch.h"

namespace autoplay {

/// Thrown through whatever the monkey is doing from the frame in which another scene has come.
struct SceneChanged {};

/// A careless player. In the house he walks anywhere, presses whatever shows, drops what he holds in odd places,
/// hides, crouches, fires what he finds, pauses, touches with several fingers at once and now and then leaves for the
/// menu; in the menu he plays with the settings and starts again. He acts by touches alone.
class Monkey {
public:
    /// `house` gives the parts of the house that is loaded now.
    Monkey(Application& app, driving::Pilot& pilot, Watch& watch, std::function<const scenes::GameParts&()> house,
           std::uint64_t seed)
        : app_(app), pilot_(pilot), watch_(watch), house_(std::move(house)), dice_(seed), thumbs_(app) {}

    /// Plays on until the run is ended from outside.
    [[noreturn]] void play();

    /// From the menu into the house and out again by the pause's buttons, `trips` times, and as straight as a
    /// player can. `afterTrip` is told each trip's number as he is back in the menu.
    void makeTrips(int trips, const std::function<void(int)>& afterTrip);

private:
    void playHouse(driving::Bot& bot);
    void playMenu();
    /// With no controls of his own: paused, at night or watching a film.
    void fidget(driving::Bot& bot);

    void roam(driving::Bot& bot);
    void lookAbout();
    /// Whatever lies somewhere that he can get to.
    void grab(driving::Bot& bot);
    void dropSomewhere(driving::Bot& bot);
    void hide(driving::Bot& bot);
    void fire(driving::Bot& bot);
    void chord();
    /// Keeps a finger on whatever shows for a while, as the well's crank and the bear trap want.
    void holdAny();
    void crouch();
    void pause();
    void setSettings();

    /// Every control that a finger would reach now.
    std::vector<Control*> reachable() const;
    /// Those of them under `parent`.
    std::vector<Control*> reachableUnder(const SceneObject& parent) const;
    bool tap(Control& control);
    bool tap(std::string_view name);
    bool tapAny(const std::vector<Control*>& controls);
    void awaitMenu();
    /// A line for the log of the run, with where he is.
    void note(std::string_view what) const;
    bool isIn(std::string_view scene) const { return app_.sceneName() == scene; }

    Application& app_;
    driving::Pilot& pilot_;
    Watch& watch_;
    std::function<const scenes::GameParts&()> house_;
    Random dice_;
    driving::Thumbs thumbs_;
};

}  // namespace autoplay
