#pragma once

#include <stdexcept>

namespace platform {

/// A script used something that is not there. Ends the one step that did it; the game goes on.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The program cannot go on. The message is one line that a player can act on.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
