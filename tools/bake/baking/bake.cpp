/*
 * Bakes all that the game loads, in stages that share one Bakery. Opening every scene lets the
 * kitchen collect the recipes that are loaded on the way, and the cells are gathered from the open
 * scenes. The order of stages matters: modelling the cells orders further textures, cooking writes
 * them out, and lighting reads them back for their colours.
 */
#include "baking/bake.h"

#include <cstdlib>
#include <deque>

#include "baking/cells.h"
#include "baking/kitchen.h"
#include "platform/navigation/nav_surface.h"

namespace baking {

using namespace platform;

namespace {

/// One application for each scene, so that all are open at once.
std::deque<Application> openEveryScene(const std::function<void(Application&)>& defineGame, Kitchen& kitchen) {
    // A deque never moves its elements as it grows at the end, so references to earlier
    // applications stay good.
    std::deque<Application> apps;
    std::vector<std::string> names;
    do {
        Application& app = apps.emplace_back();
        // Set before the game is defined, so that assets loaded by the definition itself are
        // noticed too.
        app.assets().setWitness([&kitchen](std::string_view kind, const void* recipe) { kitchen.order(kind, recipe); });
        app.assets().setCook(std::bind_front(&Kitchen::cookNow, &kitchen));
        defineGame(app);
        names = app.sceneNames();
        if (names.empty()) break;
        // The names are known only once an application has been defined. With three scenes, the
        // first application opens `names[0]` and the loop ends after the third.
        app.openScene(names[apps.size() - 1]);
        app.scene().unfoldTemplates();
    } while (apps.size() < names.size());
    return apps;
}

/// Building one takes about as long as telling whether it has changed, so it is not cached.
void buildNavigation(std::deque<Application>& apps, Bakery& bakery) {
    std::vector<const NavSurface*> surfaces;
    std::vector<std::string> names;
    for (Application& app : apps) {
        for (const NavSurface* surface : app.scene().all<NavSurface>(true)) {
            surfaces.push_back(surface);
            names.push_back(surface->baked().name);
        }
    }
    bakery.progress.run("Mapping the floors", names,
                        [&](std::size_t i) { bakery.output.write(surfaces[i]->baked(), surfaces[i]->build()); });
}

}  // namespace

std::filesystem::path usualCacheFolder(const std::filesystem::path& buildFolder) {
    const char* chosen = std::getenv("VORMA_BAKE_CACHE");
    // An empty variable counts as unset. For /src/build the folder is /src/bake-cache.
    return chosen && *chosen ? chosen : buildFolder.parent_path() / "bake-cache";
}

BakeReport bake(const std::function<void(Application&)>& defineGame, const BakeOptions& options) {
    Workers workers(options.jobs);
    Progress progress(workers, options.terminal);
    SourceStamps stamps(options.buildFolder, options.builtAt);
    const Cache cache(options.cacheFolder);
    Output output(options.outFolder);
    Bakery bakery{workers, progress, stamps, cache, output};

    Kitchen kitchen(bakery);
    Cells cells(bakery, options.draft ? draftQuality : fullQuality, options.only);
    std::deque<Application> apps = openEveryScene(defineGame, kitchen);
    for (Application& app : apps) cells.add(app.scene());

    buildNavigation(apps, bakery);
    cells.model(kitchen);
    kitchen.cookAll();
    cells.light();

    // A bake of chosen cells, or one with problems, has not renewed everything, so what it left
    // untouched must not be taken for stale.
    if (options.only.empty() && progress.problems().empty()) {
        output.removeStale();
        cache.prune();
    }
    return {kitchen.cooked(), cells.lit(), progress.problems()};
}

}  // namespace baking
