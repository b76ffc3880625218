#include "packages/analytics/analytics.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/files.h"

namespace pkg {

namespace {
// Numbers, flags and text as themselves; what has no meaning outside the game as null.
nlohmann::json toJson(const eng::Value& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                          std::is_same_v<T, std::string>)
                return x;
            else
                return nullptr;
        },
        v);
}
}  // namespace

void Analytics::logEvent(std::string name, std::map<std::string, eng::Value> values) {
    spdlog::debug("analytics: {}", name);
    events_.push_back({std::move(name), std::move(values)});
    if (!file_.empty()) append(events_.back());
}

// One line per event, written at once, so a killed run keeps every event before it. Something
// other than a regular file in its place (a FIFO would block) is never written to, and the file
// stops growing at its size limit; the events stay in memory either way.
void Analytics::append(const AnalyticsEvent& e) {
    nlohmann::json line{{"time", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::chrono::system_clock::now()))},
                        {"event", e.name},
                        {"values", nlohmann::json::object()}};
    for (const auto& [key, value] : e.values) line["values"][key] = toJson(value);
    std::string error;
    const eng::FileHandle out = eng::openRegularForWriting(file_, true, error);
    struct stat st {};
    if (out && ::fstat(out.get(), &st) == 0 && static_cast<uint64_t>(st.st_size) >= kMaxFileBytes)
        error = "it has reached its limit of " + std::to_string(kMaxFileBytes) + " bytes";
    else if (out && !eng::writeAll(out.get(), line.dump() + '\n'))
        error = std::strerror(errno);
    if (!error.empty() && !std::exchange(warned_, true))
        spdlog::warn("analytics: not writing {}: {}", file_.string(), error);
}

const AnalyticsEvent* Analytics::last(std::string_view name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace pkg
