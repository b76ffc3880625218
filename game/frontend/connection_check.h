#pragma once
// One HTTP request on a worker thread, polled from the main thread: whether a web page can be
// reached. Dropping the check cancels the request and waits for the worker to end.

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace game {

class ConnectionCheck {
public:
    // Only http and https addresses are asked for; `timeoutSeconds` bounds the whole request.
    ConnectionCheck(std::string url, float timeoutSeconds);
    ConnectionCheck(const ConnectionCheck&) = delete;
    ConnectionCheck& operator=(const ConnectionCheck&) = delete;

    // Empty while the request runs; then whether it finished without error (an HTTP error status
    // counts as an error).
    std::optional<bool> poll() const;

private:
    enum State : int { Pending, Failed, Reached };
    std::atomic<int> state_{Pending};
    std::jthread worker_;  // last, so that it is joined before the state goes
};

}  // namespace game
