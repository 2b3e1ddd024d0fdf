/*
 * Answers HTTP requests on the loopback address from a thread of its own, one caller at a time.
 * The constructor binds and listens before it starts the thread, so a client can connect as soon
 * as it returns. The destructor shuts the socket down to end the accept loop, and joins the thread
 * before closing the descriptor that the loop uses.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <vector>

LoopbackServer::LoopbackServer(Answer answer) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(socket_, generic, size) != 0 || ::listen(socket_, 8) != 0) throw std::runtime_error("no loopback port");
    ::getsockname(socket_, generic, &size);
    // The address asked for port 0, so the system chose a free one, and getsockname has written it
    // back here.
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, answer = std::move(answer)] { serve(answer); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(socket_, SHUT_RDWR);
    thread_.join();
    ::close(socket_);
}

std::string LoopbackServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::string LoopbackServer::page(std::string_view body, std::string_view status, std::string_view headers) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

void LoopbackServer::serve(const Answer& answer) const {
    std::vector<int> leftWaiting;
    for (int caller = 0; (caller = ::accept(socket_, nullptr, nullptr)) >= 0;) {
        std::string request(4096, '\0'), method, path;
        if (::recv(caller, request.data(), request.size(), 0) > 0) std::istringstream(request) >> method >> path;
        // Runs on the server's thread, so state that the function shares with the test needs
        // guarding.
        const std::string bytes = answer(path);
        if (bytes.empty()) {
            leftWaiting.push_back(caller);
            continue;
        }
        ::send(caller, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        ::close(caller);
    }
    for (const int caller : leftWaiting) ::close(caller);
}
