#pragma once
// Analytics: named events with a dictionary of values, kept per engine so that runs can read them
// back. Nothing leaves the machine.

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace pkg {

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, eng::Value> values;
};

class Analytics {
public:
    static Analytics& of(eng::Engine& engine) { return engine.service<Analytics>(); }
    void logEvent(std::string name, std::map<std::string, eng::Value> values);
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // The last event of that name, or null.
    const AnalyticsEvent* last(std::string_view name) const;

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace pkg
