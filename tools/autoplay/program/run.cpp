/*
 * Plays one run of the game and gathers what came of it in a Result. The constructor stores the
 * settings, defines the scenes and opens the first one, and then the options choose between trips,
 * careless play and a fixed route. Each of these ways hangs its own function on the pilot's
 * `afterFrame`, which counts frames, looks at the house and ends or redirects the play by throwing
 * through whatever code is driving. The outcome starts as stuck, so a run that nobody marks
 * otherwise is reported as stuck.
 */
#include "program/run.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "daycycle/morning.h"
#include "platform/assets/export.h"
#include "platform/core/files.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "program/monkey.h"
#include "program/routes.h"
#include "scenes/scenes.h"

namespace autoplay {
namespace {

using namespace common;
using scenes::puzzle::Lock;

class Film {
public:
    Film(Application& app, std::filesystem::path folder) : folder_(std::move(folder)), renderer_(app, display_) {}

    void shoot(int second) {
        renderer_.draw();
        // Padding to four digits keeps the pictures in order by name: second 75 becomes 0075.png.
        writePng(folder_ / fmt::format("{:04}.png", second), renderer_.readPicture());
    }

private:
    std::filesystem::path folder_;
    // Must stay above `renderer_`, which is constructed with a reference to it.
    Display display_{{.size = {1280, 720}, .offscreen = true}};
    Renderer renderer_;
};

/// Thrown through the route from the frame in which the house is left or the time is up.
struct Interruption {};

// Indexed by the number of the difficulty, so the order here must follow that enum.
constexpr std::string_view difficultyNames[] = {"normal", "easy", "hard", "extreme", "practice"};
/// More than the few small holders that outlive a scene.
constexpr long mostGrowth = 512 * 1024;

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make
// 104857600. If the file cannot be read, the result is 0.
long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Large blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd` is added.
long bytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return long(info.uordblks + info.hblkhd);
}

class Run {
public:
    explicit Run(const Options& options);
    Result play();

private:
    Result playCarelessly();
    Result makeTrips();
    /// Throws SceneChanged in the frame in which another scene has come.
    void noticeScene();
    void followRoute();
    void watchFrame();
    void watchHouse();
    void sitThroughEnding();
    bool isIn(std::string_view scene) const { return app_.sceneName() == scene; }
    bool isTimeUp() const { return result_.gameSeconds >= options_.minutes * 60; }

    // Only a reference: the options must outlive the run.
    const Options& options_;
    Application app_;
    driving::Pilot pilot_;
    std::optional<scenes::GameParts> parts_;
    std::optional<Film> film_;
    Watch watch_;
    std::string scene_;
    // Whole frames, turned into seconds only at the end, so that short stays add up without loss.
    std::map<std::string, long> framesBySetting_;
    long frames_ = 0;
    bool droveOut_ = false;
    Result result_;
};

Run::Run(const Options& options)
    : options_(options),
      app_({.seed = std::uint64_t(options.seed), .bakedFolder = bakedFolderBesideProgram()}),
      pilot_(app_, 1 / float(options.frameRate)),
      watch_(app_, 1 / float(options.frameRate)) {
    app_.settings().set(keys::difficulty, int(options.difficulty));
    app_.settings().set(keys::extremeFog, options.difficulty == Difficulty::extreme);
    app_.settings().set(keys::itemLayout, options.layout);
    app_.settings().set(keys::extraLocks, options.extraLocks);
    app_.settings().set(keys::nightmare, options.nightmare);
    if (options.film) film_.emplace(app_, *options.film);
    // A newly built house replaces the parts of the one before. The watch keeps a pointer to them,
    // so it has to be told at once. The function holds `this`, so a Run must not be moved.
    scenes::defineScenes(app_, [this](scenes::GameParts&& parts) {
        parts_.emplace(std::move(parts));
        watch_.enterHouse(*parts_, app_.settings().get(keys::itemLayout));
    });
    app_.openScene(options.trips ? sceneNames::menu : sceneNames::house);
    // Without this, the first frame would already look like a change of scene to `noticeScene`.
    scene_ = app_.sceneName();
}

Result Run::play() {
    if (options_.trips) return makeTrips();
    if (options_.route == Route::monkey) return playCarelessly();
    pilot_.afterFrame = [this] {
        // Comes before the check, so that the frame in which the house is left is counted too.
        // `watchHouse` comes after it, since it reads parts that belong to the house.
        watchFrame();
        if (!isIn(sceneNames::house) || isTimeUp()) throw Interruption{};
        watchHouse();
    };
    try {
        // A route that returns by itself, with no interruption, leaves the outcome at stuck.
        followRoute();
    } catch (const Interruption&) {
        if (isIn(sceneNames::house)) result_.outcome = Outcome::timeUp;
        // The car is gone with the house by now, so this relies on what `watchHouse` noted in the
        // last frame there.
        if (isIn(sceneNames::menu)) result_.outcome = droveOut_ ? Outcome::escapedCar : Outcome::gameOver;
        if (isIn(sceneNames::ending)) sitThroughEnding();
    }
    result_.faults = app_.log().faults().size();
    return result_;
}

void Run::noticeScene() {
    if (app_.sceneName() == scene_) return;
    // Noted before the throw, or every later frame in the new scene would throw again.
    scene_ = app_.sceneName();
    throw SceneChanged{};
}

Result Run::playCarelessly() {
    pilot_.afterFrame = [this] {
        watchFrame();
        watch_.frame();
        if (isIn(sceneNames::house)) {
            watchHouse();
            const SettingsStore& settings = app_.settings();
            const auto difficulty = std::size_t(difficultyOf(settings));
            const std::string setting(difficulty < std::size(difficultyNames) ? difficultyNames[difficulty] : "?");
            ++framesBySetting_[isNightmare(settings) ? setting + "+nightmare" : setting];
        }
        // Asked before the scene is compared: if both happen in one frame, the time limit wins and
        // the run ends.
        if (isTimeUp()) throw Interruption{};
        noticeScene();
    };
    // The parts are handed over through a function because each new house replaces them; it must
    // not be called before a house has been built.
    Monkey monkey(
        app_, pilot_, watch_, [this]() -> const scenes::GameParts& { return *parts_; }, std::uint64_t(options_.seed));
    try {
        monkey.play();
    } catch (const Interruption&) {
        result_.outcome = Outcome::timeUp;
    }
    // Nothing is counted twice, as the watch leaves the log's faults out of its own number.
    result_.faults = app_.log().faults().size() + std::size_t(watch_.faults());
    result_.tally = watch_.tally();
    for (const auto& [setting, frames] : framesBySetting_)
        result_.secondsBySetting[setting] = int(frames / options_.frameRate);
    return result_;
}

// There is no time limit here: the number of trips alone ends the play.
Result Run::makeTrips() {
    pilot_.afterFrame = [this] {
        watchFrame();
        watch_.frame();
        noticeScene();
    };
    Monkey monkey(
        app_, pilot_, watch_, [this]() -> const scenes::GameParts& { return *parts_; }, std::uint64_t(options_.seed));
    Result::Memory memory;
    monkey.makeTrips(options_.trips, [&](int trip) {
        if (trip != 5 && trip != options_.trips) return;
        // Gives freed pages back to the system first, so that the resident size does not include
        // memory that is merely kept for reuse.
        malloc_trim(0);
        (trip == 5 ? memory.residentAfterFifth : memory.residentAfterLast) = residentBytes();
        (trip == 5 ? memory.inUseAfterFifth : memory.inUseAfterLast) = bytesInUse();
    });
    // Judged by the bytes in use, not the resident ones: growth from 80000000 to 80600000 is more
    // than 524288 and counts as stuck.
    result_.outcome = memory.inUseAfterLast - memory.inUseAfterFifth > mostGrowth ? Outcome::stuck : Outcome::tripsMade;
    result_.memory = memory;
    result_.tally = watch_.tally();
    result_.faults = app_.log().faults().size() + std::size_t(watch_.faults());
    return result_;
}

void Run::followRoute() {
    driving::Bot bot(pilot_, *parts_);
    // Layouts are numbered from 1. The lookup is made for every route, so a number out of range
    // throws even when the player only idles.
    const auto& layout = parts_->layouts.at(options_.layout - 1);
    switch (options_.route) {
        case Route::door: return escape(bot, layout, Lock::exitDoor, options_.teddy);
        case Route::car: return escape(bot, layout, Lock::drive, options_.teddy);
        case Route::idle: return standInHerWay(bot);
        case Route::monkey: return;  // he needs the menu too, and plays without a route
    }
}

void Run::watchFrame() {
    // Rounded down: at 60 frames a second, frame 119 is still second 1. What follows runs once a
    // game second, first at frame 60.
    result_.gameSeconds = int(++frames_ / options_.frameRate);
    if (frames_ % options_.frameRate != 0) return;
    if (film_) film_->shoot(result_.gameSeconds);
    // Left alone outside the house, so the last digest taken there survives into the result.
    if (isIn(sceneNames::house)) result_.state = app_.scene().stateDigest();
}

void Run::watchHouse() {
    // The last capture counts a day on which he never gets up.
    const auto& days = parts_->gameController->get<daycycle::startNewDay>();
    if (parts_->hud.optionsButton->isActive()) result_.day = int(days.daysCounter);
    droveOut_ = parts_->car.breach->isOn();
}

void Run::sitThroughEnding() {
    constexpr float longestEnding = 120;
    // The film reads the stored cradle as it starts, and clears it near its end.
    result_.ending = app_.settings().get(keys::teddyInCradle) == 1 ? 2 : 1;
    // The former function would throw on the first frame, since this is no longer the house. Time
    // and film go on.
    pilot_.afterFrame = [this] { watchFrame(); };
    // If the menu does not come within the limit, the outcome stays stuck.
    if (pilot_.waitUntil([this] { return isIn(sceneNames::menu); }, longestEnding))
        result_.outcome = Outcome::escapedDoor;
}

}  // namespace

Result play(const Options& options) {
    return Run(options).play();
}

}  // namespace autoplay
