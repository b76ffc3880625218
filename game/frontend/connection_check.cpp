/*
 * Runs one libcurl request on a worker thread and leaves its outcome in a single atomic value. The
 * constructor refuses a timeout of 0 or less, initialises libcurl once and starts the worker,
 * which calls `reach` and stores Reached or Failed; `poll` reads that value without blocking. The
 * worker's stop token is handed to the progress callback, so a stop request ends a running
 * transfer early.
 */
#include "game/frontend/connection_check.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "engine/core/fault.h"

namespace game {

namespace {

// Reports every byte as taken; a smaller count would make libcurl end the transfer with an error.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// Non-zero aborts the transfer: the check was dropped.
int cancelled(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

bool reach(const std::string& url, long timeoutMs, std::stop_token stop) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return false;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no signals from a worker thread
    // Without this a 404 answer would count as reached.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discard);
    // libcurl makes no progress calls by default; without this line `cancelled` would not run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &cancelled);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stop);
    return curl_easy_perform(c) == CURLE_OK;
}

}  // namespace

ConnectionCheck::ConnectionCheck(std::string url, float timeoutSeconds) {
    // A timeout of 0 means none to libcurl: the check could then never end.
    if (!(timeoutSeconds > 0)) throw eng::Fault("the connection check needs a timeout above 0 s");
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Capped so that the conversion to milliseconds cannot overflow.
    const long timeoutMs = static_cast<long>(std::clamp(timeoutSeconds, 0.001f, 600.0f) * 1000.0f);
    worker_ = std::jthread([this, url = std::move(url), timeoutMs](std::stop_token stop) {
        state_ = reach(url, timeoutMs, stop) ? Reached : Failed;
    });
}

std::optional<bool> ConnectionCheck::poll() const {
    const int s = state_.load();
    if (s == Pending) return std::nullopt;
    return s == Reached;
}

}  // namespace game
