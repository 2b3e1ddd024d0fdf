/*
 * Photographs the viewpoints of each scene into PNG files. takePicturesIn() opens a scene as a
 * Visit, picks viewpoints by name, and has the Visit set up a camera, draw and save. Viewpoints
 * that need no preparation share one Visit, while each of the others gets a fresh game, so that
 * its changes cannot show in another picture. A first pass in one format decides whether the
 * further screen shapes are needed.
 */
#include "tour/pictures.h"

#include <fmt/format.h>

#include "platform/assets/export.h"
#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "platform/render/cell.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/viewpoint.h"
#include "platform/scene/scene.h"
#include "scenes/figures/figure_studio.h"
#include "scenes/scenes.h"

namespace tour {
namespace {

using namespace platform;

/// A fresh game with one scene open and its start steps run.
class Visit {
public:
    Visit(Display& display, const std::string& sceneName, bool mayBeUnbaked)
        : app_({.bakedFolder = bakedFolderBesideProgram()}), renderer_(app_, display) {
        if (mayBeUnbaked) app_.assets().tolerateMissingFiles();
        scenes::defineScenes(app_);
        scenes::defineFigureStudio(app_);
        app_.openScene(sceneName);
        // Inactive viewpoints are collected too; setUpCamera() allows for them.
        const std::vector<Viewpoint*> found = app_.scene().all<Viewpoint>(true);
        viewpoints.assign(found.begin(), found.end());
        // A step of no length runs the start steps without letting any game time pass.
        app_.advance(0);
    }

    std::vector<Ref<Viewpoint>> viewpoints;

    bool faultless() { return app_.log().faults().empty(); }

    void photograph(const Viewpoint& viewpoint, const std::filesystem::path& folder, const std::string& suffix) {
        // Setting the stage may load another scene, and take the viewpoint with it.
        const auto file = folder / (viewpoint.name + suffix + ".png");
        const bool showsInterface = viewpoint.showsInterface;
        const Ref<SceneObject> tripod = viewpoint.usesGameCamera ? nullptr : &setUpCamera(viewpoint);
        // The callable is copied first, because the viewpoint that holds it may be gone before it
        // returns.
        if (const auto prepare = viewpoint.prepare) prepare(app_);

        showsInterface ? renderer_.draw() : renderer_.drawScene();
        writePng(file, renderer_.readPicture());
        fmt::print("{}  {} triangles in {} calls\n", file.string(), renderer_.counts().triangles,
                   renderer_.counts().calls);
        // Each tripod has the highest priority, so one left on would compete with the camera of
        // the next viewpoint in this visit.
        if (tripod) tripod->setActive(false);
    }

private:
    SceneObject& setUpCamera(const Viewpoint& viewpoint) {
        SceneObject& tripod = app_.scene().create("Tour camera", viewpoint.self().pose());
        // The camera hangs from its viewpoint only if that is active. Otherwise it stands on its
        // own at the same pose.
        if (viewpoint.self().isActive()) tripod.setParent(&viewpoint.self());
        Camera& camera = tripod.add<Camera>();
        camera.fieldOfView = viewpoint.fieldOfView;
        camera.farPlane = viewpoint.farPlane;
        camera.priority = std::numeric_limits<int>::max();
        return tripod;
    }

    Application app_;
    Renderer renderer_;
};

std::vector<std::string> sceneNames() {
    // This game only lists the scenes and is dropped without opening one.
    Application app;
    scenes::defineScenes(app);
    scenes::defineFigureStudio(app);
    return app.sceneNames();
}

/// The shape of a screen, and which viewpoints are drawn on it.
struct Format {
    glm::ivec2 size;
    std::string namePrefix, fileSuffix;
};

constexpr const char* screenPrefix = "screen-";

/// Returns whether a picture of the interface was among them.
bool takePicturesIn(const Format& format, const std::filesystem::path& folder, const std::string& only,
                    Outcome& outcome) {
    Display display({.size = format.size, .offscreen = true});
    bool anyScreen = false;
    for (const std::string& sceneName : sceneNames()) {
        Visit untouched(display, sceneName, !only.empty());
        for (std::size_t i = 0; i < untouched.viewpoints.size(); ++i) {
            const Viewpoint& viewpoint = *untouched.viewpoints[i];
            // An empty `only` or prefix matches every name, so the first format without a filter
            // takes all viewpoints.
            if (viewpoint.name.find(only) == std::string::npos || !viewpoint.name.starts_with(format.namePrefix))
                continue;
            anyScreen |= viewpoint.name.starts_with(screenPrefix);
            // Declared outside the choice below, so that a fresh visit lives until its picture is
            // saved and its faults are read.
            std::optional<Visit> staged;
            Visit& visit = viewpoint.prepare ? staged.emplace(display, sceneName, !only.empty()) : untouched;
            // The index is carried over from one visit to the other, which relies on a scene
            // listing its viewpoints in the same order each time it is opened. at() throws if the
            // fresh visit has fewer.
            visit.photograph(*visit.viewpoints.at(i), folder, format.fileSuffix);
            outcome.faultless &= visit.faultless();
            ++outcome.pictures;
        }
    }
    return anyScreen;
}

}  // namespace

Outcome takePictures(const std::filesystem::path& folder, const std::string& only) {
    Outcome outcome;
    // The other shapes are drawn only if the first pass took a screen. A viewpoint `screen-map`
    // then gives `screen-map.png`, `screen-map-4x3.png` and `screen-map-21x9.png`, and counts as
    // three pictures.
    if (takePicturesIn({{1280, 720}, "", ""}, folder, only, outcome)) {
        takePicturesIn({{1024, 768}, screenPrefix, "-4x3"}, folder, only, outcome);
        takePicturesIn({{1680, 720}, screenPrefix, "-21x9"}, folder, only, outcome);
    }
    return outcome;
}

}  // namespace tour
