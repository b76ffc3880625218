#include "app/display_settings.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/files.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;
// The file holds four short values; anything much larger is not this file.
constexpr size_t kMaxBytes = 64 << 10;

bool validSide(int v) { return v >= kMinSide && v <= kMaxSide; }

// The settings a JSON document holds; nullopt when it is not such a document. Missing keys keep
// their defaults, so a file from an older build still reads.
std::optional<eng::DisplayMode> fromJson(const json& j) {
    if (!j.is_object()) return std::nullopt;
    eng::DisplayMode m;
    if (j.contains("mode")) {
        const auto mode = j["mode"].is_string() ? eng::windowModeFromName(j["mode"].get<std::string>()) : std::nullopt;
        if (!mode) return std::nullopt;
        m.mode = *mode;
    }
    for (auto [key, side] : {std::pair{"width", &m.width}, std::pair{"height", &m.height}}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_number_integer() || !validSide(j[key].get<int>())) return std::nullopt;
        *side = j[key].get<int>();
    }
    if (j.contains("vsync")) {
        if (!j["vsync"].is_boolean()) return std::nullopt;
        m.vsync = j["vsync"].get<bool>();
    }
    return m;
}

fs::path freeName(const fs::path& base) {
    fs::path p = base;
    for (int n = 1; fs::exists(p); ++n) p = base.string() + "." + std::to_string(n);
    return p;
}

}  // namespace

DisplaySettingsFile::DisplaySettingsFile(fs::path dir) : file_(std::move(dir) / "display.json") {}

fs::path DisplaySettingsFile::defaultDir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "furrowline";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : ".";
    }
    return fs::path(home) / ".config" / "furrowline";
}

fs::file_time_type DisplaySettingsFile::stamp() const {
    std::error_code ec;
    const auto t = fs::last_write_time(file_, ec);
    return ec ? fs::file_time_type{} : t;
}

bool DisplaySettingsFile::changedOnDisk() const { return stamp() != seen_; }

eng::DisplayMode DisplaySettingsFile::load() {
    seen_ = stamp();
    const eng::FileText file = eng::readRegularFile(file_, kMaxBytes);
    if (file.status == eng::FileText::Status::Missing) return {};
    if (file.status == eng::FileText::Status::Unreadable) {
        // Neither read nor, since it might be the player's, ever written over.
        stuck_ = true;
        spdlog::warn("cannot read display settings {}: {}; using the defaults", file_.string(), file.error);
        return {};
    }
    if (file.ok())
        if (auto m = fromJson(json::parse(file.text, nullptr, false))) return *m;
    // Damaged, or something else in its place (a folder, a FIFO, a huge file): moved aside alike.
    const std::string why = file.ok() ? "are damaged" : file.error;
    const auto stampText = std::to_string(std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1));
    const fs::path aside = freeName(file_.string() + ".damaged-" + stampText);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    stuck_ = bool(ec);
    if (ec) {
        spdlog::warn("display settings {}: {} and cannot be moved aside ({}); using the defaults", file_.string(), why,
                     ec.message());
    } else {
        movedAside_ = aside;
        spdlog::warn("display settings {}: {}; moved to {} and using the defaults", file_.string(), why, aside.string());
    }
    seen_ = stamp();
    return {};
}

void DisplaySettingsFile::save(const eng::DisplayMode& m) {
    if (stuck_) return;  // a damaged file that could not be moved aside stays as it was
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    const json j = {{"mode", eng::windowModeName(m.mode)}, {"width", m.width}, {"height", m.height}, {"vsync", m.vsync}};
    const fs::path temp = file_.string() + ".new";
    std::string error;
    const eng::FileHandle out = eng::openRegularForWriting(temp, false, error);
    if (!out || !eng::writeAll(out.get(), j.dump(2) + "\n")) {
        spdlog::warn("cannot write display settings to {}: {}", temp.string(), out ? std::strerror(errno) : error);
        return;
    }
    fs::rename(temp, file_, ec);
    if (ec) spdlog::warn("cannot save display settings to {}: {}", file_.string(), ec.message());
    seen_ = stamp();
}

std::optional<std::pair<int, int>> parseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size() || !validSide(v)) return std::nullopt;
        return v;
    };
    const auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

}  // namespace app
