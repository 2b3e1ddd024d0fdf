#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One HTTP GET. A routine waits for it with `co_await until(fetch->done)`; dropping the last handle cancels it.
struct WebTextFetch {
    bool done = false;
    std::string text;   ///< the body; empty after an error
    std::string error;  ///< empty when all went well
};

/// Runs fetches a little at a time, so that none ever stalls a frame. It speaks http and https only, also after a
/// redirect, and checks certificates.
class WebClient {
public:
    std::chrono::milliseconds timeLimit{10'000};
    std::size_t sizeLimit = 256 * 1024;  ///< a longer body is an error

    WebClient();
    ~WebClient();

    std::shared_ptr<const WebTextFetch> fetch(const std::string& url);
    void poll();

private:
    class Transfer;

    std::shared_ptr<void> transfersHandle_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
