/*
 * Starts the generator's running sound a fixed time after its cough, and sets the speed of an
 * animation once at the start.
 */
#include "house/mechanisms/generator.h"

namespace house {

void generatorSound::startGen() {
    get<AudioPlayer>().playOneShot(generatorStart);
    startRoutine(genTimer());
}

void generatorSound::runGen() {
    get<AudioPlayer>().play();
}

TimedRoutine generatorSound::genTimer() {
    co_await seconds(catchesAfterSeconds);
    runGen();
}

void AnimationSpeed::onStart() {
    const std::vector<std::string> clips = animationTarget->clipNames();
    // An object without clips has no front element to read, so it is left alone.
    if (!clips.empty()) animationTarget->setSpeed(clips.front(), speed);
}

}  // namespace house
