#include "program/run.h"

#include <fmt/format.h>

#include "daycycle/morning.h"
#include "platform/assets/export.h"
#include "platform/core/files.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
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
        writePng(folder_ / fmt::format("{:04}.png", second), renderer_.readPicture());
    }

private:
    std::filesystem::path folder_;
    Display display_{{.size = {1280, 720}, .offscreen = true}};
    Renderer renderer_;
};

/// Thrown through the route from the frame in which the house is left or the time is up.
struct Interruption {};

class Run {
public:
    explicit Run(const Options& options);
    Result play();

private:
    void followRoute();
    void watchFrame();
    void watchHouse();
    void sitThroughEnding();
    bool isIn(std::string_view scene) const { return app_.sceneName() == scene; }
    bool isTimeUp() const { return result_.gameSeconds >= options_.minutes * 60; }

    const Options& options_;
    Application app_;
    driving::Pilot pilot_;
    std::optional<scenes::GameParts> parts_;
    std::optional<Film> film_;
    long frames_ = 0;
    bool droveOut_ = false;
    Result result_;
};

Run::Run(const Options& options)
    : options_(options),
      app_({.seed = std::uint64_t(options.seed), .bakedFolder = bakedFolderBesideProgram()}),
      pilot_(app_, 1 / float(options.frameRate)) {
    app_.settings().set(keys::difficulty, int(options.difficulty));
    app_.settings().set(keys::extremeFog, options.difficulty == Difficulty::extreme);
    app_.settings().set(keys::itemLayout, options.layout);
    app_.settings().set(keys::extraLocks, options.extraLocks);
    app_.settings().set(keys::nightmare, options.nightmare);
    if (options.film) film_.emplace(app_, *options.film);
    scenes::defineScenes(app_, [this](scenes::GameParts&& parts) { parts_.emplace(std::move(parts)); });
    app_.openScene(sceneNames::house);
}

Result Run::play() {
    pilot_.afterFrame = [this] {
        watchFrame();
        if (!isIn(sceneNames::house) || isTimeUp()) throw Interruption{};
        watchHouse();
    };
    try {
        followRoute();
    } catch (const Interruption&) {
        if (isIn(sceneNames::house)) result_.outcome = Outcome::timeUp;
        if (isIn(sceneNames::menu)) result_.outcome = droveOut_ ? Outcome::escapedCar : Outcome::gameOver;
        if (isIn(sceneNames::ending)) sitThroughEnding();
    }
    result_.faults = app_.log().faults().size();
    return result_;
}

void Run::followRoute() {
    driving::Bot bot(pilot_, *parts_);
    const auto& layout = parts_->layouts.at(options_.layout - 1);
    switch (options_.route) {
        case Route::door: return escape(bot, layout, Lock::exitDoor, options_.teddy);
        case Route::car: return escape(bot, layout, Lock::drive, options_.teddy);
        case Route::idle: return standInHerWay(bot);
        case Route::monkey: return touchAtRandom(bot, options_.seed);
    }
}

void Run::watchFrame() {
    result_.gameSeconds = int(++frames_ / options_.frameRate);
    if (frames_ % options_.frameRate != 0) return;
    if (film_) film_->shoot(result_.gameSeconds);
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
    pilot_.afterFrame = [this] { watchFrame(); };
    if (pilot_.waitUntil([this] { return isIn(sceneNames::menu); }, longestEnding))
        result_.outcome = Outcome::escapedDoor;
}

}  // namespace

Result play(const Options& options) {
    return Run(options).play();
}

}  // namespace autoplay
