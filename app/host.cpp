#include "app/host.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/demo_scene.h"

namespace app {

struct Host::LogCapture : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines, {});
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

void setUpLogging(bool verbose) {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    auto logger = std::make_shared<spdlog::logger>("furrowline", console);
    logger->set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

Host::Host(const HostOptions& options)
    : store_(std::make_unique<eng::Store>(options.dataDir)),
      assets_(std::make_shared<eng::AssetLibrary>()),
      capture_(std::make_shared<LogCapture>()) {
    // Scripts read every line, debug ones included; the console keeps its own level.
    auto logger = spdlog::default_logger();
    logger->sinks().push_back(capture_);
    logger->set_level(spdlog::level::debug);
    engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{.store = store_.get(), .platform = &platform_});
    registerDemoScene(*engine_);
}

Host::~Host() {
    engine_.reset();
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), capture_), sinks.end());
}

std::vector<std::string> Host::takeLog() { return capture_->take(); }

}  // namespace app
