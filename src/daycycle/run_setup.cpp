#include "daycycle/morning.h"
#include "platform/render/graphics.h"
#include "player/body/look.h"

namespace daycycle {
namespace {

constexpr struct {
    Difficulty difficulty;
    bool creakingFloor, extremeFloor, painting, practiceMessage;
} difficultyProps[] = {
    {Difficulty::normal, true, false, true, false},  {Difficulty::easy, false, false, true, false},
    {Difficulty::hard, true, false, false, false},   {Difficulty::extreme, false, true, false, false},
    {Difficulty::practice, true, false, true, true},
};

}  // namespace

void startNewDay::setUpRun() {
    placeDifficultyProps();
    savedValue->get<player::saveSensitivityData>().sliderValue = player::storedSensitivity(settings());
    layOutItems();
    if (daysCounter == 0) daysCounter = 1;
    app().graphics().fog.enabled = settings().get(keys::extremeFog) == 1 || settings().get(keys::darkerFog) == 1;
}

void startNewDay::placeDifficultyProps() {
    for (const auto& row : difficultyProps) {
        if (row.difficulty != difficultyOf(settings())) continue;
        KnarrandeGolv->setActive(row.creakingFloor);
        if (row.extremeFloor) KnarrandeGolvExtreme->setActive(true);
        if (row.painting) tavla->setActive(true);
        if (row.practiceMessage) VormaMessage->setActive(true);
        if (!row.painting) return;
        const int place = random().range(0, int(tavelBitPlace.size()));
        RandomNRTavelbitar = float(place + 1);
        tavelBitPlace[place]->setActive(true);
    }
}

/// The very first run draws a layout, and the second repeats it. From then on they take turns. A number that no run
/// stores, as a damaged settings file can hold, draws afresh rather than leave the house without its items for good.
void startNewDay::layOutItems() {
    int stored = settings().get(keys::itemLayout);
    if (stored < 0 || stored > layoutCount) stored = 0;
    const int layout = stored == 0 ? random().range(0, layoutCount) + 1 : stored;
    if (stored == 0) RandomNR = float(layout);
    for (const auto& object : OP[layout - 1]) object->setActive(true);
    settings().set(keys::itemLayout, stored == 0 ? layout : layout % layoutCount + 1);
}

void startNewDay::setMood() {
    const bool nightmare = isNightmare(settings());
    bloodHanging->setActive(nightmare);
    rats->setActive(nightmare);
    if (settings().get(keys::musicOff) == 0) (nightmare ? musicHolderNightmare : musicHolder)->setActive(true);
}

}  // namespace daycycle
