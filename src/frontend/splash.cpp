/*
 * Starts the advertising, then runs a timed sequence: the sound at 3.4 seconds, the smeared logo
 * from 5.4 to 5.45, and the menu at 10.45.
 */
#include "frontend/splash.h"

#include "platform/host/host.h"

namespace frontend {

void splashScreenStart::onCreate() {
    app().host().advertising->initialise();
}

TimedRoutine splashScreenStart::readyToStart() {
    co_await seconds(3.4f);
    get<AudioPlayer>().playOneShot(sound2);
    co_await seconds(2);
    kelbrin->setSprite(kelbrinUtsmetad);
    co_await seconds(0.05f);
    kelbrin->setSprite(kelbrinVanlig);
    co_await seconds(5);
    app().loadScene(sceneNames::menu);
}

}  // namespace frontend
