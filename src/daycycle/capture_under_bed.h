#pragma once

#include "common/script.h"

namespace daycycle {

class playerCaughtUnderBed : public ScriptComponent {
public:
    /// Ends the day on which she looks under his bed. She runs it.
    TimedRoutine EndDayUnderBed() { co_return; }
};

}  // namespace daycycle
