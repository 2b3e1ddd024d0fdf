#pragma once

#include <functional>
#include <string>
#include <thread>

/// A web server on this machine that answers every request with whatever bytes `answer` gives for its path. An empty
/// answer is never sent: the caller is left waiting.
class LoopbackServer {
public:
    using Answer = std::function<std::string(const std::string& path)>;

    explicit LoopbackServer(Answer answer);
    ~LoopbackServer();

    std::string url(std::string_view path = "/") const;
    /// A whole, well-formed answer.
    static std::string page(std::string_view body, std::string_view status = "200 OK", std::string_view headers = "");

private:
    void serve(const Answer& answer) const;

    int socket_, port_ = 0;
    std::thread thread_;
};
