// Automation scripts on any bytes, run against one headless game on the fixture scenes with a
// data folder of its own, in the fixture menu from the start. A script may ask for any amount of
// game time and any number of scene loads; inputs that ask for more than a second of game time or
// for a scene switch (tens of milliseconds each) are left out, so that millions of inputs run. The
// game's own switches (a Play button pressed) still happen.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>

#include <spdlog/spdlog.h>

#include "app/automation/script.h"
#include "app/host.h"

namespace fs = std::filesystem;

namespace {

constexpr double kFrameBudget = 60;  // frames an input may ask for

// Lives in fuzz-work/PID under the working folder, which fuzz/run clears; made afresh, as an
// earlier process of the same id may have left it.
struct Setup {
    fs::path data;
    std::unique_ptr<app::Host> host;
    Setup() {
        data = fs::current_path() / "fuzz-work" / std::to_string(getpid());
        fs::remove_all(data);
        fs::create_directories(data);
        spdlog::set_level(spdlog::level::off);
        host = std::make_unique<app::Host>(
            app::HostOptions{.dataDir = data, .contentDir = FL_FIXTURES_DIR, .fixtures = FL_FIXTURES_DIR});
        std::ostringstream out;
        app::runScript("setup", "scene Menu\n", *host, out);
    }
};

double amount(const app::Word& w) {
    const double v = std::strtod(w.text.c_str(), nullptr);
    return std::isfinite(v) ? std::fabs(v) : 1e30;
}

// Frames the script would run at most, from its time commands; a scene switch is over the budget.
double framesAsked(const std::string& text) {
    std::istringstream in(text);
    double frames = 0;
    for (std::string line; std::getline(in, line);) {
        std::vector<app::Word> w;
        try {
            w = app::splitWords(line);
        } catch (const std::invalid_argument&) {
            continue;
        }
        if (w.empty()) continue;
        const std::string& c = w[0].text;
        if (c == "scene") frames += kFrameBudget + 1;
        if ((c == "frames" || c == "wait") && w.size() > 1) frames += amount(w[1]) * (c == "wait" ? 60 : 1);
        if (c == "until" && w.size() > 1) frames += amount(w.back()) * 60;
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup& setup = *new Setup;  // never torn down: the engine's statics may go first at exit
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (framesAsked(text) > kFrameBudget) return -1;
    std::ostringstream out;
    app::runScript("fuzz", text, *setup.host, out);
    setup.host->takeLog();
    return 0;
}
