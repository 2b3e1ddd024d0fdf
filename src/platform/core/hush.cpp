/*
 * Swaps the stderr descriptor itself, flushing the stream before each swap so that buffered text
 * still goes where it was headed.
 */
#include "platform/core/hush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

Hush::Hush() : shown_(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

Hush::~Hush() {
    std::fflush(stderr);
    ::dup2(shown_, STDERR_FILENO);
    ::close(shown_);
}

}  // namespace platform
