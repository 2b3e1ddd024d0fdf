#pragma once

#include <vector>

#include "art/paint/shape.h"

/// The drawings on the icons, in a square from -1 to 1 with y down.
namespace art::symbols {

struct Drawing {
    std::vector<paint::Shape> strokes;
    std::vector<paint::Shape> gaps;  ///< scraped out of the strokes
};

Drawing openHand();
Drawing pickingHand();
Drawing droppingHand();
Drawing pressingFinger();
/// A trap's toothed jaws, forced apart.
Drawing pryingJaws();
Drawing standing();
Drawing crouching();
Drawing underBed();
Drawing leaving();
Drawing cog();
Drawing sights();
Drawing sprayCan();
Drawing remoteControl();
Drawing ignitionKey();
Drawing driveForward();
Drawing driveBack();
Drawing thumbPrint();
Drawing compassRing();
Drawing dot();
Drawing brokenRing();
Drawing tick();
Drawing arrowDown();
Drawing stud();

}  // namespace art::symbols
