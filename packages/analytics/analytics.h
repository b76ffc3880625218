#pragma once
// Analytics: named events with a dictionary of values, kept per engine so that runs can read them
// back, and appended as JSON lines with a timestamp to a file of the data folder when one is set.
// Nothing leaves the machine.

#include <filesystem>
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
    static constexpr const char* kFileName = "analytics.jsonl";
    // Years of play are a few megabytes; past this the file is left as it is.
    static constexpr uint64_t kMaxFileBytes = 32 << 20;
    static Analytics& of(eng::Engine& engine) { return engine.service<Analytics>(); }
    // Events from now on are appended to `file`; an empty path writes none.
    void writeTo(std::filesystem::path file) { file_ = std::move(file); }
    const std::filesystem::path& file() const { return file_; }
    void logEvent(std::string name, std::map<std::string, eng::Value> values);
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // The last event of that name, or null.
    const AnalyticsEvent* last(std::string_view name) const;

private:
    void append(const AnalyticsEvent& e);
    std::vector<AnalyticsEvent> events_;
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace pkg
