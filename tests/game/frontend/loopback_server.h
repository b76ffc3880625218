#pragma once
// A one-connection HTTP server on 127.0.0.1 for tests: it answers the first request with a fixed
// reply (or holds the connection without one) and stops by itself, at the latest after a few
// seconds without a client.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
public:
    // No reply: the request is read and the connection held until the client gives up.
    explicit LoopbackServer(std::optional<std::string> reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("no loopback socket");
        port_ = ntohs(a.sin_port);
        worker_ = std::thread([this] { serveOne(); });
    }
    ~LoopbackServer() {
        worker_.join();
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // The request line the client sent, once the server has stopped.
    const std::string& request() const { return request_; }

    static std::string reply(int status) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    }

private:
    static constexpr int kPatienceMs = 5000;

    static bool readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, kPatienceMs) == 1;
    }

    void serveOne() {
        if (!readable(listener_)) return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        std::string got;
        char buf[1024];
        while (got.find("\r\n\r\n") == std::string::npos && readable(client)) {
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.append(buf, static_cast<size_t>(n));
        }
        request_ = got.substr(0, got.find("\r\n"));
        if (reply_) {
            ::send(client, reply_->data(), reply_->size(), MSG_NOSIGNAL);
        } else {
            // Hold on until the client closes (recv reads 0) or patience runs out.
            while (readable(client) && ::recv(client, buf, sizeof buf, 0) > 0) {
            }
        }
        ::close(client);
    }

    std::optional<std::string> reply_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::string request_;
    std::thread worker_;
};

// A loopback port with nothing listening on it.
inline uint16_t closedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

}  // namespace test
