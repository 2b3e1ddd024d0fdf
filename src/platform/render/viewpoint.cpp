/*
 * Steps the application on by whole physics steps; zero or fewer seconds take none.
 */
#include "platform/render/viewpoint.h"

#include "platform/application.h"

namespace platform {

void pass(Application& app, float seconds) {
    for (float passed = 0; passed < seconds; passed += Clock::physicsStep) app.advance(Clock::physicsStep);
}

}  // namespace platform
