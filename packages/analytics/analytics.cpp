#include "packages/analytics/analytics.h"

#include <spdlog/spdlog.h>

namespace pkg {

void Analytics::logEvent(std::string name, std::map<std::string, eng::Value> values) {
    spdlog::debug("analytics: {}", name);
    events_.push_back({std::move(name), std::move(values)});
}

const AnalyticsEvent* Analytics::last(std::string_view name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace pkg
