/*
 * Plays the house offscreen and records what each frame of a fixed walk costs. One Run owns the
 * game, the renderer and the results, and its measure() goes through the stages in a set order:
 * load, wait for the controls, simulate without drawing, then draw the walk and the approach to
 * Vorma. The drawn frames of both walks pass through timeFrame(), which places the bench camera,
 * feeds the touches and stores the timings.
 */
#include "bench/measure.h"

#include <sys/resource.h>

#include <ctime>

#include "antagonist/vorma.h"
#include "bench/route.h"
#include "driving/thumbs.h"
#include "house/doors/watcher.h"
#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "scenes/scenes.h"

namespace bench {
namespace {

using namespace platform;
namespace names = common::names;

constexpr float frameLength = 1.0f / 60;
/// Long strides, so that the whole house fits into a short run.
constexpr float stride = 2.2f;
// At 60 frames a second, 60 * 60 frames are one minute of game time and 30 * 60 are half a minute.
constexpr int longestMorning = 60 * 60, undrawnFrames = 30 * 60, framesWithVorma = 100, framesToAYardstick = 3;

struct Times {
    double wall = 0, allThreads = 0, thisThread = 0;  ///< milliseconds
};

// Reads three clocks before and after `work` and returns the differences. The process clock adds
// up all threads, so two threads busy for 5 ms give 10 ms there and only 5 ms of wall time.
Times timeOf(const std::function<void()>& work) {
    const auto read = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return 1e3 * double(time.tv_sec) + 1e-6 * double(time.tv_nsec);
    };
    const auto now = [&] {
        return Times{read(CLOCK_MONOTONIC), read(CLOCK_PROCESS_CPUTIME_ID), read(CLOCK_THREAD_CPUTIME_ID)};
    };
    const Times start = now();
    work();
    const Times end = now();
    return {end.wall - start.wall, end.allThreads - start.allThreads, end.thisThread - start.thisThread};
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes. It is the highest value since the process began, so it
    // never falls again and is read once, after the walk.
    return double(usage.ru_maxrss) / 1024;
}

class Run {
public:
    explicit Run(int qualityLevel) : qualityLevel_(qualityLevel) { app_.graphics().setQualityLevel(qualityLevel); }

    Measurements measure() {
        scenes::defineScenes(app_);
        found_.loadMs = timeOf([&] {
                            app_.openScene(common::sceneNames::house);
                            drawFrame();
                        }).wall;
        waitForTheControls();
        // Otherwise she would sleep through the first part of so short a day.
        app_.scene().named(names::vorma).get<antagonist::EnemyAIVorma>().setEnabled(true);
        // Only this thread's processor time is counted, so time spent waiting or used by other
        // threads stays out of the average.
        found_.simMs = timeOf([&] { simulate(undrawnFrames); }).thisThread / undrawnFrames;

        const std::vector<Pose> route = routeThroughTheHouse(app_, stride);
        openDoors();
        takeOverTheView();
        for (const Pose& eyes : route) timeFrame(eyes);
        walkUpToVorma();

        // Costs are comparable only at the quality that was asked for, so a run in which the
        // setting ended up different is thrown away.
        if (app_.graphics().qualityLevel() != qualityLevel_) throw FatalError("the house changed the graphics quality");
        found_.peakMb = peakMegabytes();
        found_.faultless = app_.log().faults().empty();
        return found_;
    }

private:
    void pace() {
        thumbs_.pushStick({0, 0.9f});
        thumbs_.dragView({5, 0});
    }

    void simulate(int frames) {
        for (; frames > 0; --frames) {
            pace();
            app_.advance(frameLength);
        }
    }

    void drawFrame() {
        app_.advance(frameLength, [&] { renderer_.draw(); });
        // Waits for the driver, so that the time taken around this method includes the drawing and
        // not just the handing over of commands.
        renderer_.finish();
    }

    void waitForTheControls() {
        const Scene& scene = app_.scene();
        // Looks before it advances, so controls that are already there cost no frame. After 3600
        // frames without them the run fails.
        for (int frame = 0; frame < longestMorning; ++frame) {
            if (scene.findByName(names::player) && scene.findByName("JoystickParent")) return;
            app_.advance(frameLength);
        }
        throw FatalError("the controls never showed");
    }

    /// A shut door hides the room behind it, and players leave them open.
    void openDoors() {
        for (const house::Watcher* watcher : app_.scene().all<house::Watcher>()) {
            const house::Motion& motion = watcher->motion();
            // Only a door that still carries its closed tag gets the opening clip, so one that
            // already stands open is left alone.
            if (watcher->self().tag() == motion.closedTag) watcher->self().get<ClipAnimation>().play(motion.openClip);
        }
        // Gives the clips 150 frames, or 2.5 seconds, to play before the walk begins.
        simulate(150);
    }

    void takeOverTheView() {
        const Camera& his = app_.scene().named(names::mainCamera).get<Camera>();
        view_ = app_.scene().create("Bench camera");
        Camera& camera = view_->add<Camera>();
        // Takes the lens of the game's own camera, so that as much of the house comes into view as
        // in play, and the highest priority, so that this camera is the one drawn.
        camera.fieldOfView = his.fieldOfView;
        camera.farPlane = his.farPlane;
        camera.priority = std::numeric_limits<int>::max();
    }

    void walkUpToVorma() {
        constexpr float farthest = 9, nearest = 2.5f;
        // Her position is read anew in each frame because she keeps moving. The distance shrinks
        // evenly: 9 at frame 0, 5.75 at frame 50 and 2.565 at frame 99.
        const SceneObject& vorma = app_.scene().named(names::vorma);
        for (int frame = 0; frame < framesWithVorma; ++frame) {
            timeFrame(
                facingFigure(app_, vorma.position(), glm::mix(farthest, nearest, float(frame) / framesWithVorma)));
        }
    }

    /// Yardsticks are drawn all along the walk, so that a busy machine slows them as it does the frames.
    void timeFrame(const Pose& eyes) {
        // Frames 0, 3, 6 and so on draw a new yardstick first, and the two frames after each reuse
        // its times. It is timed apart, so it adds nothing to the frame's own cost.
        if (found_.frames.size() % framesToAYardstick == 0) {
            floor_ = timeOf([&] {
                renderer_.drawReference();
                renderer_.finish();
            });
        }
        view_->setPose(eyes);
        pace();
        const Times frame = timeOf([&] { drawFrame(); });
        found_.frames.push_back({eyes, frame.wall, floor_.wall, frame.allThreads, frame.thisThread, floor_.allThreads,
                                 renderer_.counts().triangles, renderer_.counts().calls});
    }

    int qualityLevel_;
    Display display_{{.size = {1280, 720}, .offscreen = true}};
    // The order of these members matters: the renderer and the thumbs are built from the game, so
    // it must come before them and is destroyed after them.
    Application app_{{.bakedFolder = bakedFolderBesideProgram()}};
    Renderer renderer_{app_, display_};
    driving::Thumbs thumbs_{app_};
    OptionalRef<SceneObject> view_;
    Times floor_;
    Measurements found_;
};

}  // namespace

Measurements measure(int qualityLevel) {
    return Run(qualityLevel).measure();
}

}  // namespace bench
